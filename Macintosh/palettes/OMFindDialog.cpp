/*
 * Opens the find panel and routes the program's find commands to it. The controller holds the
 * state that both pages and the window share, so setting a value there is enough to switch tabs or
 * change the search text. Searches run through the find page, which exists from the start, while
 * the window is made only when first shown.
 */
#include "Macintosh/palettes/OMFindDialog.h"

#include "Common/script-document/OBDocFindReplace.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Macintosh/palettes/OMFindController.h"
#include "Macintosh/palettes/OMFindReplacePage.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "Macintosh/palettes/OMGotoPage.h"

#include <array>

namespace {

// The go-to kinds of the pages that open the Go To tab on one kind, from kGoToPage on.
constexpr std::array<int, 7> kPageKinds{OBGotoDialog::kPage,        OBGotoDialog::kScene,
                                        OBGotoDialog::kParagraph,   OBGotoDialog::kBookmark,
                                        OBGotoDialog::kScriptNote,  OBGotoDialog::kRevision,
                                        OBGotoDialog::kHeaderLabel};

} // namespace

// Both pages are built from *mController, so the controller has to be initialized before them.
OMFindDialog::OMFindDialog()
    : mController(std::make_unique<OMFindController>()),
      mFindPage(std::make_unique<OMFindReplacePage>(*mController)),
      mGotoPage(std::make_unique<OMGotoPage>(*mController))
{
}

OMFindDialog::~OMFindDialog() = default;

void OMFindDialog::Show(int page)
{
    OMFindWindow& window = GetWindow();
    window.Show();
    mController->SetResultsLabel({});
    mFindPage->UpdateEnabling();
    if (page == kFind) {
        mController->SelectFind();
        window.FocusFindField();
    } else if (page == kGoTo) {
        mController->SelectGoto();
    } else if (page >= kGoToPage && page <= kGoToHeaderLabel) {
        // The page's distance from kGoToPage is the table index: kGoToPage + 2 opens paragraphs.
        // The page constants and the table must therefore keep the same order and length.
        mController->SelectGotoPane(kPageKinds[static_cast<std::size_t>(page - kGoToPage)]);
    }
}

void OMFindDialog::FindAgain()
{
    mFindPage->Find();
}

void OMFindDialog::UseSelectionForFind()
{
    OBDocFindReplace* engine = mController->GetFindReplace();
    OBTextInterface* target = engine != nullptr ? engine->GetTarget() : nullptr;
    // Without an active script or a target, the search text stays as it was and no search runs.
    if (target == nullptr)
        return;
    mController->Set(OMFindController::kFindText,
                     FindTextOfSelection(target->GetText(gSelectionRangeSpec, false, false)));
    // Restarted before searching, so that FindAgain sets out from the selection and not from an
    // earlier search.
    mController->SetupFindReplace();
    FindAgain();
}

std::string OMFindDialog::GetFindText()
{
    return mController->FindStdString();
}

void OMFindDialog::AppActivated()
{
    mController->AppActivated();
}

bool OMFindDialog::IsVisible() const
{
    return mWindow && mWindow->IsVisible();
}

OBGenericRect<int> OMFindDialog::GetWindowBounds() const
{
    return mWindow ? OBGenericRect<int>(mWindow->GetBounds(kWindowStructureRgn)) : OBGenericRect<int>();
}

OMFindWindow& OMFindDialog::GetWindow()
{
    // IsVisible and GetWindowBounds test mWindow directly instead of calling this, so merely
    // asking does not create the window.
    if (!mWindow)
        mWindow = std::make_unique<OMFindWindow>(*mController, *mFindPage);
    return *mWindow;
}
