// The maker's web pages that five of the application's commands open in the user's browser.
#pragma once

#include <cstdint>
#include <string>

// The command's page: https, the host that the installation's "OBWebSiteHost" setting names, then the command's path;
// the update check ends with the application's version, percent-encoded. Empty for any other command and while no
// host is set.
std::string WebLinkFor(std::int32_t command);
// The update check's path for that version, which is percent-encoded: everything but letters, digits and "-._~" is
// escaped, so that the version cannot reach into the query.
std::string UpdateCheckPath(const std::string& version);
// Opens the command's page in the user's browser; nothing for any other command. The desktop tells its own failures.
void OpenWebLink(std::int32_t command);
