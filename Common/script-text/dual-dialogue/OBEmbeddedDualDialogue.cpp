/*
 * Holds two columns of text as one embedded object and stores, measures and draws them.
 * Construction fills the columns empty, from a stored item or record, or from two given texts,
 * which are measured at once. Measure sets the width and height that Size reports, while reading
 * restores the width alone. Measuring and drawing both go through LayOutColumn with the same
 * column width, so the height reported belongs to the line breaks drawn. Without an owner there
 * are no elements to lay out by, so both do nothing.
 */
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

std::unique_ptr<OBTxeText> NewColumn()
{
    return std::make_unique<OBTxeText>(nullptr, nullptr);
}

// Lays a scratch copy of the column out at the width and answers its height.
int LaidOutHeight(const OBTxeText& column, OBSPText& owner, int width)
{
    // Measuring on a copy leaves the column's own frame and indents as the last drawing set them.
    OBTxeText scratch(column);
    scratch.SetFrame({0, 0, width, 0});
    OBEmbeddedDualDialogue::LayOutColumn(scratch, owner);
    return scratch.RangeBounds({0, scratch.TextLength()}).mDimension.mHeight;
}

} // namespace

OBEmbeddedDualDialogue::OBEmbeddedDualDialogue(OBSPText* owner)
    : OBEmbeddedRef(kType, 0, 0), mLeft(NewColumn()), mRight(NewColumn()), mOwner(owner)
{
}

OBEmbeddedDualDialogue::OBEmbeddedDualDialogue(OBSPText* owner, txeMemory item)
    : OBEmbeddedRef(item), mLeft(NewColumn()), mRight(NewColumn()), mOwner(owner)
{
    BindItem();
}

OBEmbeddedDualDialogue::OBEmbeddedDualDialogue(OBSPText* owner, const txeEmbedObject& record)
    : OBEmbeddedRef(record), mLeft(NewColumn()), mRight(NewColumn()), mOwner(owner)
{
    ReadStored(record);
}

OBEmbeddedDualDialogue::OBEmbeddedDualDialogue(OBSPText& owner, std::unique_ptr<OBTxeText> left,
                                               std::unique_ptr<OBTxeText> right)
    : OBEmbeddedRef(kType, 0, 0), mLeft(std::move(left)), mRight(std::move(right)), mOwner(&owner)
{
    // Both columns must be non-null, since measuring dereferences them. If the owner has no
    // General element the size stays 0 by 0.
    Measure();
}

OBEmbeddedDualDialogue::~OBEmbeddedDualDialogue() = default;

void OBEmbeddedDualDialogue::ReadFrom(OBIStream& stream)
{
    const Head head = ReadHead(stream, kType);
    // Everything is read into locals and the members change only after the last read, so an
    // exception midway leaves the object as it was.
    std::unique_ptr<OBTxeText> columns[2] = {NewColumn(), NewColumn()};
    for (auto& column : columns) {
        RequireBytes(stream, 4);
        stream.ReadObject(*column);
    }
    RequireBytes(stream, 4);
    std::uint32_t width = 0;
    stream >> width;
    SetHead(head);
    mLeft = std::move(columns[0]);
    mRight = std::move(columns[1]);
    mWidth = static_cast<std::int32_t>(width);
    // The height is not stored, because it follows from the owner's elements; it stays 0 until
    // Measure runs.
    mHeight = 0;
}

void OBEmbeddedDualDialogue::WriteTo(OBOStream& stream) const
{
    // Head, left column, right column, width: ReadFrom takes them in this order.
    OBEmbeddedRef::WriteTo(stream);
    stream.WriteObject(*mLeft);
    stream.WriteObject(*mRight);
    stream << static_cast<std::uint32_t>(mWidth);
    WriteReserved(stream);
}

OBGenericDimension<int> OBEmbeddedDualDialogue::Size(OBGraphics&) const
{
    return {mWidth, mHeight};
}

void OBEmbeddedDualDialogue::Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const
{
    if (mOwner == nullptr)
        return;
    const auto [leftRect, rightRect] = ColumnRects(rect);
    for (const auto& [column, columnRect] : {std::pair{mLeft.get(), leftRect}, std::pair{mRight.get(), rightRect}}) {
        // The frame comes before the layout, because LayOutColumn takes the right indent from the
        // column's page area.
        column->SetFrame(columnRect);
        column->SetVisibleArea(columnRect);
        LayOutColumn(*column, *mOwner);
        if (!mOwner->IsPrinting())
            column->SetBackgroundColor(mOwner->OBTxeText::BackgroundColor());
        column->DrawOn(graphics);
    }
}

void OBEmbeddedDualDialogue::Measure()
{
    if (mOwner == nullptr)
        return;
    const OBElement* general = mOwner->Elements().FindByType(OBElement::kGeneral);
    if (general == nullptr)
        return;
    const OBParagraphSpec& spec = general->GetParagraphSpec();
    mWidth = spec.GetRightIndent() - spec.GetLeftIndent();
    // Half the width less half the gap, as in ColumnRects: indents of 108 and 540 give a width of
    // 432 and columns of 216 - 9 = 207.
    const int columnWidth = mWidth / 2 - OBInchesToPoints(0.125);
    const int left = LaidOutHeight(*mLeft, *mOwner, columnWidth);
    const int right = LaidOutHeight(*mRight, *mOwner, columnWidth);
    mHeight = std::max(left, right);
}

void OBEmbeddedDualDialogue::LayOutColumn(OBTxeText& column, OBSPText& owner)
{
    const int indent = OBInchesToPoints(0.25);
    const OBElement* parenthetical = owner.Elements().FindByType(OBElement::kParenthetical);
    OBTextUpdateGuard guard(column, 0);
    OBParagraphDesc cue;
    cue.SetAlignment(OBAlignment::Center);
    column.SetParagraphDesc(cue, OBRangeSpec(0));
    const int right = column.PageAreaBounds().Right();
    // The cue is passed too, but the description built here names no alignment, so it stays
    // centred.
    for (std::int32_t offset = 0; offset < column.TextLength();) {
        const OBGenericRange<int> paragraph = column.ParagraphRangeAt(offset);
        const bool indented = parenthetical != nullptr &&
                              column.StyleSheetIDAt(OBRangeSpec(paragraph.mStart))
                                  .SameParagraphStyle(parenthetical->GetParagraphSpec().GetStyleSheetID());
        OBParagraphDesc desc;
        desc.SetFirstIndent(0);
        desc.SetLeftIndent(indented ? indent : 0);
        // Right indents are positions from the left edge, not distances from the right: with the
        // edge at 207, a Parenthetical runs from 18 to 189.
        desc.SetRightIndent(indented ? right - indent : right);
        column.SetParagraphDesc(desc, OBRangeSpec(paragraph));
        // Moves on by at least one character, so an empty range cannot stall the loop.
        offset = std::max(paragraph.mEnd, offset + 1);
    }
}

std::pair<OBGenericRect<int>, OBGenericRect<int>> OBEmbeddedDualDialogue::ColumnRects(const OBGenericRect<int>& rect)
{
    // A rectangle from 100 to 532 has its middle at 316, giving columns 100 to 307 and 325 to 532.
    // An odd width leaves the right column one unit wider.
    const int middle = rect.Left() + rect.mDimension.mWidth / 2;
    const int halfGap = kColumnGap / 2;
    return {{rect.Left(), rect.Top(), middle - halfGap, rect.Bottom()},
            {middle + halfGap, rect.Top(), rect.Right(), rect.Bottom()}};
}
