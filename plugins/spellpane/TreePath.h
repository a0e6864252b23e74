// Paths inside a file-system tree whose links are followed as if the tree were the whole file system: a link, however
// it is written, never leads out of the tree. An unpacked package is read so.
#pragma once

#include <filesystem>
#include <optional>

namespace TreePath {

// Where the relative path leads inside the root once every link on the way has been followed inside the root; the
// answer holds no link. None when links loop or nest too deep.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, const std::filesystem::path& inside);

// The resolved path of a plain file (no link, folder or device), or none.
std::optional<std::filesystem::path> RegularFile(const std::filesystem::path& root, const std::filesystem::path& inside);

} // namespace TreePath
