// The progress window of opening and saving a script: its text, title and steps.
#pragma once

#include "tagging/model/ListWriteProgress.h"

#include <string_view>

class FileProgress : public ListWriteProgress {
public:
    // A maximum of 0 shows no steps.
    virtual void Show(std::string_view text, std::string_view title, int maximum) = 0;
    void Update(int steps) override = 0;
    virtual void Close() = 0;
};
