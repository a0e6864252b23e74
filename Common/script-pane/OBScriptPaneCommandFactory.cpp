/*
 * Each request first asks whether the pane's text is locked and goes to the secure factory or to
 * MakeScriptCommand. The latter tries the display modes, then the script's own commands, and
 * leaves the rest to the base class. Commands are built around the display or text the pane has at
 * that moment.
 */
#include "Common/script-pane/OBScriptPaneCommandFactory.h"

#include "Common/script-pane/OBChangeDisplayModeCommand.h"
#include "Common/script-pane/OBFindCommand.h"
#include "Common/script-pane/OBFindReplaceCommand.h"
#include "Common/script-pane/finders/OBRevisionFinder.h"
#include "Common/script-pane/OBScriptDisplay.h"
#include "Common/script-pane/finders/OBScriptNoteFinder.h"
#include "Common/script-pane/OBScriptPasteCommand.h"
#include "Common/script-pane/OBSecureScriptPaneCommandFactory.h"
#include "Common/script-text/dual-dialogue/OBToggleDualDialogueCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

using Direction = OBFindCommand::Direction;

// False for a pane that is no text display or has no text, so these take the unlocked path.
bool IsLocked(OBTextPane& pane)
{
    auto* display = dynamic_cast<OBTextDisplay*>(&pane);
    return display != nullptr && display->GetTxeText() != nullptr && display->GetTxeText()->IsLocked();
}

} // namespace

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
    if (IsLocked(pane))
        return OBSecureScriptPaneCommandFactory().MakeCommand(number, pane);
    return MakeScriptCommand(number, pane);
}

OBCommand OBScriptPaneCommandFactory::MakeScriptCommand(std::int32_t number, OBTextPane& pane)
{
    // Page mode is 0, so the test must let zero through; -1 means the number is no display mode.
    if (const int mode = DisplayModeOf(number); mode >= 0)
        return OverDisplay<OBChangeDisplayModeCommand>(pane, mode);
    switch (number) {
    case kCmdNextScriptNote:
        // The finder is made anew for this command, which owns it and destroys it with itself.
        return OverDisplay<OBFindCommand>(pane, Direction::Next, std::make_unique<OBScriptNoteFinder>());
    case kCmdPreviousScriptNote:
        return OverDisplay<OBFindCommand>(pane, Direction::Previous, std::make_unique<OBScriptNoteFinder>());
    case kCmdNextRevision: return OverDisplay<OBFindCommand>(pane, Direction::Next, std::make_unique<OBRevisionFinder>());
    case kCmdPreviousRevision:
        return OverDisplay<OBFindCommand>(pane, Direction::Previous, std::make_unique<OBRevisionFinder>());
    case kCmdPaste: return OverText<OBScriptPasteCommand>(pane);
    case kCmdToggleDualDialogue: return OverText<OBToggleDualDialogueCommand>(pane);
    case kCmdFind:
    case kCmdGoTo: return OBCommand(std::make_shared<OBFindReplaceCommand>(number));
    // The class name is needed: a plain MakeCommand call would be dispatched back to this class
    // and, through MakeScriptCommand, recurse without end.
    default: return OBTextPaneCommandFactory::MakeCommand(number, pane);
    }
}
