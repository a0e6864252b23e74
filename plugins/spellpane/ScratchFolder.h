// A new folder only its owner may enter, made with mkdtemp and removed with everything in it when the object goes,
// however the work in it ended, unless it was kept.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    // Made in the parent, its name the prefix followed by six random characters; throws std::runtime_error naming
    // the parent when it cannot be made.
    ScratchFolder(const std::filesystem::path& parent, const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    // The folder has been renamed into place: it stays.
    void Keep() { mKept = true; }

private:
    std::filesystem::path mPath;
    bool mKept = false;
};
