/*
 * Sorts the arguments into one request and a list of files, in a single pass that ends at the
 * first option. Files before that option stay listed; later arguments are not looked at.
 */
#include "Core/Common/base/OBCommandLine.h"

#include <filesystem>
#include <system_error>

OBCommandLine::OBCommandLine(const std::vector<std::string>& arguments, const std::string& workingFolder)
{
    // A lone "-" counts as a file. Joining keeps absolute names: with folder /a, b becomes /a/b
    // but /c stays /c.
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

std::string OBCommandLine::WorkingFolder()
{
    // With an error code the call reports failure here instead of throwing.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}
