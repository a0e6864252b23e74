/*
 * Joins the shared spelling walk to a controller that holds the panel's values and a window that
 * shows them. The overrides the walk calls turn its reports into Set calls on the controller, and
 * the controller calls back to the dialog to check, replace or learn. OMShowSpellCheckDialog makes
 * the panel when there is none, and Discard destroys the kept one.
 */
#include "Macintosh/palettes/OMSpellCheckDialog.h"

#include "Macintosh/palettes/OMSpellingController.h"
#include "Macintosh/palettes/OMSpellingWindow.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <vector>

namespace {

OMSpellCheckDialog* gSpellCheckDialog = nullptr;

// Owns the dialog that OMShowSpellCheckDialog makes, while gSpellCheckDialog merely points at it;
// Discard empties this ahead of static destruction.
std::unique_ptr<OMSpellCheckDialog>& KeptDialog()
{
    static std::unique_ptr<OMSpellCheckDialog> kept;
    return kept;
}

} // namespace

OMSpellCheckDialog::OMSpellCheckDialog()
    : mController(std::make_unique<OMSpellingController>()), mWindow(std::make_unique<OMSpellingWindow>(*mController))
{
    // The controller does its work without a dialog until this call, and the destructor takes the
    // link away again before the members go.
    mController->SetDialog(this);
    gSpellCheckDialog = this;
}

OMSpellCheckDialog::~OMSpellCheckDialog()
{
    if (gSpellCheckDialog == this)
        gSpellCheckDialog = nullptr;
    mController->SetDialog(nullptr);
}

OMSpellCheckDialog* OMSpellCheckDialog::Instance()
{
    return gSpellCheckDialog;
}

void OMSpellCheckDialog::Show(bool startNow)
{
    mWindow->Show();
    OBTxeText* text = TargetText();
    if (text == nullptr) {
        Reset();
        return;
    }
    Restart();
    mController->Reset();
    mController->ReadUserDictionary();
    // Reset has emptied the error word, so StartSkip starts a walk here and does not ignore a
    // word.
    if (startNow && text->TextLength() > 0)
        mController->StartSkip();
}

void OMSpellCheckDialog::Discard()
{
    KeptDialog().reset();
}

bool OMSpellCheckDialog::IsVisible() const
{
    return mWindow->IsVisible();
}

void OMSpellCheckDialog::OnSelectionChanged()
{
    mController->SelectionChanged();
}

void OMSpellCheckDialog::ShowProblem(int problem, const std::string&)
{
    mController->Set(OMSpellingController::kLearnEnabled, problem == kMisspelledWord);
    mController->Set(OMSpellingController::kProblem, problem);
    mController->Set(OMSpellingController::kErrorWord, std::string());
    mController->Set(OMSpellingController::kReplacement, std::string());
}

void OMSpellCheckDialog::EnableStartButton(bool enable)
{
    mController->Set(OMSpellingController::kStartEnabled, enable);
}

void OMSpellCheckDialog::EnableLearnButton(bool enable)
{
    mController->Set(OMSpellingController::kLearnEnabled, enable);
}

void OMSpellCheckDialog::EnableChangeToField(bool enable)
{
    mController->Set(OMSpellingController::kChangeToEnabled, enable);
}

void OMSpellCheckDialog::EnableGuessTable(bool enable)
{
    mController->Set(OMSpellingController::kGuessTableEnabled, enable);
}

void OMSpellCheckDialog::ClearSuggestions()
{
    mController->Set(OMSpellingController::kGuesses, std::vector<std::string>());
}

void OMSpellCheckDialog::SetErrorWord(const std::string& word)
{
    mController->Set(OMSpellingController::kErrorWord, word);
}

void OMSpellCheckDialog::SetChangeTo(const std::string& text)
{
    mController->Set(OMSpellingController::kReplacement, text);
}

void OMShowSpellCheckDialog(bool startNow)
{
    // The constructor sets gSpellCheckDialog, so the pointer is valid below even on the first
    // call.
    if (gSpellCheckDialog == nullptr)
        KeptDialog() = std::make_unique<OMSpellCheckDialog>();
    gSpellCheckDialog->Show(startNow);
}
