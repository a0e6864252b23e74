// The fonts of the companion programs in Qt terms, for the runtime's own sources.
#pragma once

#include <QFont>

#include <string>

namespace RBFont {

// "System" (or an empty name) is the interface family, "Courier Ombrel" and "Courier" the script family; a
// size of 0 is the family's usual size. Sizes are pixels.
QFont Make(const std::string& family, int pixels, bool bold = false, bool italic = false, bool underline = false);

} // namespace RBFont
