// The progress window of opening and saving a script: its text, title and steps.
#pragma once

#include <string_view>

class FileProgress {
public:
    virtual ~FileProgress() = default;
    // A maximum of 0 shows no steps.
    virtual void Show(std::string_view text, std::string_view title, int maximum) = 0;
    virtual void Update(int steps) = 0;
    virtual void Close() = 0;
};
