// Copy and paste of OBSPText: screenplay scraps, and pasted paragraphs given elements of this script.
#include "Common/script-text/OBSPScrapText.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include <algorithm>

namespace {

constexpr char kSource[] = "Common/OBSPText";

// The range includes the paragraph's return, so its end is the start of the next paragraph; the
// loops below step by it.
OBGenericRange<int> ParagraphWithMark(OBTxeText& text, std::int32_t offset)
{
    return text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset)));
}

} // namespace

std::uint32_t OBSPText::OwnScrapKind() const
{
    return OBTxeScrapBase::kScreenplayKind;
}

std::unique_ptr<OBTxeScrapBase> OBSPText::NewScrap(std::uint32_t kind)
{
    if (kind != OBTxeScrapBase::kScreenplayKind)
        return OBMultiPageText::NewScrap(kind);
    return std::make_unique<OBSPScrapText>();
}

// The base class copies the text, then the screenplay part adds what it needs from the script. A
// scrap of another class cannot carry that part, so it raises an assertion.
void OBSPText::FillScrap(OBTxeScrapBase& scrap, const OBRangeSpec& spec)
{
    OBMultiPageText::FillScrap(scrap, spec);
    auto* screenplayScrap = dynamic_cast<OBSPScrapText*>(&scrap);
    if (screenplayScrap == nullptr)
        throw OBAssert(1952, kSource);
    screenplayScrap->Fill(spec, mScript);
}

// First half of a paste: maps the scrap's styles, stamps its text, makes room at the target and
// returns the offset to paste at. The style map stays filled until AfterPaste has used and cleared
// it.
std::int32_t OBSPText::PreparePaste(OBTxeScrapBase& scrap, std::int32_t offset)
{
    mPastedStyleMap.clear();
    if (auto* screenplayScrap = dynamic_cast<OBSPScrapText*>(&scrap))
        MapPastedStyles(*screenplayScrap);
    OBTxeText& pasted = *scrap.Text();
    MarkPastedRevision(pasted);
    // An empty map means that no style of the scrap was tied to an element; the target paragraph
    // is then left as the base class handles it.
    if (!mPastedStyleMap.empty())
        offset = OpenPasteTarget(scrap, offset);
    offset = OBMultiPageText::PreparePaste(scrap, offset);
    // An empty target paragraph takes the element of the scrap's first paragraph before the text
    // arrives.
    if (!mPastedStyleMap.empty() && ParagraphWithoutReturn(offset).IsEmpty()) {
        if (const OBElement* element = PastedElementFor(pasted.GetStyleSheetID(OBRangeSpec(0)))) {
            const OBElement target = *element;
            SetElement(target, OBRangeSpec(offset), false);
        }
    }
    return offset;
}

// In revision mode the scrap's own text is stamped before it is inserted, so the pasted characters
// arrive already marked with the current revision.
void OBSPText::MarkPastedRevision(OBTxeText& pasted)
{
    OBRevisionMgr& revisions = Data().Data().mRevisionMgr;
    if (!revisions.GetRevisionMode())
        return;
    if (const OBRevisionObject* current = revisions.CurrentRevision())
        pasted.SetFontDesc(OBFontDescCustomStyle(current->GetID()), OBRangeSpec(0, pasted.TextLength()), false);
}

// Pastes a scrap at a given range without PreparePaste: no paragraph is opened at the target, and
// the mapping, stamping and AfterPaste steps are run from here.
OBGenericRange<int> OBSPText::PasteScrapAt(OBSPScrapText& scrap, const OBRangeSpec& spec)
{
    NotifyWillChange();
    const OBTextUpdateGuard guard(*this, 1);
    mPastedStyleMap.clear();
    MapPastedStyles(scrap);
    MarkPastedRevision(*scrap.Text());
    const OBGenericRange<int> pasted = PasteText(*scrap.Text(), spec);
    // A refused paste left the text as it was: nothing may be given elements or runs.
    if (pasted.IsEmpty()) {
        mPastedStyleMap.clear();
        return pasted;
    }
    AfterPaste(scrap, pasted);
    return pasted;
}

// Gives the paste a paragraph of its own where the scrap's options ask for it, and returns where
// to insert. An empty target paragraph needs nothing.
std::int32_t OBSPText::OpenPasteTarget(OBTxeScrapBase& scrap, std::int32_t offset)
{
    if (ParagraphWithoutReturn(offset).IsEmpty())
        return offset;
    if ((scrap.SmartPasteOption2() && scrap.SmartPasteOption3()) || scrap.SmartPasteOption8())
        return OpenParagraphAt(offset, dynamic_cast<OBTxeScrapText*>(&scrap));
    OBTxeText& pasted = *scrap.Text();
    const std::int32_t length = pasted.TextLength();
    if (scrap.SmartPasteOption7() && length >= 2) {
        // The break goes in at the offset, which is returned unchanged, so the paste lands before
        // it. That break stands in for the scrap's last character: a scrap of length 3 loses the
        // range 2 to 3.
        InsertText("\r", OBRangeSpec(offset), false, false);
        pasted.DeleteText(OBRangeSpec(length - 1, length));
        // The mark is gone from the scrap: a second paste of it must not take another character.
        scrap.ClearSmartPasteOption7();
    }
    return offset;
}

