// Folders only their owner may enter: the user's runtime folder and the program's socket folder.
#pragma once

#include <string>

// Makes the folder owner-only when it is missing. Throws OBException when it cannot be made or is
// not private: another user's, a link, or open to others.
void MakePrivateFolder(const std::string& path);

// $XDG_RUNTIME_DIR, or, where the session sets none, the program's own private folder in /tmp.
std::string UserRuntimeFolder();
