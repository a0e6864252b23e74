// What someone else may put at a file's name after a program opened it: the cases both programs' saves are
// tried against, each with the words the programs are to use for it and whether a save may replace it.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

struct NameOccupantCase {
    std::string what;
    std::function<void()> put;
    // How the save's question names it; empty for a plain file, which needs no words.
    std::string said;
    std::filesystem::file_type reached;
    bool takesASave;

    bool IsLink() const { return what.starts_with("a link"); }
    // Answered Overwrite nowhere, so that no fault of a save could replace the device.
    bool IsDevice() const { return reached == std::filesystem::file_type::character; }
};

// Where the cases' links lead, beside the name.
inline std::string OtherFileBeside(const std::string& path)
{
    return std::filesystem::path(path).replace_filename("Other.obx").string();
}

inline std::string PipeBeside(const std::string& path)
{
    return std::filesystem::path(path).replace_filename("pipe").string();
}

inline std::vector<NameOccupantCase> NameOccupantCases(const std::string& path)
{
    namespace fs = std::filesystem;
    const std::string other = OtherFileBeside(path);
    const std::string pipe = PipeBeside(path);
    const auto linkTo = [path](const std::string& target) {
        fs::remove(path);
        fs::create_symlink(target, path);
    };
    const auto replaceBy = [path](const std::function<void()>& make) {
        fs::remove(path);
        make();
    };
    return {
        {"another file",
         [path] {
             std::ofstream(path + ".theirs") << "THEIRS";
             fs::rename(path + ".theirs", path);
         },
         "", fs::file_type::regular, true},
        {"a link to another file",
         [=] {
             std::ofstream(other) << "THEIRS";
             linkTo(other);
         },
         "a link to \xD2" + other + "\xD3", fs::file_type::regular, true},
        {"a pipe", [=] { replaceBy([path] { ::mkfifo(path.c_str(), 0644); }); }, "a pipe", fs::file_type::fifo, false},
        {"a link to a pipe",
         [=] {
             ::mkfifo(pipe.c_str(), 0644);
             linkTo(pipe);
         },
         "a link to \xD2" + pipe + "\xD3, a pipe", fs::file_type::fifo, false},
        {"a link to a device", [=] { linkTo("/dev/null"); }, "a link to \xD2/dev/null\xD3, a device",
         fs::file_type::character, false},
        {"a folder", [=] { replaceBy([path] { fs::create_directory(path); }); }, "a folder", fs::file_type::directory,
         false},
    };
}

// Whatever a case put, gone.
inline void RemoveNameOccupant(const std::string& path)
{
    for (const std::string& item : {path, OtherFileBeside(path), PipeBeside(path)})
        std::filesystem::remove_all(item);
}
