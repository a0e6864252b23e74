// The clipboard side of OBTxeText: copies of ranges into scraps, and pastes of scraps with the spaces and paragraph
// marks the copy left behind.
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/clipboard/OBTxeScrapText.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StDrawPreparation.h"

namespace {

// The type under which CopyToClipboard stores a scrap and PasteFromClipboard looks for it; the two
// have to agree.
const OBFourCharCode gScrapType("PAG5");

} // namespace

std::unique_ptr<OBTxeScrapBase> OBTxeText::CopyToScrap(const OBRangeSpec& spec)
{
    std::unique_ptr<OBTxeScrapBase> scrap = NewScrap(OwnScrapKind());
    FillScrap(*scrap, spec);
    return scrap;
}

std::uint32_t OBTxeText::OwnScrapKind() const
{
    return OBTxeScrapBase::kTextKind;
}

// The kind is ignored here, so ReadScrap gets a text scrap whatever kind the block names.
std::unique_ptr<OBTxeScrapBase> OBTxeText::NewScrap(std::uint32_t)
{
    return std::make_unique<OBTxeScrapText>();
}

// The preparation stays alive while the range is copied. The smart-paste state is taken from this
// text, because what surrounded the range is lost once it stands alone in the scrap.
void OBTxeText::FillScrap(OBTxeScrapBase& scrap, const OBRangeSpec& spec)
{
    const StDrawPreparation preparation(DrawPrepMgr());
    scrap.SetText(CopyToNewText(spec));
    scrap.SetSmartPasteState(OBSmartCopyPasteState(*this, spec));
}

// Pads the scrap's own text, not this one, so the offset comes back unchanged. With both
// boundaries set, "cat" pasted at offset 3 of "bigdog" becomes " cat ". At the start or end of
// this text no space is added on that side.
std::int32_t OBTxeText::PreparePaste(OBTxeScrapBase& scrap, std::int32_t offset)
{
    OBTxeText& pasted = *scrap.Text();
    const OBSmartCopyPasteState state = scrap.SmartPasteState();
    const std::int32_t length = OBTxeWrapper::TextLength();
    if (pasted.OBTxeWrapper::TextLength() == 0)
        return offset;
    if (state.WordBoundaryBefore() && offset > 0 && !OBIsWordDelimiterAt(pasted, 0) &&
        !OBIsWordDelimiterAt(*this, offset - 1))
        pasted.InsertText(" ", OBRangeSpec(0), false, false);
    // Measured after the leading space may have gone in: " cat" gives 4, so the last character is
    // looked up at 3 and the trailing space goes in at 4.
    const std::int32_t pastedEnd = pasted.OBTxeWrapper::TextLength();
    if (state.WordBoundaryAfter() && offset < length && !OBIsWordDelimiterAt(pasted, pastedEnd - 1) &&
        !OBIsWordDelimiterAt(*this, offset))
        pasted.InsertText(" ", OBRangeSpec(pastedEnd), false, false);
    return offset;
}

// The replaced range is deleted before PreparePaste runs, because that looks at the characters on
// either side of the offset and must see the neighbours the pasted text will have. The spec is
// resolved once, before the deletion can move what it refers to.
OBGenericRange<int> OBTxeText::ScrapPaste(OBTxeScrapBase& scrap, const OBRangeSpec& spec)
{
    NotifyWillChange();
    const OBTextUpdateGuard guard(*this, 1);
    const OBGenericRange<int> range = RangeOf(spec);
    if (!range.IsEmpty())
        DeleteText(OBRangeSpec(range));
    const std::int32_t offset = PreparePaste(scrap, range.mStart);
    const OBGenericRange<int> pasted = PasteText(*scrap.Text(), OBRangeSpec(offset));
    AfterPaste(scrap, pasted);
    ScrollToRange(1, RangeOf(gSelectionRangeSpec));
    return pasted;
}

// ReadScrap finishes before ScrapPaste starts, so a block that it rejects by throwing leaves the
// range undeleted.
OBGenericRange<int> OBTxeText::ScrapMemoryPaste(OBMemObject& block, const OBRangeSpec& spec)
{
    NotifyWillChange();
    return ScrapPaste(*ReadScrap(block), spec);
}

// Reads the block twice: first into a plain base object to learn the kind, then, rewound to 0,
// into the scrap NewScrap makes for that kind.
std::unique_ptr<OBTxeScrapBase> OBTxeText::ReadScrap(OBMemObject& block)
{
    OBTxeScrapBase kind;
    {
        OBIStream stream(block);
        stream.ReadObject(kind);
    }
    std::unique_ptr<OBTxeScrapBase> scrap = NewScrap(kind.Kind());
    block.SetPosition(0);
    {
        OBIStream stream(block);
        stream.ReadObject(*scrap);
    }
    // PreparePaste dereferences the scrap's text without a test, so a scrap without one has to
    // stop here.
    if (!scrap->Text())
        OBThrowCorruptedFile();
    return scrap;
}

// The scrap is built before the clipboard is cleared, so a copy that throws leaves the old
// contents in place. The plain text goes in beside it for readers that don't know the scrap type.
void OBTxeText::CopyToClipboard(const OBRangeSpec& spec)
{
    const std::unique_ptr<OBTxeScrapBase> scrap = CopyToScrap(spec);
    OBClipboard::Clear();
    OBClipboard::SetObject(gScrapType, *scrap);
    OBClipboard::SetText(GetText(spec, true, true));
}

OBGenericRange<int> OBTxeText::PasteFromClipboard(const OBRangeSpec& spec)
{
    // A clipboard without the type may answer an empty block.
    if (const std::unique_ptr<OBMemObject> block = OBClipboard::GetData(gScrapType); block && block->GetSize() > 0)
        return ScrapMemoryPaste(*block, spec);
    // The length comes from the block's size, so the text needs no terminating zero. With nothing
    // to paste, the text stays as it is and the answer is an empty range at the start of the spec.
    const std::unique_ptr<OBMemObject> plain = OBClipboard::GetData(gOBTextType);
    if (!plain || plain->GetSize() == 0)
        return {RangeOf(spec).mStart, RangeOf(spec).mStart};
    const std::string text(reinterpret_cast<const char*>(plain->GetData()), plain->GetSize());
    return InsertAndNotify(text, spec);
}

bool OBTxeText::CanPasteFromClipboard()
{
    return OBClipboard::HasData(gScrapType) || OBClipboard::HasData(gOBTextType);
}
