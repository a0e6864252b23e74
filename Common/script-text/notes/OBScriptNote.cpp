/*
 * Builds a note from an ID and marker, from a text item or from a stored record, and carries it to
 * and from a stream. The text and window frame belong to the embedded-text base, while ID and
 * marker are kept here. Definitions are not consulted when drawing: the marker shown is the note's
 * own copy.
 */
#include "Common/script-text/notes/OBScriptNote.h"

#include "Common/script-text/OBEmbeddedTextStyle.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr int kHollowFill = 1;

OBFontSpec MarkerFont()
{
    return OBFontSpec("Courier Ombrel", 8, 0, OBColor::Black(), OBColor::White(), 0, 0);
}

} // namespace

OBScriptNote::OBScriptNote(std::int32_t id, char marker) : OBEmbeddedTextRef(kType, 0, 0), mID(id), mMarker(marker)
{
    OBGiveEmbeddedTextStyle(*Text());
}

OBScriptNote::OBScriptNote(txeMemory item) : OBEmbeddedTextRef(item)
{
    BindItem();
}

OBScriptNote::OBScriptNote(const txeEmbedObject& record) : OBEmbeddedTextRef(record)
{
    ReadStored(record);
}

// All parts go into locals and the members are set last, so a read that breaks off before Take
// leaves the note as it was.
void OBScriptNote::ReadFrom(OBIStream& stream)
{
    const Head head = ReadHead(stream, kType);
    const std::unique_ptr<OBTxeText> text = ReadText(stream);
    RequireBytes(stream, 8);
    std::uint32_t marker = 0;
    std::uint32_t id = 0;
    stream >> marker >> id;
    const OBGenericRect<int> rect = ReadRect(stream);
    Take(head, *text, rect);
    mMarker = static_cast<char>(marker & 0xFF);
    mID = static_cast<std::int32_t>(id);
}

void OBScriptNote::WriteTo(OBOStream& stream) const
{
    OBEmbeddedRef::WriteTo(stream);
    stream.WriteObject(*Text());
    // The cast through an unsigned byte prevents sign extension: a marker byte 0xD2 is written as
    // 0x000000D2, not 0xFFFFFFD2.
    stream << static_cast<std::uint32_t>(static_cast<std::uint8_t>(mMarker)) << static_cast<std::uint32_t>(mID);
    WriteRect(stream);
    WriteReserved(stream);
}

OBGenericDimension<int> OBScriptNote::Size(OBGraphics&) const
{
    // At 72 points to the inch these are 12.96 and 11.16, rounded to 13 and 11.
    return {OBInchesToPoints(0.18), OBInchesToPoints(0.155)};
}

void OBScriptNote::Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const
{
    const int x = rect.Left();
    const int y = rect.Top();
    const int w = rect.mDimension.mWidth;
    const int h = rect.mDimension.mHeight;
    OBBrush hollow(mBoxColor, OBPattern::Solid);
    hollow.mFillKind = kHollowFill;
    graphics.DrawRect(rect, OBPen(mBoxColor, OBPattern::Solid), hollow);

    OBFontSpec font = MarkerFont();
    font.SetTextColor(mMarkColor);
    // For a 13 by 11 box at the origin this is (2, 1, 10, 9), which keeps the marker inside the
    // lines drawn below.
    const OBGenericRect<int> textRect(x + 2, y + 1, x + w - 3, y + h - 2);
    graphics.DrawTextInRect(std::string(1, mMarker), textRect, OBJustification::Center, font);

    const OBPen mark(mMarkColor, OBPattern::Solid);
    graphics.DrawLine({x + w - 2, y + 1}, {x + w - 2, y + h - 1}, mark);
    graphics.DrawLine({x + w - 2, y + h - 1}, {x + 2, y + h - 1}, mark);
    OBBrush markHollow(mMarkColor, OBPattern::Solid);
    markHollow.mFillKind = kHollowFill;
    graphics.DrawRect(OBGenericRect<int>(x + 1, y, x + w - 2, y + h - 1), mark, markHollow);
}
