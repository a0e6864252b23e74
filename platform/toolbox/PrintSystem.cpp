/*
 * Looks for signs of a print system in environment variables first and then in files, without
 * calling the print system itself; root, home and environment are parameters, so the search can be
 * pointed at another tree.
 */
#include "platform/toolbox/PrintSystem.h"

#include <array>
#include <cstdlib>
#include <filesystem>

namespace Printing {

bool PrintSystemInReach(const std::string& root, const std::string& home, const Environment& environment)
{
    // A variable that is set but empty does not count.
    for (const char* name : {"CUPS_SERVER", "LPDEST", "PRINTER"})
        if (!environment(name).empty())
            return true;
    const std::array<std::string, 6> signs{root + "/run/cups/cups.sock", root + "/var/run/cups/cups.sock",
                                           root + "/etc/cups/client.conf", root + "/etc/cups/lpoptions",
                                           home + "/.cups/client.conf", home + "/.cups/lpoptions"};
    // With an error code, exists answers false for a path it cannot examine instead of throwing.
    std::error_code ignored;
    for (const std::string& sign : signs)
        if (std::filesystem::exists(sign, ignored))
            return true;
    return false;
}

bool PrintSystemInReach()
{
    const auto environment = [](const char* name) {
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return PrintSystemInReach("", environment("HOME"), environment);
}

} // namespace Printing
