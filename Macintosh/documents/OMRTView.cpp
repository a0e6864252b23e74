/*
 * Gives a text view a repeating timer that refreshes its ruler, and switches off commands that
 * belong to screenplays. The timer starts once the view has been created and stops in the
 * destructor, so that it never fires on a destroyed view.
 */
#include "Macintosh/documents/OMRTView.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Macintosh/script-window/OMRuler.h"

#include <algorithm>
#include <array>

namespace {

// The screenplay commands, which a rich text has no use for.
constexpr std::array<CommandT, 41> kScreenplayCommands{
    kCmdParagraphNumbers, kCmdEditSceneNumber, kCmdMoreContinued, kCmdTitlePage, kCmdSmartType, kCmdMacros,
    kCmdEditLabel, kCmdReformat, kCmdFormatAssistant, kCmdCompare, kCmdSpeechControl, kCmdSpeechCasting, kCmdCharacterNames,
    kCmdMarkRevised, kCmdClearRevised, kCmdToggleRevisionMode, kCmdToggleOmitScene, kCmdRevisions,
    kCmdInsertBookmark, kCmdBookmarks, kCmdInsertScriptNote, kCmdScriptNotesSheet, kCmdLockPages,
    kCmdUnlockAddedPages, kCmdUnlockAllPages, kCmdRelockFromSelection, kCmdMoveLockedPage, kCmdAddLockedBreak,
    kCmdRemoveLockedBreak, kCmdEditPageLabel, kCmdSceneReport, kCmdScriptNotesReport, kCmdScriptReport, kCmdCharacterReport,
    kCmdLocationReport, kCmdCastReport, kCmdStatisticsReport,
    kCmdAvidExport, kCmdScriptNotesExport, kCmdHostCollaboration, kCmdJoinCollaboration,
};

} // namespace

OMRTView::OMRTView(LStream& stream) : OMTextView(stream) {}

OMRTView::~OMRTView()
{
    OBTimeHandler::Unschedule(this);
}

void OMRTView::FinishCreateSelf()
{
    OMTextView::FinishCreateSelf();
    // Scheduled after the base class has finished its own setup, with the current time as the
    // start.
    OBTimeHandler::Schedule(this, OBClock::Current(), kTickPeriod);
}

void OMRTView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    // A listed command is disabled here and goes no further; the rest are answered by LCommander.
    // The array's length is fixed at 41, so a new entry needs the number raised too.
    if (std::find(kScreenplayCommands.begin(), kScreenplayCommands.end(), command) != kScreenplayCommands.end())
        enabled = false;
    else
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMRTView::TimeFired()
{
    // A view without a ruler skips the tick. The qualified name calls OBRuler's own Refresh,
    // bypassing any override.
    if (OMRuler* ruler = GetRuler())
        ruler->OBRuler::Refresh();
}
