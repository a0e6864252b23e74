// The default FontHook: completes a font record with the platform family that draws it, and the engine's default
// font.
#pragma once

#include "text-engine/txeRecords.h"

// Names are cut to 63 characters; an unknown name falls back to the second name, then to the family already known,
// then to the default font's family.
void txeDefaultFontHook(txeDocument* document, txeFontRecord* font);
// The system's application font, drawn by its family.
void txeInitDefaultFont(txeGlobals* globals, txeFontRecord* font);
// 1 when the name (or with the flag the second name) names an installed family.
std::int32_t txeFontNameAvailable(txeGlobals* globals, const txeFontRecord* font, std::int16_t secondName);
