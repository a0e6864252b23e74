// The script's element definitions as ElementSettings elements directly under the root.
#pragma once

#include "Common/elements/OBElementList.h"
#include "Core/Common/xml/OBXML.h"

// Merges every ElementSettings under the cursor into the list, in file order; the cursor ends
// where it started.
void ReadElementSettings(OBXML& xml, OBElementList& elements);
// One ElementSettings per element, first to last, under the cursor; the cursor stays where it was.
void WriteElementSettings(const OBElementList& elements, OBXML& xml);
