/*
 * Keeps the pane's texts in one table that is searched from the top, so the first entry with a
 * matching key wins.
 */
#include "plugins/spellpane/SpellingStrings.h"

#include <cstring>
#include <utility>

namespace {

const std::pair<const char*, const char*> kTexts[] = {
    {"PaneTitle", "Spelling Language"},
    {"Choose", "Choose a spelling and thesaurus language for Ombrel. It is installed for you alone."},
    {"SystemWide",
     "To give a language to every user of this computer, the administrator installs its dictionary package "
     "(apt install hunspell-…)."},
    {"Restart", "Restart Ombrel to use it."},
};

} // namespace

QString SpellingStrings::Text(const char* key)
{
    // strcmp compares the characters, as equal keys may lie at different addresses. "Restart"
    // finds its sentence; an unlisted "Later" comes back as "Later".
    for (const auto& [name, text] : kTexts)
        if (std::strcmp(name, key) == 0)
            return QString::fromUtf8(text);
    return QString::fromUtf8(key);
}
