// Finds the data files of a language in the spelling data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The first file of the folder, in name order, with the given extension, or nothing.
std::optional<std::filesystem::path> FirstFileWithExtension(const std::filesystem::path& folder,
                                                           std::string_view extension);

// Throws OBFileException naming the file when it does not exist.
void RequireFile(const std::filesystem::path& file);
