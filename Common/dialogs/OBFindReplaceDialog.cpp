/*
 * Drives find and replace on the active script from the panel's fields, and keeps the panel in
 * step with the active document and pane. Each command first applies the element choices, then
 * restarts the engine so that its excluded elements are up to date, then searches or replaces, and
 * last shows a result and updates the histories. Commands that change text get their engine
 * through RestartEngineToChange, which refuses a locked script. A null engine is treated as no
 * match. Notifications clear old results, refresh the element list and set the buttons.
 */
#include "Common/dialogs/OBFindReplaceDialog.h"

#include "Common/scene-panes/OBIndexCardPane.h"
#include "Common/script-document/OBDocFindReplace.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/documents/OBDocument.h"
#include "TxeText/Common/editing/OBDisplayPane.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <array>
#include <cstdio>

namespace {

// Only the active pane is compared with the sender: a sender is any object, never to be cast on a guess.
bool IsActiveIndexCardPane(const void* sender)
{
    OBDisplayPane* pane = OBDisplayMgr::Instance() != nullptr ? OBDisplayMgr::Instance()->GetActiveDisplayPane()
                                                              : nullptr;
    // The addresses must be equal as OBDisplayPane pointers before the cast is tried. A null
    // sender never matches, as the pane is checked first.
    return pane != nullptr && static_cast<const void*>(pane) == sender &&
           dynamic_cast<OBIndexCardPane*>(pane) != nullptr;
}

std::string ReplacedText(int count)
{
    std::array<char, 32> text{};
    // The text is cut to 31 characters and its terminator if the format and count need more.
    std::snprintf(text.data(), text.size(), OBFindReplaceDialog::kReplacedFormat, count);
    return text.data();
}

} // namespace

OBFindReplaceDialog::OBFindReplaceDialog()
{
    OBNotificationCenter& centre = OBNotificationCenter::Instance();
    for (const std::string& name : {kActiveDocumentChanged, kPaneActivated, kSwitchPanelType, kElementsChanged})
        centre.AddObserver(this, name, nullptr);
}

OBFindReplaceDialog::~OBFindReplaceDialog()
{
    // The constructor gave the centre a pointer to this dialog, which must not stay registered
    // after the dialog is gone.
    OBNotificationCenter::Instance().RemoveObserver(this, {});
}

void OBFindReplaceDialog::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kActiveDocumentChanged) {
        // The label spoke of a search in the document that was active before.
        SetResultsLabel({});
        RefreshElements();
        UpdateEnabling();
    }
    if (name == kPaneActivated || name == kSwitchPanelType) {
        UpdateEnabling();
        // UpdateEnabling runs for any pane, but the label is cleared only when the sender is the
        // active index card pane.
        if (IsActiveIndexCardPane(notification.GetSender()))
            SetResultsLabel({});
    }
    if (name == kElementsChanged)
        RefreshElements();
}

void OBFindReplaceDialog::Find()
{
    // Comes before the engine is restarted, because the restart updates the excluded elements.
    ApplyElementChoices();
    OBDocFindReplace* engine = RestartEngine();
    ShowFound(engine != nullptr && FindNext(*engine));
    UpdateFindHistory();
}

void OBFindReplaceDialog::Replace()
{
    ApplyElementChoices();
    // The element choices are taken again, as Find takes them: a replacement must not land in an element the
    // panel has just excluded.
    OBDocFindReplace* engine = RestartEngineToChange();
    bool found = false;
    if (engine != nullptr) {
        engine->ReplaceCurrent(GetFindText(), GetReplaceText());
        // Moves on to the next match, so the label tells whether another one was found, not
        // whether the current one was replaced.
        found = FindNext(*engine);
    }
    ShowFound(found);
    UpdateFindHistory();
    UpdateReplaceHistory();
}

void OBFindReplaceDialog::ReplaceAll()
{
    ApplyElementChoices();
    OBDocFindReplace* engine = RestartEngineToChange();
    // A count of 0, also the answer without an engine or with a locked script, shows the not-found
    // label.
    const int count = engine != nullptr ? engine->ReplaceAll(GetFindText(), GetReplaceText(),
                                                             OBMatchCase{MatchCase()}, OBWholeWord{WholeWords()})
                                        : 0;
    ShowResult(count > 0 ? ReplacedText(count) : std::string(kNotFound));
    UpdateFindHistory();
    UpdateReplaceHistory();
}

void OBFindReplaceDialog::UpdateEnabling()
{
    OBDisplayPane* pane = OBDisplayMgr::Instance() != nullptr ? OBDisplayMgr::Instance()->GetActiveDisplayPane()
                                                              : nullptr;
    // The cast gives null for a null pane as well, so the buttons are off without a manager,
    // without an active pane, and on a pane that is no text display.
    EnableButtons(dynamic_cast<OBTextDisplay*>(pane) != nullptr);
}

OBSPText* OBFindReplaceDialog::GetActiveSPText()
{
    OBDocument* document = OBDisplayMgr::Instance() != nullptr ? OBDisplayMgr::Instance()->GetActiveDocument()
                                                               : nullptr;
    // Null also when no document is active or the active one is not a script, so callers must
    // check the answer.
    auto* script = dynamic_cast<OBSPDocument*>(document);
    return script != nullptr ? script->GetSPText() : nullptr;
}

OBDocFindReplace* OBFindReplaceDialog::RestartEngine()
{
    OBDocFindReplace* engine = GetFindReplace();
    if (engine != nullptr) {
        engine->BeginSearch();
        engine->UpdateExcludedElements();
    }
    return engine;
}

OBDocFindReplace* OBFindReplaceDialog::RestartEngineToChange()
{
    const OBSPText* text = GetActiveSPText();
    // Only a script known to be locked is refused here. Without a script text the choice is left
    // to GetFindReplace, which may answer null.
    return text != nullptr && text->IsLocked() ? nullptr : RestartEngine();
}

bool OBFindReplaceDialog::FindNext(OBDocFindReplace& engine)
{
    // The fields are read anew on each call, so the search after a replacement follows the panel's
    // present settings. Wrapping is allowed in both directions.
    return engine.FindNext(GetFindText(), OBMatchCase{MatchCase()}, OBWholeWord{WholeWords()},
                           FindBackwards() ? OBSearchDirection::Backward : OBSearchDirection::Forward,
                           OBWrapAround::Allowed);
}

void OBFindReplaceDialog::ShowFound(bool found)
{
    // A match clears the label, which also removes an earlier not-found message.
    ShowResult(found ? std::string() : std::string(kNotFound));
}

void OBFindReplaceDialog::ShowResult(const std::string& label)
{
    SetResultsLabel(label);
    // Runs after every command, whether or not something was found, and is passed null when there
    // is no active script.
    OBDisplayMgr::TakeUpSelectionOf(GetActiveSPText());
}
