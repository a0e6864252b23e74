// A file or folder of the companion programs, by its path. Names are Mac OS Roman; the path is the file
// system's UTF-8. A file's kind is its extension: no Mac type or creator is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FolderItem {
public:
    explicit FolderItem(std::string path);

    // The folder beside the executable, so that the build tree runs as installed.
    static FolderItem ApplicationFolder();
    // $XDG_CONFIG_HOME/ombrel/, made when missing.
    static FolderItem PreferencesFolder();

    const std::string& Path() const { return mPath; }
    std::string Name() const;
    FolderItem Parent() const;
    // Throws IOException for a name that would lead out of this folder ("", "." or "..").
    FolderItem Child(std::string_view name) const;

    bool Exists() const;
    bool IsReadable() const;
    bool IsWriteable() const;

    // The whole file. Throws IOException naming the file and the reason, also when it holds more than
    // `limit` bytes.
    std::string ReadAll(std::size_t limit) const;
    // Replaces the file whole or leaves it as it was; throws IOException naming the file and the reason.
    void Write(std::string_view bytes) const;
    // Throws IOException naming the file and the reason.
    void Delete() const;

private:
    [[noreturn]] void Fail(const char* what, int error) const;

    std::string mPath;
};
