#pragma once

#include "WinTypes.h"

#include <string>

// The least of a text class the shell needs: load a string resource, test and read it.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}

    BOOL LoadString(UINT id); // empty text and FALSE for a missing id
    BOOL IsEmpty() const { return m_text.empty(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    bool operator==(const CString& other) const = default;

private:
    std::string m_text;
};
