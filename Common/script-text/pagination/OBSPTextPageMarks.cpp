// The continued marks of a script's pages, worked out from where its pages break.
#include "Common/elements/OBElement.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBPageMarks.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"


namespace {

bool IsSpeech(std::int32_t type)
{
    return type == OBElement::kDialogue || type == OBElement::kParenthetical;
}

// Curly quotes straightened and letters in one case, so that "(cont’d)" matches "(CONT'D)".
std::string Comparable(const std::string& text)
{
    std::string comparable = OBStringUtil::StraightenQuotes(text);
    OBStringUtil::ToUpper(comparable);
    return comparable;
}

} // namespace

bool OBSPText::ElementStartsNewPage(std::int32_t offset)
{
    const OBElement* element = FindElementAt(OBRangeSpec(offset));
    return element != nullptr && element->GetParagraphSpec().GetNewPage();
}

OBPageMarks OBSPText::PageMarks(std::int32_t pageIndex)
{
    // Starts with no marks and fills in those that apply. A page that does not exist gets none,
    // and the last page gets only the marks at its top.
    OBPageMarks marks;
    if (!HasPage(pageIndex))
        return marks;
    const OBMoreContinued& settings = MoreContinued();
    const std::int32_t start = GetPageRange(pageIndex).mStart;
    if (settings.GetSceneTopOfNext() != 0)
        SetSceneTopMark(marks, pageIndex, start);
    if (settings.GetTopOfNext() != 0)
        marks.characterContinued = CharacterContinuedMark(start);
    if (!HasPage(pageIndex + 1))
        return marks;
    const std::int32_t next = GetPageRange(pageIndex + 1).mStart;
    // Both sides of the break must be speech. The test for next above 0 keeps the offset before it
    // from going negative.
    if (settings.GetBottomOfPage() != 0 && next > 0 && IsSpeech(ElementTypeAt(OBRangeSpec(next - 1))) &&
        IsSpeech(ElementTypeAt(OBRangeSpec(next))))
        marks.more = settings.DialogueBottom();
    // The scene goes on at the top of the next page just where that page would say it does.
    if (settings.GetSceneBottomOfPage() != 0 && SceneContinuesAt(next))
        marks.sceneBottom = settings.SceneBottom();
    return marks;
}

std::int32_t OBSPText::SceneHeadingAt(std::int32_t offset)
{
    return mData.Data().mSceneNumberMgr.SceneHeadingAt(OBTextPosition(offset));
}

bool OBSPText::SceneContinuesAt(std::int32_t start)
{
    const std::int32_t heading = SceneHeadingAt(start);
    // No mark when no heading comes before, when the page opens with the heading itself, or when
    // its first element asks for a new page anyway.
    return heading >= 0 && heading != start && !ElementStartsNewPage(start);
}

void OBSPText::SetSceneTopMark(OBPageMarks& marks, std::int32_t pageIndex, std::int32_t start)
{
    if (!SceneContinuesAt(start))
        return;
    const std::int32_t heading = SceneHeadingAt(start);
    const OBMoreContinued& settings = MoreContinued();
    marks.sceneTop = settings.SceneTop();
    // Pages since the one holding the heading, which is laid out first if need be. With the
    // heading on page 2, page 3 gives 1 and stays unnumbered, while page 4 gives 2 and adds "
    // (2)".
    const std::int32_t pagesOn = pageIndex - PageIndexAt(heading, true);
    if (settings.GetNumberSceneContinueds() != 0 && pagesOn > 1)
        marks.sceneTop += " (" + std::to_string(pagesOn) + ")";
    marks.sceneNumber = mData.Data().mSceneNumberMgr.GetSceneNumberTextAt(OBTextPosition(heading));
}

std::int32_t OBSPText::SpeechGoingOnAt(std::int32_t start, std::string& name)
{
    if (start <= 0 || !IsSpeech(ElementTypeAt(OBRangeSpec(start))) ||
        !IsSpeech(ElementTypeAt(OBRangeSpec(start - 1))))
        return -1;
    bool crossedAction = false;
    bool crossedHeading = false;
    // Searched from the last character of the page before, where the speech began or went on. The
    // two crossed flags are required by the call and not used here. A negative result means no
    // speaker.
    return FindSpeakerOfParagraph(name, OBTextPosition(start - 1), crossedAction, crossedHeading, false);
}

std::string OBSPText::CharacterContinuedMark(std::int32_t start)
{
    std::string name;
    const std::int32_t speaker = SpeechGoingOnAt(start, name);
    if (speaker < 0)
        return {};
    // The repeated name reads as the cue shows it, not as it was typed.
    if (GetFontDesc(OBRangeSpec(speaker)).HasStyles(OBFontStyle::AllCaps))
        OBStringUtil::ToUpper(name);
    const std::string mark = MoreContinued().ContinuedMarkText();
    // Only the last bracket is compared. "JOHN (CONT'D)" already ends in the mark and is returned
    // as it is, while "JOHN (V.O.)" becomes "JOHN (V.O.) (CONT'D)" when the mark is "(CONT'D)".
    const std::size_t open = name.rfind('(');
    const std::string extension = open == std::string::npos ? std::string() : name.substr(open);
    // Both sides go through Comparable, so the quotes or case used in the settings do not lead to
    // a doubled mark.
    if (!extension.empty() && Comparable(extension) == Comparable(mark))
        return name;
    return name + " " + mark;
}
