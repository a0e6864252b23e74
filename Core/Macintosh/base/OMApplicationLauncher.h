// Opens web pages, files and programs through the desktop's launcher.
#pragma once

#include "Core/Common/base/OBApplicationLauncher.h"

class OMApplicationLauncher : public OBApplicationLauncher {
public:
    void OpenURL(const std::string& url) override;
    void OpenPath(const std::string& path) override;
    bool LaunchProgram(const std::string& path) override;
    bool LaunchProgram(const std::string& path, const std::vector<std::string>& arguments) override;
};
