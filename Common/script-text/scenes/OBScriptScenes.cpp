// The script's scene list, its scene edits and its part in undo and notifications.
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBAutoContinuedsProcessor.h"
#include "Core/Common/text-services/OBTextInterface.h"

#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/scenes/OBSceneColors.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Common/script-text/scenes/OBScenePropertyUndoObject.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Common/script-text/scenes/OBSceneRangeSpec.h"
#include "Common/script-text/OBScriptCmdHandler.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/paragraphs/OBTxeParagraphSheets.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr char kSource[] = "Common/OBScriptScenes";

// The names of no colour and the seven scene colours, consecutive in the program's strings.
constexpr std::int32_t kFirstSceneColorName = 150;

using SceneText = std::string (OBParagraphRef::*)() const;

// One undo step of the action around the change, when the scene's text differs.
template <class Change>
bool EditSceneText(OBScript& script, std::int32_t action, const OBParagraphRef& scene, const std::string& text,
                   SceneText current, Change change)
{
    if ((scene.*current)() == text)
        return false;
    const StUndoGroup group(script, action);
    // The group must be open first, since CaptureSceneProperties looks for its entry, and the
    // capture must come before the change, or the entry would remember the new value.
    script.CaptureSceneProperties(action, {scene});
    change();
    return true;
}

} // namespace

void OBScript::StartObserving()
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    const OBTextInterface* text = mText.get();
    center.AddObserver(this, kTextChanged, text);
    center.AddObserver(this, kSceneNumbersChanged, text);
    center.AddObserver(this, kCharacterContinuedChanged, text);
    center.AddObserver(this, kBuildSceneListAtIdle, this);
}

// Text changes only raise the flags and defer the work; the deferred notification, sent by the
// script to itself, then does the rebuild. Until then the list may be behind the text.
void OBScript::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    const OBTextInterface* text = mText.get();
    if (notification.GetSender() == text &&
        (name == kTextChanged || name == kSceneNumbersChanged || name == kCharacterContinuedChanged)) {
        // A burst of typing rebuilds once, when the writer pauses.
        mSceneListOutOfDate = true;
        mSceneListRebuildDue = true;
        OBNotificationCenter::Instance().PostDeferred(kBuildSceneListAtIdle, this);
    } else if (notification.GetSender() == this && name == kBuildSceneListAtIdle) {
        RebuildSceneList();
    }
}

std::unique_ptr<OBUndoObject> OBScript::MakeUndoGroup(std::int32_t action)
{
    // Actions 1013 to 1016 get a scene property entry; for all others the factory gives null and
    // the text makes the entry.
    if (std::unique_ptr<OBUndoObject> entry = MakeScenePropertyUndoObject(action, *this))
        return entry;
    return mText->MakeUndoGroup(action);
}

void OBScript::CaptureSceneProperties(std::int32_t action, const SceneList& scenes)
{
    OBUndoMgr* manager = GetUndoMgr();
    // Without an undo manager, an open group or an entry of this class nothing is captured, and
    // the edit still goes ahead.
    if (auto* entry = dynamic_cast<OBScenePropertyUndoObject*>(manager != nullptr ? manager->OpenGroup() : nullptr))
        entry->Capture(action, scenes);
}

bool OBScript::EditSceneTitle(const OBParagraphRef& scene, const std::string& title)
{
    return EditSceneText(*this, OBScenePropertyUndoObject::kTitleAction, scene, title, &OBParagraphRef::SceneTitle,
                         [&] { OBParagraphRef(scene).SetSceneTitle(title); });
}

bool OBScript::EditSceneSummary(const OBParagraphRef& scene, const std::string& summary)
{
    return EditSceneText(*this, OBScenePropertyUndoObject::kSummaryAction, scene, summary,
                         &OBParagraphRef::SceneSummary, [&] { OBParagraphRef(scene).SetSceneSummary(summary); });
}

