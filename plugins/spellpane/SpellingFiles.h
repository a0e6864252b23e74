// The file operations of a language install: errors become sentences that name the file, copies are bounded and
// whole, and a replaced file is replaced in one step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace SpellingFiles {

// Throws std::runtime_error: the sentence, the path, and the system's reason for the error number.
[[noreturn]] void Fail(const std::string& sentence, const std::filesystem::path& path, int error);

// Copies a plain file into a new file (mode 0644) that must not exist yet; throws, naming the file at fault, when
// the source is larger than mostBytes or a read or write fails.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, std::uint64_t mostBytes);

// Replaces the target (mode 0644) with the bytes: a new file in its folder reaches the disk, then takes its name.
// The target is untouched when this throws.
void ReplaceFile(const std::filesystem::path& target, const std::string& bytes);

// A file's bytes; empty when it does not exist; throws when it exists but cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace SpellingFiles
