#pragma once

// The two operations the duct sizing needs of a size list: the dialog passes its list boxes,
// tests and benchmarks pass plain containers.
class SizeList {
public:
    virtual void ResetContent() = 0;
    virtual void AddString(const char* text) = 0;

protected:
    ~SizeList() = default;
};