bool OBScript::EditSceneNumber(const OBParagraphRef& scene, const std::string& number)
{
    // A heading typed a moment ago may be newer than the list, where the step looks its scene up.
    UpdateSceneListNow();
    return EditSceneText(*this, OBScenePropertyUndoObject::kSceneNumberAction, scene, number,
                         &OBParagraphRef::SceneNumberText, [&] {
                             mText->Data().Data().mSceneNumberMgr.ChangeSceneNumberAt(
                                 number, OBTextPosition(scene.Offset()));
                         });
}

void OBScript::InitSceneColors()
{
    std::vector<OBNamedColor>& colors = mText->Data().Data().mNamedColors;
    colors.clear();
    std::int32_t name = kFirstSceneColorName;
    for (const OBColor& color : kSceneColors)
        colors.emplace_back(OBOmbrelString(name++), color);
}

void OBScript::SceneListChanged()
{
    // Raising the flag first forces the rebuild; UpdateSceneListNow alone does not rebuild a list
    // held to be current.
    mSceneListOutOfDate = true;
    UpdateSceneListNow();
}

void OBScript::UpdateSceneListNow()
{
    RebuildSceneList();
    mSceneListRebuildDue = false;
    OBNotificationCenter::Instance().CancelDeferred(kBuildSceneListAtIdle, this);
}

void OBScript::RebuildSceneList()
{
    mSceneListRebuildDue = false;
    if (!mSceneListOutOfDate)
        return;
    // Three new lists are built aside and swapped in together, so that one index names the same
    // scene in mScenes, mSceneRanges and mHeadingRanges.
    SceneList scenes;
    std::vector<OBGenericRange<int>> ranges;
    std::vector<OBGenericRange<int>> headings;
    CollectAllScenes(scenes, ranges, headings);
    mScenes.swap(scenes);
    mSceneRanges.swap(ranges);
    mHeadingRanges.swap(headings);
    // Before the post, so that an observer's edit marks the new list out of date again.
    mSceneListOutOfDate = false;
    OBNotificationCenter::Instance().Post(kScriptChanged, this);
}

void OBScript::CollectScenes(SceneList& scenes, const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = mText->GetRange(spec);
    const std::int32_t documentEnd = mText->GetRange(OBDocumentRangeSpec()).mEnd;
    const std::int32_t limit = std::min(range.mEnd, documentEnd);
    const std::int32_t first = std::min(range.mStart, documentEnd);
    scenes.clear();
    // With headings at 40, 90 and 130, a range 50-120 gives the scenes at 40 and 90: the first
    // walk goes back to 40 and ends at 90, the second reaches the limit. A range 50-90 gives only
    // the scene at 40.
    for (std::int32_t position = first;;) {
        // A scene is walked only as far as the range.
        const OBGenericRange<int> scene = OBSceneRangeSpec::SceneUpTo(*mText, position, limit);
        if (GetElementTypeOfParagraph(OBTextPosition(scene.mStart)) == OBElement::kSceneHeading)
            scenes.emplace_back(mText.get(), scene.mStart);
        // An end not past the position would repeat the same scene for ever.
        if (scene.mEnd < first || scene.mEnd >= limit || scene.mEnd <= position)
            break;
        position = scene.mEnd;
    }
    // The loop stops at the limit and so misses an empty heading after the last mark. A caret,
    // where first equals limit, is left out because the loop has already looked at its paragraph.
    if (first < limit && limit == documentEnd && EndsInEmptyHeading(documentEnd))
        scenes.emplace_back(mText.get(), documentEnd);
}