// Fills the map from the scrap's paragraph styles to this script's. Elements are paired by name,
// ignoring case; one without a partner is added to the script. The addition can move the element
// list in memory, so no pointer into it may be kept across this call.
void OBSPText::MapPastedStyles(OBSPScrapText& scrap)
{
    OBTxeText& pasted = *scrap.Text();
    const std::int32_t length = pasted.TextLength();
    for (std::int32_t position = 0; position <= length;) {
        const OBGenericRange<int> paragraph = ParagraphWithMark(pasted, position);
        const OBStyleSheetID style = pasted.GetStyleSheetID(OBRangeSpec(paragraph.mStart));
        const OBElement* element = scrap.Elements().FindByStyleSheetID(style);
        // A style met again in a later paragraph keeps its first mapping, so an element is not
        // added twice.
        if (mPastedStyleMap.count(style.GetParagraphStyleID()) == 0 && element != nullptr) {
            std::vector<OBElement>& own = Elements().GetElements();
            const auto same = std::find_if(own.begin(), own.end(), [&](const OBElement& candidate) {
                return OBStringUtil::EqualNoCase(candidate.GetName(), element->GetName());
            });
            if (same != own.end()) {
                mPastedStyleMap[style.GetParagraphStyleID()] = same->GetParagraphSpec().GetStyleSheetID();
            } else {
                OBElement added = *element;
                // The scrap's style ID means nothing here. It is cleared so that PrepareElement
                // assigns one of this script, which the map then records.
                added.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
                mScript.PrepareElement(&added);
                own.push_back(added);
                mPastedStyleMap[style.GetParagraphStyleID()] = added.GetParagraphSpec().GetStyleSheetID();
            }
        }
        // A range that does not advance ends the loop, as at an empty last paragraph.
        if (paragraph.mEnd <= position)
            break;
        position = paragraph.mEnd;
    }
}

const OBElement* OBSPText::PastedElementFor(const OBStyleSheetID& style)
{
    // Text without a style takes the General element. The result can still be null when the list
    // lacks the element fallen back on, so callers test it.
    if (style.IsNull())
        return Elements().GetGeneral();
    const auto mapped = mPastedStyleMap.find(style.GetParagraphStyleID());
    const OBElement* element =
        Elements().FindByStyleSheetID(mapped != mPastedStyleMap.end() ? mapped->second : style);
    // A style the paste could not map, as clipboard data from elsewhere may bring, becomes Action.
    return element != nullptr ? element : Elements().GetAction();
}

// Walks the scrap and the pasted text side by side and gives each text paragraph the element of
// its scrap paragraph. With a paste at 100 and a first scrap paragraph from 0 to 12, the next pair
// is 12 and 112, so setting an element must not change the number of characters.
void OBSPText::AfterPaste(OBTxeScrapBase& scrap, const OBGenericRange<int>& range)
{
    OBMultiPageText::AfterPaste(scrap, range);
    OBTxeText& pasted = *scrap.Text();
    const std::int32_t length = pasted.TextLength();
    std::int32_t textPosition = range.mStart;
    for (std::int32_t scrapPosition = 0; scrapPosition < length - 1;) {
        const OBGenericRange<int> scrapParagraph = ParagraphWithMark(pasted, scrapPosition);
        const OBGenericRange<int> paragraph = ParagraphWithoutReturn(textPosition);
        // A paragraph that starts before the pasted range or runs on well past it was there
        // already. It takes the style found at the start of the range and not the scrap's, so
        // words pasted into a sentence do not change its element.
        const bool inside = paragraph.mStart >= range.mStart && paragraph.mEnd <= range.mEnd + 1;
        const OBStyleSheetID style = inside ? pasted.GetStyleSheetID(OBRangeSpec(scrapParagraph.mStart))
                                            : GetStyleSheetID(OBRangeSpec(range.mStart));
        if (const OBElement* element = PastedElementFor(style)) {
            const OBElement target = *element;
            // The pasted characters stay as they were copied, parentheses included.
            SetElement(target, OBRangeSpec(paragraph.mStart), true);
        }
        const std::int32_t step = scrapParagraph.mEnd - scrapParagraph.mStart;
        if (step <= 0)
            break;
        scrapPosition += step;
        textPosition += step;
    }
    mPastedStyleMap.clear();
    if (const auto* screenplayScrap = dynamic_cast<const OBSPScrapText*>(&scrap)) {
        // The scrap's runs count from its own start: one at 4 pasted at 100 goes to 104.
        for (const OBSPParagraphRun& run : screenplayScrap->ScrapExtras())
            ParagraphDataMgr().SetRunAt(run, range.mStart + run.GetRange().mStart);
    }
}
