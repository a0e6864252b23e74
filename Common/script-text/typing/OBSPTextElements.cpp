// Elements, page labels and revision stamps of OBSPText.
#include "Common/script-text/OBSPHeaderDisplayObject.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Elements are paired by paragraph style, not by name, so a renamed element still counts as the
// same one.
bool HasParagraphStyleOf(const std::vector<OBElement>& elements, const OBElement& element)
{
    const OBStyleSheetID id = element.GetParagraphSpec().GetStyleSheetID();
    return std::any_of(elements.begin(), elements.end(), [&](const OBElement& other) {
        return other.GetParagraphSpec().GetStyleSheetID().SameParagraphStyle(id);
    });
}

} // namespace

// Replaces the script's element list. Paragraphs of elements missing from the new list are turned
// into Action first, while the old list is still installed and can resolve their styles; then the
// new list is installed and prepared, and listeners are told last.
void OBSPText::ApplyElementFormats(const OBElementList& elements)
{
    OBTextUpdateGuard guard(*this, 1);
    const std::vector<OBElement> current = Elements().GetElements();
    const OBElement* action = Elements().GetAction();
    // Copied so that the loop below does not depend on a pointer into the element list while
    // SetElement runs.
    const std::optional<OBElement> actionCopy = action != nullptr ? std::optional<OBElement>(*action) : std::nullopt;
    for (const OBElement& removed : current) {
        if (HasParagraphStyleOf(elements.GetElements(), removed))
            continue;
        // Macros that named the removed element lose the name even when there is no Action to
        // convert its paragraphs to.
        RenameElementInMacros(removed.GetName(), "");
        if (!actionCopy)
            continue;
        const OBStyleSheetID id = removed.GetParagraphSpec().GetStyleSheetID();
        // The bound includes the text length, so that an empty last paragraph is visited too.
        for (std::int32_t offset = 0; offset <= OBTxeWrapper::TextLength();) {
            const OBGenericRange<int> paragraph = ParagraphWithoutReturn(offset);
            if (!GetStyleSheetID(OBRangeSpec(paragraph.mStart)).DifferentParagraphStyle(id))
                SetElement(*actionCopy, OBRangeSpec(paragraph.mStart), true);
            // The end is read again after SetElement, and the extra one steps over the return: a
            // paragraph from 0 to 5 is followed by offset 6.
            offset = ParagraphWithoutReturn(paragraph.mStart).mEnd + 1;
        }
    }
    std::vector<OBElement> installed = elements.GetElements();
    for (OBElement& element : installed) {
        // An element new to this script drops the style ID it came with, which belongs to another
        // list; PrepareElement below gives it one of this script.
        if (!HasParagraphStyleOf(current, element))
            element.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
    }
    mScript.SetElements(std::move(installed));
    // Prepared in place, after installing, so that the IDs land in the script's own list and not
    // in a copy.
    for (OBElement& element : Elements().GetElements())
        mScript.PrepareElement(&element);
    OBNotificationCenter::Instance().Post(kElementsChanged, &mScript);
}

// Finds the page for a label the user sees, or -1. With locked pages the label is looked up in the
// page manager; otherwise it has to be a plain number, which is turned into a zero-based index.
std::int32_t OBSPText::PageIndexFromLabel(const std::string& label)
{
    const std::int32_t pages = PageCount(true);
    OBLockedPageMgr& locked = Data().Data().mLockedPageMgr;
    if (locked.HasLockedPages()) {
        const std::int32_t position = locked.PageForLabel(label);
        // The manager answers the nearest page for a label it does not hold; callers look for -1.
        const std::string found = locked.PageLabelAt(position, OBLockedPageText::Layout::LayOutFirst);
        return OBStringUtil::EqualNoCase(found, label) ? PageIndexAt(position, true) : -1;
    }
    int number = 0;
    char suffix[2] = {};
    // A second converted item means that something follows the number, so "12A" is refused while
    // "12" passes.
    if (std::sscanf(label.c_str(), "%d%1s", &number, suffix) < 1 || suffix[0] != '\0')
        return -1;
    // With a page number offset of 2, the label "12" gives index 9. Numbers below the first page's
    // are raised to index 0, those past the last page give -1.
    const std::int32_t index = std::max(number - HeaderMgr().PageNumberOffset() - 1, 0);
    return index < pages ? index : -1;
}

std::unique_ptr<OBHeaderDisplayObject> OBSPText::NewHeaderField(std::int32_t kind)
{
    return std::make_unique<OBSPHeaderDisplayObject>(kind, *this);
}