// A scene runs from its heading to the next heading's start, or to the end of the paragraph that reaches the text's
// end; what comes before the first heading is no scene.
void OBScript::CollectAllScenes(SceneList& scenes, std::vector<OBGenericRange<int>>& ranges,
                                std::vector<OBGenericRange<int>>& headings)
{
    const auto add = [&](const OBGenericRange<int>& scene) {
        scenes.emplace_back(mText.get(), scene.mStart);
        ranges.push_back(scene);
    };
    headings.clear();
    const std::int32_t documentEnd = mText->GetRange(OBDocumentRangeSpec()).mEnd;
    scenes.clear();
    ranges.clear();
    // A scene's end is known only when the next heading turns up, so the heading waits here:
    // headings at 0 and 40 in a text of 90 give 0-40 and 40-90.
    std::optional<std::int32_t> heading;
    // The paragraphs of a few elements alternate: whether a style sheet is a heading's is looked up once for each.
    std::vector<std::pair<std::int32_t, bool>> headingSheets;
    const auto isHeadingSheet = [&](std::int32_t id) {
        const auto known = std::find_if(headingSheets.begin(), headingSheets.end(),
                                        [id](const std::pair<std::int32_t, bool>& sheet) { return sheet.first == id; });
        if (known != headingSheets.end())
            return known->second;
        const OBStyleSheetID sheet(0, id, true);
        const bool heading = OBElement::GetTypeCode(mElements.FindByStyleSheetID(sheet)) == OBElement::kSceneHeading;
        headingSheets.emplace_back(id, heading);
        return heading;
    };
    const OBTxeParagraphSheets headingParagraphs(*mText, isHeadingSheet);
    for (const OBTxeParagraphSheets::Paragraph& paragraph : headingParagraphs.Paragraphs()) {
        const OBGenericRange<int>& range = paragraph.range;
        // The empty paragraph after the last mark belongs to no scene before it.
        if (range.mStart >= documentEnd && documentEnd > 0)
            break;
        if (heading)
            add({*heading, range.mStart});
        heading = range.mStart;
        // The heading range leaves out the paragraph mark, 40-52 becoming 40-51; the last
        // paragraph may have none, and an empty one has no character to look at.
        const bool marked = range.mEnd > range.mStart && mText->CharAt(range.mEnd - 1) == '\r';
        headings.push_back({range.mStart, marked ? range.mEnd - 1 : range.mEnd});
    }
    // The last scene runs to the end of the paragraph that reaches the text's end.
    if (heading)
        add({*heading, documentEnd});
    // The loop has left this heading out. In an empty text, with documentEnd 0, the loop has taken
    // the heading itself, and there is no character before it to read.
    if (0 < documentEnd && EndsInEmptyHeading(documentEnd)) {
        add({documentEnd, documentEnd});
        headings.push_back({documentEnd, documentEnd});
    }
}

bool OBScript::EndsInEmptyHeading(std::int32_t documentEnd)
{
    return mText->CharAt(documentEnd - 1) == '\r' &&
           GetElementTypeOfParagraph(OBTextPosition(documentEnd)) == OBElement::kSceneHeading;
}

OBParagraphRef OBScript::GetScene(std::int32_t index) const
{
    // An index out of range gives an empty reference, on which SceneRefs relies when an undo entry
    // names a scene past the list's end.
    if (index < 0 || index >= GetSceneCount())
        return {};
    return mScenes[static_cast<std::size_t>(index)];
}

std::optional<OBGenericRange<int>> OBScript::HeadingRange(std::int32_t index) const
{
    // Stored offsets may be wrong once the text has changed, so nothing is answered until the
    // rebuild.
    if (mSceneListOutOfDate || mHeadingRanges.size() != mScenes.size() || index < 0 || index >= GetSceneCount())
        return std::nullopt;
    return mHeadingRanges[static_cast<std::size_t>(index)];
}

std::int32_t OBScript::GetSceneStart(std::int32_t index) const
{
    if (index < 0 || index >= GetSceneCount())
        return -1;
    return GetScene(index).Range().mStart;
}

