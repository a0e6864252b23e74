/*
 * Turns the pane's selection into scenes and its display mode into calls on the script text. Scene
 * questions go through ScenesOf, so the old and the new selection are measured by one rule before
 * a change is posted. Moves of a bare caret take a shortcut that reads a few characters and
 * collects no scenes.
 */
#include "Common/script-pane/OBScriptDisplay.h"

#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/editing/OBDisplayPane.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <algorithm>

OBScript::SceneList OBScriptDisplay::GetSelectedScenes()
{
    return ScenesOf(GetSelectionRange());
}

// The range is a copy, so shortening it leaves the caller's alone. With a paragraph mark at 9, the
// selection 0 to 10 becomes 0 to 9 and no longer touches a heading that starts at 10.
OBScript::SceneList OBScriptDisplay::ScenesOf(OBGenericRange<int> range)
{
    // A selection of whole paragraphs does not reach into the scene after it.
    if (EndsWithParagraphMark(range))
        --range.mEnd;
    OBScript::SceneList scenes;
    GetScript().CollectScenes(scenes, OBRangeSpec(range));
    return scenes;
}

bool OBScriptDisplay::EndsWithParagraphMark(const OBGenericRange<int>& range)
{
    // A bare caret never qualifies, even just after a mark: it belongs to the paragraph it stands
    // in.
    return range.mEnd > range.mStart && GetSPText()->CharAt(range.mEnd - 1) == '\r';
}

OBGenericRange<int> OBScriptDisplay::GetCurrentScene()
{
    const OBGenericRange<int> selection = GetSelectionRange();
    std::int32_t anchor = GetSPText()->GetOffset(gSelectionAnchorPosition);
    // An anchor at the end of such a selection already lies in the next paragraph. With the mark
    // at 9 and the end at 10, it steps back to 9.
    if (anchor == selection.mEnd && EndsWithParagraphMark(selection))
        --anchor;
    OBScript& script = GetScript();
    return script.GetScene(script.SceneIndexOfParagraph(anchor)).Range();
}

void OBScriptDisplay::SetDisplayMode(int mode)
{
    OBSmartTypeMgr::Get().Reset();
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return;
    if (mode == kPageMode)
        text->ShowPageView();
    else if (mode == kSpeedMode)
        text->TurnPageLayoutOff();
    else
        text->ShowPageBreaks();
}

int OBScriptDisplay::GetDisplayMode()
{
    const OBSPText* text = GetSPText();
    if (text == nullptr)
        return kPageMode;
    // Asked first, since the page view tells Page from Normal only while page layout is on.
    if (!text->IsPageLayoutOn())
        return kSpeedMode;
    return text->IsPageView() ? kPageMode : kNormalMode;
}

bool OBScriptDisplay::CanUseDisplayMode(int mode)
{
    // The null test must stay ahead of GetScript, which dereferences the text.
    return mode != kSpeedMode || GetSPText() == nullptr || !GetScript().HasLockedPages();
}

bool OBScriptDisplay::SelectedScenesDiffer(const OBGenericRange<int>& previous)
{
    const OBGenericRange<int> current = GetSelectionRange();
    // A key moves the caret within its paragraph: it is in the scene it was in, found without walking back to the
    // heading twice.
    if (CaretsShareParagraph(previous, current))
        return false;
    return ScenesOf(previous) != ScenesOf(current);
}

bool OBScriptDisplay::CaretsShareParagraph(const OBGenericRange<int>& one, const OBGenericRange<int>& other)
{
    constexpr std::int32_t kNearby = 64;
    if (one.mStart != one.mEnd || other.mStart != other.mEnd)
        return false;
    const std::int32_t from = std::min(one.mStart, other.mStart);
    const std::int32_t to = std::max(one.mStart, other.mStart);
    OBSPText& text = *GetSPText();
    // The previous range may date from before an edit and reach past the text's present end.
    // Answering false here costs no more than the full comparison of scenes.
    if (from < 0 || to - from > kNearby || to > text.TextLength())
        return false;
    // Carets at 10 and 13 have characters 10, 11 and 12 between them; the one at 13 follows both
    // and is not read.
    for (std::int32_t offset = from; offset < to; ++offset)
        if (text.CharAt(offset) == '\r')
            return false;
    return true;
}

void OBScriptDisplay::NotifySelectedSceneChange(const OBGenericRange<int>& previous)
{
    if (SelectedScenesDiffer(previous))
        OBNotificationCenter::Instance().Post(kSelectedSceneChanged, &GetDisplayPane());
}
