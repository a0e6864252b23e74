// The small conversions between the program's value types and the text engine's records, and the character
// queries shared by the styled texts.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRect.h"
#include "text-engine/txeRecords.h"

#include <string>

class OBMouseEvent;
class OBShape;
class OBRangeSpecAccessor;

txeColor OBToTxeColor(const OBColor& color);
OBColor OBFromTxeColor(const txeColor& color);
// The font record's name, whichever form it is kept in; setting keeps its first 63 bytes, length-prefixed.
std::string OBTxeFontName(const txeFontRecord& font);
void OBTxeSetFontName(txeFontRecord* font, std::string name);
// The installed font that stands for the name under the user's substitutions; the name itself without them.
std::string OBTxeMappedFontName(const std::string& name);
txeRect OBToTxeRect(const OBGenericRect<int>& rect);
OBGenericRect<int> OBFromTxeRect(const txeRect& rect);
txePoint OBToTxePoint(const OBGenericPoint<int>& point);
OBGenericPoint<int> OBFromTxePoint(const txePoint& point);

// A packed scale factor: numerator in the high 16 bits, denominator in the low; 0, or a zero denominator, is
// unscaled.
double OBTxeScaleRatio(std::int32_t factor);
std::int32_t OBTxeScaleThousandths(std::int32_t factor);
// Through the document's scale, without its origin; its inverse for the unscaled form.
OBGenericRect<int> OBTxeScaleRect(txeMemory document, const OBGenericRect<int>& rect);
OBGenericRect<int> OBTxeUnscaleRect(txeMemory document, const OBGenericRect<int>& rect);

// The shape becomes the rectangles, in order.
void OBShapeFromTxeRects(OBShape& shape, const txeRect* rects, std::int32_t count);
// The rectangles of an engine shape, without its bounds.
void OBShapeFromTxeShape(OBShape& shape, txeMemory engineShape);

// The modifier bits the engine's click tracking takes: 512 command, 1 option, 2 double, 4 triple or more.
std::uint32_t OBTxeClickModifiers(const OBMouseEvent& event);

// The byte at the offset widened as a signed byte (codes 128 and above are negative); 0 outside the text.
std::int32_t OBTxeCharAt(txeMemory document, std::int32_t offset);
// A space, a return or punctuation; false outside [0, length).
bool OBIsWordDelimiterAt(OBRangeSpecAccessor& text, std::int32_t offset);