std::int32_t OBScript::FindScene(const OBParagraphRef& scene) const
{
    // A scene not found gives the scene count, an index one past the last; the undo capture and
    // DeleteScenes allow for it.
    return static_cast<std::int32_t>(std::find(mScenes.begin(), mScenes.end(), scene) - mScenes.begin());
}

std::int32_t OBScript::SceneIndexOfParagraph(std::int32_t offset)
{
    const std::int32_t count = GetSceneCount();
    // Ranges exclude their end, so the text's end is given to the last scene here: with scenes
    // 10-40 and 40-90, offset 90 gives 1, while offset 5, before the first heading, gives 2, the
    // count.
    if (count > 0 && offset == mText->GetRange(OBDocumentRangeSpec()).mEnd)
        return count - 1;
    if (offset == 0 && mText->TextLength() == 0)
        return count - 1;
    const std::int32_t found = FindSceneContaining(0, count, offset);
    if (found < count)
        return found;
    // The halving search needs ranges in ascending order; this scan does not, and it runs only
    // when that search finds nothing.
    for (std::int32_t index = 0; index < count; ++index) {
        const OBGenericRange<int> scene = SceneRange(index);
        if (scene.mStart <= offset && offset < scene.mEnd)
            return index;
    }
    return count;
}

std::int32_t OBScript::FindSceneContaining(std::int32_t first, std::int32_t last, std::int32_t offset)
{
    // Searches from first up to but not including last, and answers last for no match.
    const std::int32_t middle = first + (last - first) / 2;
    if (middle == last)
        return last;
    const OBGenericRange<int> scene = SceneRange(middle);
    if (scene.mStart <= offset && offset < scene.mEnd)
        return middle;
    if (middle == first)
        return last;
    if (scene.mEnd <= offset)
        return FindSceneContaining(middle, last, offset);
    // The left half reports failure as its own last, which is middle, and that is turned into this
    // call's last. For scenes 10-40 and 40-90 and offset 5, the inner call gives 1 and this one 2;
    // passing on the 1 would name the second scene.
    const std::int32_t found = FindSceneContaining(first, middle, offset);
    return found != middle ? found : last;
}

// Resolving a scene's range walks its paragraphs; the list's own are kept for lookups by offset.
OBGenericRange<int> OBScript::SceneRange(std::int32_t index)
{
    // The stored ranges hold only for a current list, and there the index must be valid, as it is
    // not checked.
    if (mSceneListOutOfDate)
        return GetScene(index).Range();
    return mSceneRanges[static_cast<std::size_t>(index)];
}

std::int32_t OBScript::SceneIndexAtSelection()
{
    return SceneIndexOfParagraph(mText->GetRange(OBSelectionRangeSpec()).mStart);
}

void OBScript::SetElementTypeOfRange(std::int32_t type, const OBRangeSpec& spec, bool skipParentheses)
{
    if (const OBElement* element = mElements.FindByType(type))
        SetElementOfRange(*element, spec, skipParentheses);
}

void OBScript::AddSceneAtEnd()
{
    const std::int32_t count = GetSceneCount();
    const std::int32_t at = count > 0 ? GetScene(count - 1).Range().mEnd : mText->GetRange(OBDocumentRangeSpec()).mEnd;
    mText->InsertText("\r", OBRangeSpec(at), true, false);
    // With the text's end at 90 the mark goes to 90 and the new empty paragraph starts at 91,
    // where the selection must be for the heading element to reach it.
    mText->SetSelection(OBRangeSpec(at + 1), 0);
    SetElementTypeOfRange(OBElement::kSceneHeading, OBSelectionRangeSpec(), false);
    SceneListChanged();
}