std::string OBSPText::PageLabel(std::int32_t pageIndex)
{
    OBLockedPageMgr& locked = Data().Data().mLockedPageMgr;
    if (!locked.HasLockedPages())
        return OBMultiPageText::PageLabel(pageIndex);
    // Locked labels belong to text positions, so the page index is first turned into the offset
    // where the page starts.
    return locked.PageLabelAt(GetPageRange(pageIndex).mStart, OBLockedPageText::Layout::LayOutFirst);
}

void OBSPText::CopyMoreContinuedSettings(const OBMoreContinued& settings)
{
    // Starts from the script's present settings, so whatever is not copied below keeps its value.
    // The switches and the mark texts run to different last indexes.
    OBMoreContinued copied = MoreContinued();
    for (std::int32_t index = OBMoreContinued::BottomOfPage; index <= OBMoreContinued::SceneTopOfNext; ++index)
        copied.SetSwitch(index, settings.GetSwitch(index));
    copied.SetNumberSceneContinueds(settings.GetNumberSceneContinueds());
    for (std::int32_t index = OBMoreContinued::BottomOfPage; index <= OBMoreContinued::SceneBottomOfPage; ++index)
        copied.SetMarkText(index, settings.MarkText(index));
    mScript.SetMoreContinued(copied);
}

// Looks for three signs of a revision on the page: a text run stamped with its ID, a recorded
// deletion inside the page, or a locked page whose level is one below the ID. Revisions before the
// last full one are not considered.
bool OBSPText::PageHasRevisions(std::int32_t pageIndex)
{
    const OBRevisionMgr& revisions = Data().Data().mRevisionMgr;
    const OBLockedPageMgr& locked = Data().Data().mLockedPageMgr;
    const OBGenericRange<int> page = GetPageRange(pageIndex);
    const auto count = static_cast<std::int32_t>(revisions.GetRevisions().size());
    const std::int32_t lockedLevel = locked.HasLockedPages() ? locked.RevisionLevelAt(page.mStart) : -1;
    // Without a full revision the index may be negative, and the search then begins at the first
    // revision.
    for (std::int32_t index = std::max(revisions.LastFullRevisionIndex(), 0); index < count; ++index) {
        const std::int32_t id = revisions.RevisionIDAt(index);
        OBStyleRunIterator runs(*this, OBRangeSpec(page));
        for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next()) {
            if (run.StyleClass() == id)
                return true;
        }
        const std::vector<OBDeletionRun>& deletions = DeletionMgr().GetRuns();
        if (std::any_of(deletions.begin(), deletions.end(), [&](const OBDeletionRun& run) {
                // The page range is half open: a deletion exactly at its end counts for the next
                // page.
                return run.GetRevisionID() == id && run.GetOffset() >= page.mStart && run.GetOffset() < page.mEnd;
            }))
            return true;
        if (lockedLevel >= 0 && id == lockedLevel + 1)
            return true;
    }
    return false;
}

std::optional<std::int32_t> OBSPText::RevisionStampOf(const OBRangeSpec& spec)
{
    const OBFontDesc desc = GetFontDesc(spec);
    if (!desc.IsCustomStyleValid())
        return std::nullopt;
    return desc.GetCustomStyle();
}

void OBSPText::SetRevisionStamp(std::int32_t revisionID, const OBRangeSpec& spec)
{
    NotifyWillChange();
    // A range without one valid stamp yields an empty optional, which equals no ID, so such a
    // range is stamped throughout.
    if (RevisionStampOf(spec) == revisionID)
        return;
    SetFontDesc(OBFontDescCustomStyle(revisionID), spec, true);
}

void OBSPText::ClearUnknownRevisionStamps()
{
    const OBRevisionMgr& revisions = Data().Data().mRevisionMgr;
    std::vector<OBGenericRange<int>> unknown;
    {
        // The ranges are gathered first and the iterator is gone before the first stamp is
        // changed, because changing stamps alters the very runs being walked. Offsets stay valid
        // since stamping moves no text.
        OBStyleRunIterator runs(*this, OBRangeSpec(0, OBTxeWrapper::TextLength()));
        for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next()) {
            if (run.StyleClass() != 0 && revisions.IndexOfRevisionID(run.StyleClass()) == -1)
                unknown.push_back(run.Range());
        }
    }
    for (const OBGenericRange<int>& range : unknown)
        SetRevisionStamp(0, OBRangeSpec(range));
}
