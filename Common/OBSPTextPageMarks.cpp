// The continued marks of a script's pages, worked out from where its pages break.
#include "Common/OBElement.h"
#include "Common/OBMoreContinued.h"
#include "Common/OBSPText.h"
#include "Core/Common/OBNestedRangeSpec.h"
#include "Core/Common/OBStringUtil.h"
#include "Core/Common/OBTextPosition.h"

#include <cstdio>

namespace {

// A Character cue does not count as speech, so a page that opens with a new cue gets no continued
// name, and the page before it gets no more mark.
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

std::int32_t OBSPText::ParagraphStartAt(std::int32_t offset)
{
    return GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset))).mStart;
}

// Steps back one paragraph at a time, start - 1 being the last offset of the paragraph before.
// With paragraphs at 0, 12 and 30 and a heading at 12, offset 35 tries 30, and then 29 leads to
// 12. The paragraph holding the offset counts too, which lets callers see that a page opens with a
// heading; -1 means no heading was found.
std::int32_t OBSPText::SceneHeadingBefore(std::int32_t offset)
{
    for (std::int32_t at = offset; at >= 0;) {
        const std::int32_t start = ParagraphStartAt(at);
        if (ElementTypeAt(OBRangeSpec(start)) == OBElement::kSceneHeading)
            return start;
        at = start - 1;
    }
    return -1;
}

bool OBSPText::ElementStartsNewPage(std::int32_t offset)
{
    const OBElement* element = FindElementAt(OBRangeSpec(offset));
    return element != nullptr && element->GetParagraphSpec().GetNewPage();
}

// The top marks depend on where this page starts and the bottom marks on where the next one
// starts, so the last page returns before the bottom marks. An index without a page gives the
// default marks.
OBPageMarks OBSPText::PageMarks(std::int32_t pageIndex)
{
    OBPageMarks marks;
    if (!HasPage(pageIndex))
        return marks;
    const OBMoreContinued& settings = MoreContinued();
    const std::int32_t start = GetPageRange(pageIndex).mStart;
    if (settings.GetSceneTopOfNext() != 0)
        marks.sceneTop = SceneTopMark(pageIndex, start);
    if (settings.GetTopOfNext() != 0)
        marks.characterContinued = CharacterContinuedMark(start);
    if (!HasPage(pageIndex + 1))
        return marks;
    const std::int32_t next = GetPageRange(pageIndex + 1).mStart;
    // Speech must lie on both sides of the break: next - 1 is the last offset before it and next
    // the first after. A break inside one speech paragraph passes as well as one between two.
    if (settings.GetBottomOfPage() != 0 && next > 0 && IsSpeech(ElementTypeAt(OBRangeSpec(next - 1))) &&
        IsSpeech(ElementTypeAt(OBRangeSpec(next))))
        marks.more = settings.DialogueBottom();
    // A next page that opens with a scene heading, or with an element that starts a page by
    // itself, does not carry this scene on.
    if (settings.GetSceneBottomOfPage() != 0 && !ElementStartsNewPage(next) && SceneHeadingBefore(next) != next)
        marks.sceneBottom = settings.SceneBottom();
    return marks;
}

std::string OBSPText::SceneTopMark(std::int32_t pageIndex, std::int32_t start)
{
    const std::int32_t heading = SceneHeadingBefore(start);
    if (heading < 0 || heading == start || ElementStartsNewPage(start))
        return {};
    const OBMoreContinued& settings = MoreContinued();
    std::string mark = settings.SceneTop();
    // Counts pages from the one holding the heading. With the heading on page index 2, index 3
    // gives 1 and a plain mark, while index 4 gives 2 and adds " (2)".
    const std::int32_t pagesOn = pageIndex - PageIndexAt(heading, true);
    if (settings.GetNumberSceneContinueds() != 0 && pagesOn > 1)
        mark += " (" + std::to_string(pagesOn) + ")";
    return mark;
}

std::string OBSPText::CharacterContinuedMark(std::int32_t start)
{
    if (start <= 0 || !IsSpeech(ElementTypeAt(OBRangeSpec(start))) ||
        !IsSpeech(ElementTypeAt(OBRangeSpec(start - 1))))
        return {};
    std::string name;
    bool crossedAction = false;
    bool crossedHeading = false;
    // The final false keeps the cue's extension in the name, since it is compared below. The two
    // crossed flags are required by the call but not used here.
    if (FindSpeakerOfParagraph(name, OBTextPosition(start - 1), crossedAction, crossedHeading, false) < 0)
        return {};
    const std::string mark = MoreContinued().ContinuedMarkText();
    // Just the last bracket is compared. With a mark of (CONT'D), the cue BOB (V.O.) becomes BOB
    // (V.O.) (CONT'D), while BOB (CONT'D) comes back unchanged.
    const std::size_t open = name.rfind('(');
    const std::string extension = open == std::string::npos ? std::string() : name.substr(open);
    if (!extension.empty() && Comparable(extension) == Comparable(mark))
        return name;
    return name + " " + mark;
}
