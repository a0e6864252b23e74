// Records what a file operation shows in its progress window, a line a call.
#pragma once

#include "tagging/files/FileProgress.h"

#include <string>
#include <vector>

class RecordingProgress : public FileProgress {
public:
    void Show(std::string_view text, std::string_view title, int maximum) override
    {
        calls.push_back("show " + std::string(text) + "|" + std::string(title) + "|" + std::to_string(maximum));
    }
    void Update(int steps) override { calls.push_back("update " + std::to_string(steps)); }
    void Close() override { calls.push_back("close"); }

    std::vector<std::string> calls;
};
