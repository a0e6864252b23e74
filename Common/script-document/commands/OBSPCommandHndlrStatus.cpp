// The menu state of the script's commands.
#include "Common/script-document/commands/OBSPCommandHndlr.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kLockPagesText = 45;
constexpr std::int32_t kLockPagesAgainText = 46;

// Enabled whenever the document may be changed.
constexpr std::array<std::int32_t, 13> kEditableCommands = {
    kCmdParagraphNumbers, kCmdEditSceneNumber, kCmdElements, kCmdPageLayout, kCmdMoreContinued, kCmdHeaderFooter,
    kCmdEditLabel, kCmdReformat, kCmdFormatAssistant, kCmdMarkRevised, kCmdClearRevised, kCmdToggleOmitScene,
    kCmdRevisions};
// Enabled unless the document is shared; its lock does not matter.
constexpr std::array<std::int32_t, 3> kUnsharedCommands = {kCmdTitlePage, kCmdInsertScriptNote, kCmdScriptNotesSheet};

template <std::size_t Size>
bool IsAmong(std::int32_t command, const std::array<std::int32_t, Size>& commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

} // namespace

// True means the command was decided here, even when the answer is a disabled item; the default
// case returns false with the status untouched. Undo and the two lists are settled first, which
// leaves the switch with commands that take more than one test or also set a check mark or a text.
bool OBSPCommandHndlr::FindScriptCommandStatus(OBCommandUIObject& status)
{
    OBSPDocument& document = *GetSPDocument();
    const std::int32_t command = status.GetCommand();
    const bool shared = OBCollabFactory::IsSessionDocument(document);
    if (command == kCmdUndo || command == kCmdRedo) {
        // In a shared session both commands show as disabled without asking the document;
        // otherwise the document fills in the status and its own return value is passed on.
        if (!shared)
            return document.FindUndoStatus(status);
        status.SetEnabled(false);
        return true;
    }
    if (IsAmong(command, kEditableCommands)) {
        status.SetEnabled(IsEditable());
        return true;
    }
    if (IsAmong(command, kUnsharedCommands)) {
        status.SetEnabled(!shared);
        return true;
    }
    OBSPTextData::Stored& stored = Text().Data().Data();
    switch (command) {
    case kCmdSelectCurrentScene:
        // Tests the lock directly instead of IsEditable(); a text of length 0 has no scene to
        // select.
        status.SetEnabled(!document.IsLocked() && Text().TextLength() > 0);
        return true;
    case kCmdSpeechControl:
    case kCmdSpeechCasting:
        status.SetEnabled(OBTextToSpeechEngine::IsAvailable() && IsEditable());
        return true;
    case kCmdToggleRevisionMode:
        status.SetEnabled(IsEditable());
        // Set whether or not the item is enabled, so a script that cannot be edited still shows
        // its mode.
        status.SetChecked(stored.mRevisionMgr.GetRevisionMode());
        return true;
    case kCmdToggleScriptNotesHidden:
        status.SetEnabled(IsEditable());
        // Inverted: the manager reports hidden notes, while the check mark stands for visible
        // ones.
        status.SetChecked(!stored.mScriptNoteMgr.AreScriptNotesHidden());
        return true;
    case kCmdLockPages:
        status.SetEnabled(IsEditable() && Text().IsPageView());
        // The wording follows the locked pages alone: string 45 while there are none, 46 once
        // there are, even when the item is disabled outside page view.
        status.SetText(OBOmbrelString(HasLockedPages() ? kLockPagesAgainText : kLockPagesText));
        return true;
    case kCmdUnlockAddedPages:
        status.SetEnabled(stored.mLockedPageMgr.HasAddedPages() && IsEditable());
        return true;
    case kCmdUnlockAllPages:
    case kCmdRelockFromSelection:
    case kCmdMoveLockedPage:
    case kCmdEditPageLabel:
        // These four work on pages already locked, so without any they stay disabled even in an
        // editable script.
        status.SetEnabled(HasLockedPages() && IsEditable());
        return true;
    default:
        return false;
    }
}
