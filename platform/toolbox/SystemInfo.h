// What the program can tell about the computer it runs on, for a support request.
#pragma once

#include <cstddef>
#include <string>

// The version of Qt the program runs with.
std::string QtRuntimeVersion();
// The kernel's name and release, as "Linux 6.1.0"; empty when the system does not say.
std::string KernelRelease();
// The system's own name for itself: PRETTY_NAME of the os-release file at that path, read as text from elsewhere
// (only its first few KiB, quotes taken off, unprintable characters dropped), in UTF-8; empty when it has none.
std::string OperatingSystemName(const std::string& osReleasePath);
// The same from the system's usual places.
std::string OperatingSystemName();

constexpr std::size_t kLongestOSRelease = 8192;
constexpr std::size_t kLongestSystemName = 200;
