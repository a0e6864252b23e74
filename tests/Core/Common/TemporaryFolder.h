// A private folder for one test, removed with everything in it afterwards; the user's XDG
// folders point into it while it lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The environment belongs to the whole process, so if two of these live at once they must end in
// reverse order for the old values to come back.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp overwrites the six X's in place with a unique name, so it needs a writable
        // string, and the path is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "ombrel-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        mPath = pattern + "/";
        // These folders are only named, not created; code that writes there has to make them.
        SaveAndSet("XDG_DATA_HOME", mPath + "data", mOldData);
        SaveAndSet("XDG_CONFIG_HOME", mPath + "config", mOldConfig);
        SaveAndSet("XDG_STATE_HOME", mPath + "state", mOldState);
    }
    // A copy would remove the folder and restore the variables a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        Restore("XDG_DATA_HOME", mOldData);
        Restore("XDG_CONFIG_HOME", mOldConfig);
        Restore("XDG_STATE_HOME", mOldState);
        // Errors go into this code and are dropped, because an exception leaving a destructor
        // would end the test program.
        std::error_code ignored;
        // Locked items inside must not keep their folder from going; what a link leads to is not ours to unlock.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mPath, ignored))
            if (!entry.is_symlink(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(mPath, ignored);
    }

    // Ends in "/".
    const std::string& Path() const { return mPath; }

    // Creates the folders on the way, replaces an existing file and returns the full path. Binary
    // mode keeps line ends as given.
    std::string Write(const std::string& relativePath, const std::string& contents) const
    {
        const std::string path = mPath + relativePath;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The unnamed stream closes at the end of this statement, so the contents are on file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    // The flag tells a variable that was unset from one set to an empty string, so each can be put
    // back as it was.
    struct Saved {
        bool present = false;
        std::string value;
    };

    static void SaveAndSet(const char* name, const std::string& value, Saved& saved)
    {
        // The old value is copied before the variable is set, since the pointer from getenv may
        // not survive setenv.
        if (const char* old = std::getenv(name))
            saved = {true, old};
        ::setenv(name, value.c_str(), 1);
    }

    static void Restore(const char* name, const Saved& saved)
    {
        if (saved.present)
            ::setenv(name, saved.value.c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::string mPath;
    Saved mOldData;
    Saved mOldConfig;
    Saved mOldState;
};
