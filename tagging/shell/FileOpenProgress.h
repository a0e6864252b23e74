// The progress of the program's file operations, shown in the progress window: each call reaches the window
// open at that moment, or a fresh one.
#pragma once

#include "tagging/files/FileProgress.h"

class FileOpenProgress : public FileProgress {
public:
    // An empty title keeps the window's own.
    void Show(std::string_view text, std::string_view title, int maximum) override;
    void Update(int steps) override;
    void Close() override;
};
