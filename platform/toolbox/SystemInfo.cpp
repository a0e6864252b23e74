/*
 * Gathers the Qt version, the kernel's name and release and the system's display name as plain
 * strings, empty where nothing can be read. The display name comes from a bounded read of a file:
 * its line is found, Unquoted takes the syntax off, and Printable filters and shortens the rest.
 */
#include "platform/toolbox/SystemInfo.h"

#include <sys/utsname.h>

#include <QtGlobal>

#include <fstream>
#include <sstream>

namespace {

// Quotes around the whole value are the file's syntax, not the name's.
std::string Unquoted(std::string value)
{
    if (!value.empty() && value.back() == '\r')
        value.pop_back();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string Printable(const std::string& text)
{
    std::string kept;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F && c != '\\')
            kept += c;
    }
    // Cut at a character's start, so that no broken sequence is left at the end.
    if (kept.size() > kLongestSystemName) {
        // With a two-byte character at 199 and 200, kept[200] is a continuation byte, so the cut
        // moves back to 199 and drops the whole character.
        std::size_t end = kLongestSystemName;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept.resize(end);
    }
    return kept;
}

} // namespace

std::string QtRuntimeVersion()
{
    return qVersion();
}

std::string KernelRelease()
{
    utsname names{};
    if (::uname(&names) != 0)
        return {};
    return std::string(names.sysname) + " " + names.release;
}

std::string OperatingSystemName(const std::string& osReleasePath)
{
    std::ifstream file(osReleasePath, std::ios::binary);
    if (!file)
        return {};
    std::string head(kLongestOSRelease, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; gcount tells how much of head is real.
    head.resize(static_cast<std::size_t>(file.gcount()));
    std::istringstream lines(head);
    const std::string key = "PRETTY_NAME=";
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, key.size(), key) == 0)
            return Printable(Unquoted(line.substr(key.size())));
    }
    return {};
}

std::string OperatingSystemName()
{
    const std::string name = OperatingSystemName("/etc/os-release");
    // The second path is read only when the first gives no name.
    return name.empty() ? OperatingSystemName("/usr/lib/os-release") : name;
}
