#include "Macintosh/app/OMCommandLine.h"

#include "carbon-wrappers/OMCBundle.h"

#include <filesystem>

OMCommandLine::OMCommandLine(const std::vector<std::string>& arguments, const std::string& workingFolder)
{
    for (const std::string& argument : arguments) {
        if (argument == "--help")
            mRequest = Request::Help;
        else if (argument == "--version")
            mRequest = Request::Version;
        else if (argument.size() > 1 && argument.front() == '-') {
            mRequest = Request::UnknownOption;
            mUnknownOption = argument;
        } else if (!argument.empty())
            mFiles.push_back(workingFolder.empty() ? argument : (std::filesystem::path(workingFolder) / argument).string());
        if (mRequest != Request::Run)
            return;
    }
}

std::string OMCommandLine::Usage()
{
    return "Usage: ombrel [FILE]...\n"
           "Opens each FILE in Ombrel, handing it to the copy that already runs, if any.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

std::string OMCommandLine::VersionText()
{
    return "Ombrel " + OMCBundle().GetInfoString(CFSTR("CFBundleGetInfoString"));
}
