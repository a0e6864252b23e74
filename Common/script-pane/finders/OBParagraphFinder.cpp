/*
 * Finds paragraphs by element or by typed text. The element route turns the display name into an
 * element, searches for its style sheet from the selection start and shows the paragraph, while
 * the text route points a find engine at a display's text interface and lets it search. The engine
 * stays with the finder and gets its target anew for each search.
 */
#include "Common/script-pane/finders/OBParagraphFinder.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "TxeText/Common/text/OBTxeFindReplace.h"

namespace {

constexpr std::int32_t kParagraphFoundPlacement = 1;

} // namespace

// Lets the generic find engine search a text chosen from outside. The target is a plain pointer
// that is not owned, and it is null until SetTarget is called, so that call comes before a search.
class OBParagraphFinder::Engine : public OBTxeFindReplace {
public:
    OBTextInterface* GetTarget() override { return mTarget; }
    void SetTarget(OBTextInterface* target) { mTarget = target; }

private:
    OBTextInterface* mTarget = nullptr;
};

OBParagraphFinder::OBParagraphFinder() : mFindReplace(std::make_unique<Engine>()) {}

// Defined here because deleting the engine needs its full type, which the header only declares.
OBParagraphFinder::~OBParagraphFinder() = default;

void OBParagraphFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& elementName)
{
    OBSPText* text = ScriptTextOf(display);
    if (text == nullptr)
        return;
    if (const OBElement* element = text->Elements().FindByDisplayName(elementName))
        GoToParagraphOf(*element, previous, display);
}

// Needs a display that has a text; GoToNextOrPrevious has checked this, a direct caller must do so
// itself.
void OBParagraphFinder::GoToParagraphOf(const OBElement& element, bool previous, OBTextDisplay& display)
{
    OBTxeText& text = *display.GetTxeText();
    const OBStyleSheetID styleSheet = element.GetParagraphSpec().GetStyleSheetID();
    const OBTextPosition start(text.RangeOf(gSelectionRangeSpec).mStart);
    // A run of paragraphs of one element is searched paragraph by paragraph.
    const std::int32_t found = previous ? text.FindPreviousParagraphWithStyleSheet(styleSheet, start)
                                        : text.FindNextParagraphWithStyleSheet(styleSheet, true, OBStyleSheetID(),
                                                                               nullptr, start);
    if (found < 0) {
        OBUserLiason::Get().Beep(1);
        return;
    }
    ShowFound(display, text.ParagraphWithoutReturn(found), kParagraphFoundPlacement);
}

void OBParagraphFinder::FindText(bool previous, OBTextDisplay& given, const std::string&,
                                 const std::string& startText)
{
    // The go-to panel searches the text the user works in, which is the active display's.
    OBTextDisplay* active = OBDisplayMgr::ActiveDisplay();
    OBTextDisplay& display = active != nullptr ? *active : given;
    mFindReplace->SetTarget(display.GetTextInterface());
    mFindReplace->BeginSearch();
    mFindReplace->FindNext(startText, OBMatchCase::Yes, OBWholeWord::No,
                           previous ? OBSearchDirection::Backward : OBSearchDirection::Forward,
                           OBWrapAround::Never);
    // The search works on the text interface, so the display is told afterwards that its selection
    // may have moved.
    display.SelectionMayHaveChanged();
}
