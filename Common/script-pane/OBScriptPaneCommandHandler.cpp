/*
 * Handles the bookmark commands and the selecting of the current scene. Bookmarks are paragraph
 * marks kept by the scene number manager, and the searches walk them by text offset, with a
 * negative offset for none. Going to a bookmark or a scene selects its whole range and reveals it,
 * or beeps when there is none. Inserting asks for a name, proposing one drawn from the selection
 * or its paragraph.
 */
#include "Common/script-pane/OBScriptPaneCommandHandler.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/questions/OBUserLiason.h"

namespace {

constexpr std::int32_t kBookmarkTitleString = 373;
constexpr std::int32_t kBookmarkPromptString = 374;
constexpr std::int32_t kInsertItemValue = 1;
constexpr std::int32_t kFirstBookmarkValue = 3;
// Where the scene range starts when no scene holds the selection.
constexpr std::int32_t kNoScene = 0x7FFFFFFF;
constexpr std::size_t kLongestName = 28;
// A blank before this index would leave too little of the name.
constexpr std::size_t kShortestCut = 15;
// A full stop at or before it ends an abbreviation such as "INT.", not a sentence.
constexpr std::size_t kShortestSentence = 3;
constexpr char kBlanks[] = "\t\r ";

void Beep()
{
    OBUserLiason::Get().Beep(1);
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks alone has no first character to cut from; substr would throw for npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only the first stop is considered. "He waits. Then" has it at 8 and gives "He waits."; "INT.
// HOUSE. DAY" has it at 3 and comes back whole.
std::string FirstSentence(const std::string& text)
{
    const std::size_t stop = text.find_first_of(".?!");
    return stop != std::string::npos && stop > kShortestSentence ? text.substr(0, stop + 1) : text;
}

std::string Shortened(std::string name)
{
    if (name.size() <= kLongestName)
        return name;
    name.resize(kLongestName);
    const std::size_t blank = name.find_last_of(kBlanks);
    // A cut name whose last blank is at 22 keeps 22 characters; with the last blank at 10 it keeps
    // all 28, even within a word. The three dots come on top of that.
    if (blank != std::string::npos && blank > kShortestCut)
        name.resize(blank);
    return name + "...";
}

} // namespace

// Null without a display, without a text, or for a text that is no screenplay. The Find methods
// use the result unchecked, so their callers must test it first.
OBSPText* OBScriptPaneCommandHandler::Text() const
{
    return mDisplay != nullptr ? dynamic_cast<OBSPText*>(mDisplay->GetTxeText()) : nullptr;
}

bool OBScriptPaneCommandHandler::ObeyCommand(std::int32_t command)
{
    switch (command) {
    case kCmdInsertBookmark: InsertBookmark(); return true;
    case kCmdNextBookmark: GoToBookmark(true, kRelativeToSelection); return true;
    case kCmdPreviousBookmark: GoToBookmark(false, kRelativeToSelection); return true;
    case kCmdSelectCurrentScene: SelectCurrentScene(); return true;
    // False tells the caller that the command was not dealt with here.
    default: return false;
    }
}

void OBScriptPaneCommandHandler::GoToBookmarkItem(std::int32_t value)
{
    if (value == kInsertItemValue)
        InsertBookmark();
    else
        GoToBookmark(true, value - kFirstBookmarkValue);
}

std::int32_t OBScriptPaneCommandHandler::FindBookmark(std::int32_t offset, bool forward) const
{
    return Text()
        ->Data()
        .Data()
        .mSceneNumberMgr
        .FindMarkedParagraph(OBParagraphMarkKind::Bookmark, OBTextPosition(offset),
                             forward ? OBSearchDirection::Forward : OBSearchDirection::Backward, nullptr)
        .mPosition;
}

// A search can answer with the very place it starts from, which would keep the command on the same
// bookmark. With a marked paragraph from 40 to 60 and the selection at 40, the next search starts
// at 60 and the previous one at 39.
std::int32_t OBScriptPaneCommandHandler::FindBookmarkRelative(bool forward, std::int32_t selectionStart) const
{
    const std::int32_t found = FindBookmark(selectionStart, forward);
    if (found != selectionStart)
        return found;
    // The selection starts at a bookmark: move past its paragraph.
    const OBGenericRange<int> paragraph = Text()->ParagraphRangeAt(selectionStart);
    if (forward)
        return FindBookmark(paragraph.mEnd, true);
    // Nothing lies before the first paragraph, and its start less one would be no valid offset.
    return paragraph.mStart == 0 ? -1 : FindBookmark(paragraph.mStart - 1, false);
}

std::int32_t OBScriptPaneCommandHandler::FindBookmarkCounted(std::int32_t index) const
{
    std::int32_t found = FindBookmark(0, true);
    // Each round resumes at the end of the paragraph just found, so no bookmark counts twice.
    // Index 2 takes two further searches; an index past the last bookmark ends with the negative
    // offset.
    for (std::int32_t counted = 0; found >= 0 && counted != index; ++counted)
        found = FindBookmark(Text()->ParagraphRangeAt(found).mEnd, true);
    return found;
}

void OBScriptPaneCommandHandler::GoToBookmark(bool forward, std::int32_t index)
{
    OBSPText* text = Text();
    if (text == nullptr)
        return;
    const std::int32_t found = index == kRelativeToSelection
                                   ? FindBookmarkRelative(forward, text->RangeOf(gSelectionRangeSpec).mStart)
                                   : FindBookmarkCounted(index);
    if (found < 0) {
        Beep();
        return;
    }
    mDisplay->SetSelection(OBRangeSpec(text->ParagraphRangeAt(found)), 1);
    mDisplay->SelectAndReveal(0, gSelectionRangeSpec);
}

void OBScriptPaneCommandHandler::SelectCurrentScene()
{
    OBSPText* text = Text();
    if (text == nullptr)
        return;
    OBScript& script = text->Script();
    // The scene index and range read below come from this list, so it is brought up to date first.
    script.UpdateSceneListNow();
    const std::int32_t start = text->RangeOf(gSelectionRangeSpec).mStart;
    const OBGenericRange<int> scene = script.GetScene(script.SceneIndexOfParagraph(start)).Range();
    if (scene.mStart == kNoScene) {
        Beep();
        return;
    }
    mDisplay->SetSelection(OBRangeSpec(scene), 1);
    mDisplay->SelectAndReveal(0, gSelectionRangeSpec);
}

std::string OBScriptPaneCommandHandler::DefaultBookmarkName()
{
    OBSPText* text = Text();
    if (text == nullptr)
        return {};
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    const OBGenericRange<int> paragraph = text->ParagraphWithoutReturn(selection.mStart);
    // The selection serves as the name only within one paragraph and without its return. If the
    // paragraph's text runs from 100 to 120, a selection of 100 to 120 is used, while 100 to 121
    // falls back to the first sentence.
    if (selection.mEnd > selection.mStart && selection.mEnd <= paragraph.mEnd)
        return Shortened(text->GetText(OBRangeSpec(selection), false, false));
    // Trimming comes first because FirstSentence goes by the stop's index: two leading blanks
    // would move the stop of "INT. HOUSE" from 3 to 5 and cut the name to "INT.".
    return Shortened(FirstSentence(Trimmed(text->GetText(OBRangeSpec(paragraph), false, false))));
}

void OBScriptPaneCommandHandler::InsertBookmark()
{
    OBSPText* text = Text();
    if (text == nullptr)
        return;
    const OBAskTextResult answer = OBAskForText(OBOmbrelString(kBookmarkPromptString),
                                                OBOmbrelString(kBookmarkTitleString),
                                                DefaultBookmarkName(), "OK", Filter());
    // Leaving here sets no mark and posts no change, so a cancelled question does not mark the
    // document modified.
    if (answer.IsCancelled())
        return;
    // The mark goes where the selection starts, whatever name was typed.
    text->Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Bookmark, answer.mText,
                                                         OBTextPosition(text->RangeOf(gSelectionRangeSpec).mStart));
    OBNotificationCenter::Instance().Post(kDocModified, static_cast<OBTextInterface*>(text));
}
