// Small routines the panes, palettes and dialogs share: the standard colours and the colour picker,
// highlighter colours,
// the default mail program, truncated cell text, the screen area for windows, the double-click
// interval and the cursor.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericRect.h"
#include "platform/drawing/DrawingPort.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The colour that stands for no colour.
OBColor OMNoColor();
// Indices 0 to 15; throws std::out_of_range beyond.
OBColor OMStandardColor(unsigned index);
// Indices 0 to 15 are the standard colours; any other asks the user, starting from black, and
// answers no colour when the user cancels.
OBColor OMColorForIndex(unsigned index);
// Asks the user for a colour starting from `color`; false, leaving it alone, when the user cancels.
bool OMPickColor(OBColor& color);
// The standard colour of that name, as the colour menus name them ("Light Gray"); any other name asks the user,
// starting from black, and gives nothing when the user cancels.
std::optional<OBColor> OMColorFromName(std::string_view name);
// The first of the sixteen standard colours equal to the colour, else -1.
int OMIndexOfColor(const OBColor& color);
// 'Hlgt' is the application's highlighter colour (black without one); a highlighter code its pen's colour; any
// other code the default pen's.
OBColor OMHighlightColor(std::uint32_t code);

enum OMMailClient { kOMMailClientMail = 0, kOMMailClientEntourage = 1, kOMMailClientOther = 2 };
OMMailClient OMDefaultMailClient();

// One line of text cut with an ellipsis at its end to the width of `bounds`, placed by the
// justification, in the port's current font.
void OMDrawTruncatedThemeText(Drawing::Port& port, std::string_view roman, const Drawing::Rect& bounds,
                              Drawing::TextJustification justification);
// The main screen without the desktop's panels.
OBGenericRect<int> OMAvailableScreenBounds();
// In ticks of 1/60 second.
std::uint32_t OMDoubleClickTime();
// 0 is the arrow; a number without a cursor of its own shows the arrow too.
void OMSetCursorByID(std::int16_t cursorID);
