// Help tags: a small note shown beside a place on the screen, which takes neither the focus nor the keys.
#pragma once

#include "platform/drawing/DrawingTypes.h"

#include <string>

// Shows the Mac Roman text just below the global rectangle, in place of any tag shown before.
void HMDisplayTag(const std::string& text, const Drawing::Rect& globalRect);
void HMHideTag();
// The text of the tag on screen; empty when none shows.
std::string HMShownTagText();
