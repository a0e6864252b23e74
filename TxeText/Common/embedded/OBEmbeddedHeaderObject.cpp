/*
 * Adds a name to the stored reference and paints that name in a white, round-cornered box. Reading
 * and writing let the base class handle the type and values first, then the name. Size and Draw
 * share one font and one margin, so a rectangle of the measured size leaves the name the room it
 * was measured at.
 */
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

namespace {

// Two units on each side, matching the two one-unit insets in Draw: a 30 by 11 name measures 34 by
// 15.
constexpr int kBoxMargin = 4;
constexpr OBGenericDimension<int> kBoxCorner{8, 6};
constexpr int kHollowFill = 1;

OBFontSpec FieldFont()
{
    return OBFontSpec("Times", 9, 0, OBColor::Black(), OBColor::White(), 0, 0);
}

} // namespace

OBEmbeddedHeaderObject::OBEmbeddedHeaderObject(std::string name, std::int32_t kind)
    : OBEmbeddedRef(kType, kind, 0), mName(std::move(name))
{
}

OBEmbeddedHeaderObject::OBEmbeddedHeaderObject(txeMemory item) : OBEmbeddedRef(item)
{
    // The base constructor has already called this, but a virtual call made there reaches only the
    // base ReadFrom, so the name needs a second read.
    BindItem();
}

OBEmbeddedHeaderObject::OBEmbeddedHeaderObject(const txeEmbedObject& record) : OBEmbeddedRef(record)
{
    ReadStored(record);
}

void OBEmbeddedHeaderObject::ReadFrom(OBIStream& stream)
{
    OBEmbeddedRef::ReadFrom(stream);
    std::string name;
    stream.ReadString(name);
    mName = std::move(name);
}

void OBEmbeddedHeaderObject::WriteTo(OBOStream& stream) const
{
    OBEmbeddedRef::WriteTo(stream);
    stream.WriteString(mName);
    WriteReserved(stream);
}

OBGenericDimension<int> OBEmbeddedHeaderObject::Size(OBGraphics& graphics) const
{
    const OBGenericDimension<int> name = graphics.GetTextDimension(mName, FieldFont());
    return {name.mWidth + kBoxMargin, name.mHeight + kBoxMargin};
}

void OBEmbeddedHeaderObject::Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const
{
    OBGenericRect<int> box = rect;
    graphics.DrawRect(box, OBPen(OBColor::White(), OBPattern::Solid), OBBrush(OBColor::White(), OBPattern::Solid));
    box.Inflate(-1, -1);
    OBBrush hollow(OBColor::White(), OBPattern::Solid);
    hollow.mFillKind = kHollowFill;
    graphics.DrawRoundRect(box, kBoxCorner, OBPen(OBColor::Black(), OBPattern::Solid), hollow);
    box.Inflate(-1, -1);
    graphics.DrawTextInRect(mName, box, OBJustification::Center, FieldFont());
}
