// Opens web pages, files and other programs with the desktop's own handlers.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <string>
#include <vector>

class OBApplicationLauncher : public OBAbstractSingleton<OBApplicationLauncher> {
public:
    // The installed launcher; throws OBAssert when the platform installed none.
    static OBApplicationLauncher& Get();

    // Failures are not reported: the desktop shows its own.
    virtual void OpenURL(const std::string& url) = 0;
    virtual void OpenPath(const std::string& path) = 0;
    // Starts the program with no arguments; false when it could not be started.
    virtual bool LaunchProgram(const std::string& path) = 0;
    // Each argument reaches the program as it stands: no shell reads them.
    virtual bool LaunchProgram(const std::string& path, const std::vector<std::string>& arguments) = 0;
};
