/*
 * Turns a menu command number into a command object bound to one split view. MakeCommand works out
 * once whether commands are disabled, answers the split and swap numbers itself and passes other
 * numbers to MakePanelTypeCommand, which pairs a panel type with a display mode. The disabled flag
 * is copied into the command, so a command kept while the lock or the session changes still
 * carries the old answer.
 */
#include "Common/split-view/OBSplitViewCommandFactory.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/script-text/OBScript.h"
#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBSplitViewCommands.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/base/OBCommandNumbers.h"

#include <memory>

namespace {

// Script panels' display modes and index-card panels' kinds of card.
constexpr int kPageView = 0;
// Speed and normal view have the same numbers in OBSplitViewState, whose LeaveSpeedView tests for
// them, so both places must change together.
constexpr int kSpeedView = 1;
constexpr int kNormalView = 2;
constexpr int kSummaryCards = 0;
constexpr int kScriptCards = 1;

} // namespace

bool OBSplitViewCommandFactory::IsDisabled() const
{
    return mLocked || OBCollabFactory::IsSessionActive();
}

OBCommand OBSplitViewCommandFactory::MakeCommand(std::int32_t number, OBSplitView& splitView)
{
    const bool disabled = IsDisabled();
    switch (number) {
    case kCmdSplitVertically:
        return OBCommand(std::make_shared<OBSplitViewCommand>(splitView, OBSplitView::kSideBySide, disabled));
    case kCmdSplitHorizontally:
        return OBCommand(std::make_shared<OBSplitViewCommand>(splitView, OBSplitView::kStacked, disabled));
    case kCmdUnsplit:
        return OBCommand(std::make_shared<OBSplitViewCommand>(splitView, OBSplitView::kNotSplit, disabled));
    case kCmdSwapPanels:
        return OBCommand(std::make_shared<OBSwapPanelsCommand>(splitView, disabled));
    default:
        return MakePanelTypeCommand(number, splitView, disabled);
    }
}

OBCommand OBSplitViewCommandFactory::MakePanelTypeCommand(std::int32_t number, OBSplitView& splitView, bool disabled)
{
    // The command keeps a reference to the split view, which must therefore outlive it.
    const auto make = [&splitView](int type, int mode, bool off) {
        return OBCommand(std::make_shared<OBChangePanelTypeCommand>(splitView, type, mode, off));
    };
    switch (number) {
    case kCmdPageView:
        return make(OBView::kScriptPanel, kPageView, disabled);
    case kCmdSpeedView: {
        // Speed view cannot show where locked pages begin.
        const OBScript* script = splitView.GetScript();
        // A split view without a script has no locked pages to hide, so only the general flag
        // counts then.
        return make(OBView::kScriptPanel, kSpeedView, disabled || (script && script->HasLockedPages()));
    }
    case kCmdNormalView:
        return make(OBView::kScriptPanel, kNormalView, disabled);
    case kCmdSummaryCards:
        return make(OBView::kIndexCardsPanel, kSummaryCards, disabled);
    case kCmdScriptCards:
        return make(OBView::kIndexCardsPanel, kScriptCards, disabled);
    case kCmdOutline:
        // The command compares the mode as well as the type, so the outline is checked only while
        // its display mode is 0.
        return make(OBView::kOutlinePanel, 0, disabled);
    default:
        return {};
    }
}
