// A progress window that shows nothing, for the harnesses of the tagging program's files.
#pragma once

#include "tagging/files/FileProgress.h"

class SilentFileProgress : public FileProgress {
public:
    void Show(std::string_view, std::string_view, int) override {}
    void Update(int) override {}
    void Close() override {}
};
