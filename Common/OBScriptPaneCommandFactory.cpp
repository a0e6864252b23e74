/*
 * Turns a command number into a command for a script pane. The lock is looked at first and hands a
 * locked text to another factory. For an unlocked text, view modes are tried, then the script's
 * own commands, and what remains goes to the plain text pane factory.
 */
#include "Common/OBScriptPaneCommandFactory.h"

#include "Common/OBChangeDisplayModeCommand.h"
#include "Common/OBFindCommand.h"
#include "Common/OBRevisionFinder.h"
#include "Common/OBScriptDisplay.h"
#include "Common/OBScriptNoteFinder.h"
#include "Common/OBScriptPasteCommand.h"
#include "Common/OBSecureScriptPaneCommandFactory.h"
#include "Common/OBToggleDualDialogueCommand.h"
#include "Core/Common/OBCommandNumbers.h"
#include "TxeText/Common/OBTxeText.h"

namespace {

using Direction = OBFindCommand::Direction;

// A pane that is no text display, or that shows no text, counts as unlocked.
bool IsLocked(OBTextPane& pane)
{
    auto* display = dynamic_cast<OBTextDisplay*>(&pane);
    return display != nullptr && display->GetTxeText() != nullptr && display->GetTxeText()->IsLocked();
}

} // namespace

// Answers -1 for a number that is not a view command. The caller takes any result from 0 up as a
// mode, so a mode constant must not be negative.
int OBScriptPaneCommandFactory::DisplayModeOf(std::int32_t number)
{
    switch (number) {
    case kCmdPageView: return OBScriptDisplay::kPageMode;
    case kCmdSpeedView: return OBScriptDisplay::kSpeedMode;
    case kCmdNormalView: return OBScriptDisplay::kNormalMode;
    default: return -1;
    }
}

OBCommand OBScriptPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // The lock is read anew for each command made, and for a locked text the other factory's
    // answer is final.
    if (IsLocked(pane))
        return OBSecureScriptPaneCommandFactory().MakeCommand(number, pane);
    return MakeScriptCommand(number, pane);
}

OBCommand OBScriptPaneCommandFactory::MakeScriptCommand(std::int32_t number, OBTextPane& pane)
{
    if (const int mode = DisplayModeOf(number); mode >= 0)
        return OverDisplay<OBChangeDisplayModeCommand>(pane, mode);
    switch (number) {
    case kNextScriptNote:
        // Both directions share one command class; the finder passed along decides what is looked
        // for, so a new kind of search needs a finder and two cases.
        return OverDisplay<OBFindCommand>(pane, Direction::Next, std::make_unique<OBScriptNoteFinder>());
    case kPreviousScriptNote:
        return OverDisplay<OBFindCommand>(pane, Direction::Previous, std::make_unique<OBScriptNoteFinder>());
    case kNextRevision: return OverDisplay<OBFindCommand>(pane, Direction::Next, std::make_unique<OBRevisionFinder>());
    case kPreviousRevision:
        return OverDisplay<OBFindCommand>(pane, Direction::Previous, std::make_unique<OBRevisionFinder>());
    // Caught before the base factory, which would make a plain OBPasteCommand. The script's
    // command falls back to that behaviour itself when the clipboard holds no scenes.
    case kPaste: return OverText<OBScriptPasteCommand>(pane);
    case kToggleDualDialogue: return OverText<OBToggleDualDialogueCommand>(pane);
    // Find and replace (1400, 1406) is answered further along until its dialog exists.
    default: return OBTextPaneCommandFactory::MakeCommand(number, pane);
    }
}
