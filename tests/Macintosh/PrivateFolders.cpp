// Every test of this program keeps its settings, user data and event socket in one private
// folder: the application's settings object lives until the program exits and is saved then.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

std::string& FolderPath()
{
    static std::string path;
    return path;
}

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(FolderPath(), ignored);
}

class PrivateFolders : public testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ombrel-app-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        FolderPath() = pattern;
        // Registered before the settings object exists, so it runs after that object is saved.
        std::atexit(&RemoveFolder);
        ::setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    }
};

[[maybe_unused]] testing::Environment* const kPrivateFolders = testing::AddGlobalTestEnvironment(new PrivateFolders);

} // namespace
