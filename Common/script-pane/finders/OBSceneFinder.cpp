/*
 * Looks a scene number up through the script's scene number manager and shows the paragraph found
 * without its return. Stepping takes the Scene Heading element from the script's own list and
 * leaves the search to the paragraph finder.
 */
#include "Common/script-pane/finders/OBSceneFinder.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-pane/finders/OBParagraphFinder.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"

namespace {

constexpr std::int32_t kSceneFoundPlacement = 1;

} // namespace

void OBSceneFinder::GoToName(const std::string& number, OBTextDisplay& display)
{
    OBSPText* text = ScriptTextOf(display);
    // Paragraphs without a number would match an empty one.
    if (text == nullptr || number.empty())
        return;
    const std::int32_t found =
        text->Data().Data().mSceneNumberMgr.FindParagraphByMark(OBParagraphMarkKind::Number, number);
    // Offset 0 is a valid hit, a numbered first paragraph, so only a negative answer means not
    // found.
    if (found >= 0)
        ShowFound(display, text->ParagraphWithoutReturn(found), kSceneFoundPlacement);
}

void OBSceneFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string&)
{
    OBSPText* text = ScriptTextOf(display);
    if (text == nullptr)
        return;
    if (const OBElement* heading = text->Elements().FindByType(OBElement::kSceneHeading))
        OBParagraphFinder::GoToParagraphOf(*heading, previous, display);
}
