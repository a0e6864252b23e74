// The mouse as the user has set it up: the cursor shown over the program and the double-click interval.
#pragma once

#include "platform/toolbox/MacTypes.h"

void SetArrowCursor();
// The I-beam shown over text.
void SetTextCursor();
// The system's busy cursor.
void SetWatchCursor();

using ThemeCursor = UInt32;
constexpr ThemeCursor kThemeResizeLeftRightCursor = 17;
constexpr ThemeCursor kThemeResizeUpDownCursor = 21;
// Any other theme cursor shows the arrow.
OSStatus SetThemeCursor(ThemeCursor cursor);
// The installation's cursor with this number (resources/cursors/<number>.png, hot spot at its
// centre); false, with the arrow shown, when there is none.
bool SetCursorFromResource(SInt16 cursorID);
// In ticks of 1/60 second.
UInt32 GetDblTime();
