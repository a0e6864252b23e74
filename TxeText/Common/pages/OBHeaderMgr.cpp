/*
 * Builds, stores, copies and measures the two texts of a page's header and footer. Fields stay in
 * the stored texts as embedded objects; copies are handed out or measured, and ReplaceFields turns
 * the fields of the text it is given into plain characters. A measured height is kept per part
 * with the area it was measured for, and reading, rebuilding or replacing a text discards it. Read
 * and Write go through the same members in the same order, which the stream form depends on.
 */
#include "TxeText/Common/pages/OBHeaderMgr.h"

#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderMsgHandler.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeSelection.h"

#include <cstring>

namespace {

constexpr std::int32_t kFontSize = 12;
constexpr std::int16_t kAlignRight = 2;

// The characters take the style of the text before the offset, or after it at the start.
void InsertCharacters(OBTxeText& text, std::string_view characters, std::int32_t offset)
{
    txeInsertTyped(text.EngineDocument(), reinterpret_cast<const std::uint8_t*>(characters.data()),
                   static_cast<std::int32_t>(characters.size()), offset, kTxeInputString, 0, kTxeDrawNone);
}

txeOffsetPair Whole(OBTxeText& text)
{
    return {0, text.TextLength()};
}

// The application's font at 12 points, plain, black on white.
void ApplyPlainFont(OBTxeText& text)
{
    const txeOffsetPair whole = Whole(text);
    txeStyleRecord values{};
    txeStyleRecord mask{};
    // Fixed point with 16 fraction bits: 12 is stored as 786432.
    values.pointSize = kFontSize << 16;
    values.textColor = OBToTxeColor(OBColor::Black());
    values.backColor = OBToTxeColor(OBColor::White());
    // Full mask bits over zero values clear the styles, which makes the text plain.
    std::memset(mask.styleValues, 0xFF, sizeof mask.styleValues);
    mask.pointSize = -1;
    mask.textColor = txeColor{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    mask.backColor = mask.textColor;
    txeSetStyleInfo(text.EngineDocument(), &whole, &values, &mask, kTxeDrawNone);
}

// The engine counts the right indent from the page area's right edge, the format from its left edge.
void ApplyRightAlignedIndents(OBTxeText& text)
{
    const txeOffsetPair whole = Whole(text);
    txeRect pageArea;
    txeGetAreaBounds(text.EngineDocument(), &pageArea, nullptr);
    const std::int32_t pageWidth = pageArea.right - pageArea.left;
    // On a page area 612 points wide this gives 90 on the left and 612 - 522 = 90 on the right.
    const txeIndents indents{OBInchesToPoints(1.25), pageWidth - OBInchesToPoints(7.25), 0};
    txeSetIndents(text.EngineDocument(), &whole, indents, {-1, -1, -1}, kTxeDrawNone);
    txeParRecord values{};
    txeParRecord mask{};
    values.alignment = kAlignRight;
    mask.alignment = -1;
    txeSetParInfo(text.EngineDocument(), &whole, &values, &mask, kTxeDrawNone);
}

// Empties the text and gives it the default frame, font and characters; the field, when there is one, comes first.
// It goes in last so that the characters do not take on the object's style.
void BuildDefault(OBTxeText& text, const OBEmbeddedHeaderObject* field, std::string_view characters)
{
    const txeOffsetPair whole = Whole(text);
    txeDeleteRange(text.EngineDocument(), &whole, kTxeDrawNone);
    // Set before ApplyRightAlignedIndents, which takes the page width from the engine to work out
    // the right indent.
    text.SetFrame(OBPrintAreaInfo().GetPaperRect());
    InsertCharacters(text, characters, 0);
    if (field)
        text.InsertEmbeddedRef(*field, 0);
    ApplyPlainFont(text);
    txeSelectOffsets(text.EngineDocument(), 0, 0, kTxeClickCharacters, txeDraw::No);
    ApplyRightAlignedIndents(text);
}

int LaidOutHeight(OBTxeText& text)
{
    const txeMemory document = text.EngineDocument();
    // Everything must be laid out before the height is read, as it runs from the first text's top
    // to the last block's bottom: 12 to 40 gives 28.
    OBTxeLayOutThrough(document, text.TextLength());
    txeMemoryUse<txeDocument> record(document);
    txeUpdateDocumentHeight(record.get(), txeLayOutLast::Yes);
    return record->lastBlockBottom - record->firstTextTop;
}

} // namespace

OBHeaderMgr::Part::Part(bool visible, bool onFirstPage)
    : mText(std::make_unique<OBTxeText>(nullptr, nullptr)), mVisible(visible), mOnFirstPage(onFirstPage)
{
    mText->SetEmbeddedMsgHandler(std::make_unique<OBEmbeddedHeaderMsgHandler>());
}

OBHeaderMgr::OBHeaderMgr()
{
    // A virtual call made in a constructor runs this class's version, so a subclass's own defaults
    // are not used here.
    InitDefaultHeader();
    InitDefaultFooter();
}

OBHeaderMgr::~OBHeaderMgr() = default;

void OBHeaderMgr::Read(OBIStream& stream)
{
    // Read into the existing text object, so a reference from HeaderText stays valid, unlike after
    // SetHeaderText.
    stream.ReadObject(*mHeader.mText);
    stream.ReadObject(*mFooter.mText);
    stream.ReadBool(mHeader.mVisible);
    stream.ReadBool(mFooter.mVisible);
    stream.ReadBool(mHeader.mOnFirstPage);
    stream.ReadBool(mFooter.mOnFirstPage);
    stream.ReadLong(mPageNumberOffset);
    HeaderChanged();
    FooterChanged();
}

void OBHeaderMgr::Write(OBOStream& stream) const
{
    stream.WriteObject(*mHeader.mText);
    stream.WriteObject(*mFooter.mText);
    stream.WriteBool(mHeader.mVisible);
    stream.WriteBool(mFooter.mVisible);
    stream.WriteBool(mHeader.mOnFirstPage);
    stream.WriteBool(mFooter.mOnFirstPage);
    stream.WriteLong(mPageNumberOffset);
}

void OBHeaderMgr::InitDefaultHeader()
{
    const OBEmbeddedHeaderObject pageNumber("Page #", OBEmbeddedHeaderObject::kPageNumberKind);
    // The field takes two characters and the full stop one, so the formatting covers offsets 0 to
    // 3.
    BuildDefault(*mHeader.mText, &pageNumber, ".");
    HeaderChanged();
}

void OBHeaderMgr::InitDefaultFooter()
{
    // The space gives the formatting a range of 0 to 1 instead of an empty one.
    BuildDefault(*mFooter.mText, nullptr, " ");
    FooterChanged();
}

void OBHeaderMgr::SetHeaderText(std::unique_ptr<OBTxeText> text)
{
    // The pointer must not be null, since HeaderText and the measuring dereference it; the
    // previous text is destroyed here.
    mHeader.mText = std::move(text);
    HeaderChanged();
}

void OBHeaderMgr::SetFooterText(std::unique_ptr<OBTxeText> text)
{
    mFooter.mText = std::move(text);
    FooterChanged();
}

std::unique_ptr<OBTxeText> OBHeaderMgr::NewHeaderText(const OBGenericRect<int>& area) const
{
    return NewPartText(mHeader, area);
}

std::unique_ptr<OBTxeText> OBHeaderMgr::NewFooterText(const OBGenericRect<int>& area) const
{
    return NewPartText(mFooter, area);
}

int OBHeaderMgr::HeaderHeight(const OBGenericRect<int>& pageArea)
{
    return PartHeight(mHeader, pageArea);
}

int OBHeaderMgr::FooterHeight(const OBGenericRect<int>& pageArea)
{
    return PartHeight(mFooter, pageArea);
}

std::int32_t OBHeaderMgr::PageNumberOffsetFromStartingPage(std::string_view startingPage)
{
    const int number = OBStringUtil::StringToInt(startingPage);
    // "5" gives 4 and "1" gives 0, while "0" gives -1, which makes the first page number 0.
    return number < 0 ? 0 : number - 1;
}

void OBHeaderMgr::ReplaceFields(OBTxeText& text, const FieldText& fieldText)
{
    ReplaceFields(text, PlacedFieldText([&](const OBEmbeddedRef& field, std::int32_t) { return fieldText(field); }));
}

void OBHeaderMgr::ReplaceFields(OBTxeText& text, const PlacedFieldText& fieldText)
{
    // Holds where the field just found stands, and the next search resumes from it. With fields at
    // 0 and 5 and "100" put in for the first, the second has moved to 6 when the function is asked
    // about it.
    std::int32_t position = 0;
    for (OBEmbeddedRef field = text.FindEmbeddedRef(OBSearchDirection::Forward, position, OBEmbeddedHeaderObject::kType);
         !field.IsEmpty();
         field = text.FindEmbeddedRef(OBSearchDirection::Forward, position, OBEmbeddedHeaderObject::kType)) {
        // Asked while the field is still in the text.
        const std::string characters = fieldText(field, position);
        const std::int32_t length = static_cast<std::int32_t>(characters.size());
        text.DeleteText(OBRangeSpec(position, position + 2));
        text.InsertText(characters, OBRangeSpec(position, position), false, false);
        // Moves past the new characters so they are not searched; empty characters leave it in
        // place, where the next search continues.
        position += length;
    }
}

std::unique_ptr<OBTxeText> OBHeaderMgr::NewPartText(const Part& part, const OBGenericRect<int>& area)
{
    auto copy = std::make_unique<OBTxeText>(*part.mText);
    // A copy edited in a sheet draws its fields, and keeps drawing them once it becomes the part's text.
    copy->SetEmbeddedMsgHandler(std::make_unique<OBEmbeddedHeaderMsgHandler>());
    copy->SetFrame(area);
    return copy;
}

int OBHeaderMgr::PartHeight(Part& part, const OBGenericRect<int>& pageArea)
{
    // The height does not depend on the page number, as each field counts as two fixed characters,
    // so one measurement serves all pages with the same area.
    if (part.mHeight != kUnmeasured && part.mMeasureArea == pageArea)
        return part.mHeight;
    // A copy, because the replacement would destroy the fields of the stored text.
    OBTxeText copy(*part.mText);
    ReplaceFields(copy, [](const OBEmbeddedRef&) { return std::string("XX"); });
    copy.SetFrame(pageArea);
    part.mHeight = LaidOutHeight(copy);
    part.mMeasureArea = pageArea;
    return part.mHeight;
}
