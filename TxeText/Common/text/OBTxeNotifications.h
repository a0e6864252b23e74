// Names of the notifications a styled text posts, with its text-interface part as sender.
#pragma once

#include <string>

inline const std::string kScrollPositionChanged = "Scroll Position Changed";
inline const std::string kCheckMaxScrollChanged = "Check to see if max scroll changed";
inline const std::string kAppearanceChanged = "Appearance Changed";
inline const std::string kSelectionChanged = "Selection Changed";
inline const std::string kTextChanged = "Text Changed";
inline const std::string kUndoOccurred = "Undo Occurred";
inline const std::string kFontChanged = "Font Changed";
inline const std::string kParagraphStyleChanged = "Paragraph Style Changed";
