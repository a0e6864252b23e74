// What a program's command line asks for: its usage, its version, or a run with files, whose names are made
// absolute against the working folder before anything else sees them.
#pragma once

#include <string>
#include <vector>

class OBCommandLine {
public:
    enum class Request { Run, Help, Version, UnknownOption };

    // The arguments after the program's name. With no working folder, relative names stay as given.
    OBCommandLine(const std::vector<std::string>& arguments, const std::string& workingFolder);

    Request GetRequest() const { return mRequest; }
    // Absolute where a working folder was given, in the order of the command line.
    const std::vector<std::string>& GetFiles() const { return mFiles; }
    // The option that made the request UnknownOption.
    const std::string& GetUnknownOption() const { return mUnknownOption; }

    // The process's working folder, or empty when it has none.
    static std::string WorkingFolder();

private:
    Request mRequest = Request::Run;
    std::vector<std::string> mFiles;
    std::string mUnknownOption;
};
