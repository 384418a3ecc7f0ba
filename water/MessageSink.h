#pragma once

// Where the water tool's logic sends a note for the user; the dialog shows it in a message box.
class MessageSink {
public:
    virtual void ShowMessage(const char* text) = 0;

protected:
    ~MessageSink() = default;
};
