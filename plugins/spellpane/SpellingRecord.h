// The record of the languages installed for the user: ".record" in the user's spelling folder, one name a line: a
// language's base name, or a package whose languages were all installed from its download.
#pragma once

#include <filesystem>
#include <set>
#include <string>

class SpellingRecord {
public:
    explicit SpellingRecord(std::filesystem::path folder);

    // The names recorded; none when there is no record or it cannot be read.
    std::set<std::string> Names() const;
    // Adds a line with the name, the record replaced whole; throws std::runtime_error naming the file.
    void Add(const std::string& name) const;

private:
    std::filesystem::path File() const;

    std::filesystem::path mFolder;
};