void OBScript::InsertSceneBefore(std::int32_t index)
{
    CheckSceneIndex(index);
    const OBParagraphRef scene = GetScene(index);
    const OBGenericRange<int> range = scene.Range();
    // An empty heading ending the text is pushed on by the new mark, and its run with it.
    if (range.mEnd <= range.mStart) {
        if (OBSPParagraphRun* run = scene.FindRun())
            run->SetRange({run->GetRange().mStart + 1, run->GetRange().mEnd + 1});
    }
    // The mark becomes an empty paragraph at the old start and pushes the scene on by one: with a
    // heading at 40, the new one is at 40 and the old one at 41.
    mText->InsertText("\r", OBRangeSpec(range.mStart), true, false);
    SetElementTypeOfRange(OBElement::kSceneHeading, OBRangeSpec(range.mStart), false);
    SceneListChanged();
}

void OBScript::DeleteScene(std::int32_t index)
{
    CheckSceneIndex(index);
    {
        OBTextUpdateGuard guard(*mText, 0);
        const OBGenericRange<int> range = GetScene(index).Range();
        mDeletionMgr.RemoveRunsInRange(-1, range);
        if (index == GetSceneCount() - 1)
            DeleteLastScene(index, range);
        else
            mText->DeleteText(OBRangeSpec(range));
    }
    SceneListChanged();
}

// The mark ending the text before the scene goes too, so that the text does not end in an empty paragraph; the
// scene before keeps its properties.
void OBScript::DeleteLastScene(std::int32_t index, OBGenericRange<int> range)
{
    // A copy, not a pointer, because the deletion takes the previous scene's last mark, which is
    // the heading's own mark when that scene has nothing else.
    std::optional<OBSPParagraphRun> previous;
    if (index > 0) {
        if (const OBSPParagraphRun* run = GetScene(index - 1).FindRun())
            previous = *run;
    }
    // A last scene 40-90 is deleted as 39-90; a scene starting at 0 has no mark before it.
    if (range.mStart > 0)
        --range.mStart;
    mText->DeleteText(OBRangeSpec(range));
    // The list is not rebuilt yet, and the scene before lies ahead of the deleted range, so its
    // index and offset still hold.
    if (previous)
        GetScene(index - 1).SetRunInfo(*previous);
}

void OBScript::DeleteScenes(const SceneList& scenes)
{
    // The set drops duplicates and sorts, and going from the back keeps the remaining indices
    // right although DeleteScene rebuilds the list each time: of 1 and 3, 3 goes first and 1 still
    // names the same scene.
    std::set<std::int32_t> indices;
    for (const OBParagraphRef& scene : scenes)
        indices.insert(FindScene(scene));
    // Scenes no longer in the list are gone already.
    indices.erase(GetSceneCount());
    for (auto index = indices.rbegin(); index != indices.rend(); ++index)
        DeleteScene(*index);
}

void OBScript::CheckSceneIndex(std::int32_t index) const
{
    OB_ASSERT(index >= 0 && index < GetSceneCount(), kSource);
}

float OBScript::TextAreaHeightRatio(const OBGenericRange<int>& range, OBSPText& text)
{
    // The height of the range as a share of one page's text height: half a page gives 0.5 and two
    // pages give 2.
    return static_cast<float>(TextHeightOfRange(range, text)) / static_cast<float>(PageTextHeight(text));
}

void OBScript::InsertScenes(OBSceneCopyScrap& scrap, std::int32_t index)
{
    // Typing since the last rebuild would put the scenes inside a paragraph.
    UpdateSceneListNow();
    scrap.InsertInto(*this, index);
    SceneListChanged();
}

// This and the three methods below hand over to a command handler made for the single call.
void OBScript::CopyScenes(const SceneList& scenes)
{
    OBScriptCmdHandler(*this).CopyScenes(scenes);
}

void OBScript::CutScenes(const SceneList& scenes)
{
    OBScriptCmdHandler(*this).CutScenes(scenes);
}

void OBScript::ClearScenes(const SceneList& scenes)
{
    OBScriptCmdHandler(*this).ClearScenes(scenes);
}

void OBScript::PasteScenes(std::int32_t index)
{
    OBScriptCmdHandler(*this).PasteScenes(index);
}
