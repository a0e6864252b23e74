// Finds the data files of a language in the spelling data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

struct LinguisticFilePair {
    std::filesystem::path first;
    std::filesystem::path second; // the first's name with the second extension; may be missing
};

// The first file of the folder, in name order, with the first extension, and its partner;
// nothing when the folder holds no such file.
std::optional<LinguisticFilePair> FirstFilePair(const std::filesystem::path& folder,
                                                std::string_view firstExtension,
                                                std::string_view secondExtension);

// Throws OBFileException naming the file when it does not exist.
void RequireFile(const std::filesystem::path& file);
