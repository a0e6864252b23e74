// The pane's texts by key, its string table.
#pragma once

#include <QString>

namespace SpellingStrings {

// The text of the key; the key itself when the table has none.
QString Text(const char* key);

} // namespace SpellingStrings
