// What the word processor's command line asks for: its usage, its version, or a run with files,
// whose names are made absolute against the working folder before anything else sees them.
#pragma once

#include <string>
#include <vector>

class OMCommandLine {
public:
    enum class Request { Run, Help, Version, UnknownOption };

    // The arguments after the program's name. With no working folder, relative names stay as given.
    OMCommandLine(const std::vector<std::string>& arguments, const std::string& workingFolder);

    Request GetRequest() const { return mRequest; }
    // Absolute where a working folder was given, in the order of the command line.
    const std::vector<std::string>& GetFiles() const { return mFiles; }
    // The option that made the request UnknownOption.
    const std::string& GetUnknownOption() const { return mUnknownOption; }

    static std::string Usage();
    // The program's name and the version that its bundle information gives.
    static std::string VersionText();

private:
    Request mRequest = Request::Run;
    std::vector<std::string> mFiles;
    std::string mUnknownOption;
};
