/*
 * Moves the selection to the start of a page found by its label. Stepping works out the
 * neighbour's index, turns it into a label and hands that to GoToName, so a step goes through the
 * same checks as a typed label.
 */
#include "Common/script-pane/finders/OBPageFinder.h"

#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr std::int32_t kNoSuchPageString = 375;
constexpr std::int32_t kFoundPlacement = 0;

std::int32_t CurrentPage(OBTxeText& text)
{
    return text.PageIndexAt(text.AnchorOffsetForScroll(), true);
}

} // namespace

void OBPageFinder::GoToName(const std::string& label, OBTextDisplay& display)
{
    OBTxeText* text = display.GetTxeText();
    if (text == nullptr || label == text->PageLabel(CurrentPage(*text)))
        return;
    const std::int32_t page = text->PageIndexFromLabel(label);
    // A label can give the index of a page that does not exist, so both tests come before the
    // page's range is asked for.
    if (page < 0 || !text->HasPage(page)) {
        OBShowAlert(OBOmbrelString(kNoSuchPageString), {}, 0, OBDialogTypeNote);
        return;
    }
    // An empty range puts the caret at the page's start without selecting text.
    const std::int32_t start = text->RangeOf(OBPageRangeSpec(page)).mStart;
    ShowFound(display, {start, start}, kFoundPlacement);
}

void OBPageFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string&)
{
    OBTxeText* text = display.GetTxeText();
    if (text == nullptr)
        return;
    // From page index 4, previous asks for the label of index 3 and next for that of 5.
    const std::int32_t page = CurrentPage(*text) + (previous ? -1 : 1);
    // No page comes before the first, whatever label a page numbering offset would give it.
    GoToName(page < 0 ? std::string() : text->PageLabel(page), display);
}
