/*
 * Measures the row with the graphics kept from construction but draws on the one passed to Draw,
 * so the height fits the drawing as long as both measure the font alike.
 */
#include "Common/script-document/OBSceneHeadingRow.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/graphics/OBGraphicsValues.h"

OBSceneHeadingRow::OBSceneHeadingRow(OBGraphics& graphics, std::string heading, const OBFontSpec& font)
    : mGraphics(graphics), mHeading(std::move(heading)), mFont(font)
{
}

int OBSceneHeadingRow::GetHeight()
{
    return mGraphics.GetFontMetrics(mFont).GetHeight();
}

void OBSceneHeadingRow::Draw(OBGraphics& graphics, const OBGenericRect<int>& rect)
{
    graphics.DrawTextInRect(mHeading, rect, OBJustification::Left, mFont);
}
