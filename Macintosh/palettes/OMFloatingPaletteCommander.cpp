/*
 * Decides what becomes of a menu command while a palette is the target. A command is offered first
 * to the palette's own edit target, then to its text field, and only then, if it is not blocked,
 * to the front document window or the application. FindCommandStatus goes through the same steps
 * in the same order, so that a menu item is enabled just when its command would have an effect; a
 * change to one method needs the same change in the other.
 */
#include "Macintosh/palettes/OMFloatingPaletteCommander.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "platform/toolbox/Controls.h"
#include "platform/framework/LApplication.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr CommandT kWindowMenuCommand = FourCC("swin");
constexpr SInt16 kWindowMenuID = 155;

// What still reaches the documents and the program while a palette is in front.
constexpr std::array<CommandT, 33> kPassedCommands{
    kCmdShowHideNavigator, kCmdShowHideInspector, kCmdSpelling, kCmdThesaurus, kCmdCharacterNames, kCmdCompare,
    kCmdFormatAssistant, kCmdNew, kCmdNewFromTemplate, kCmdOpen, cmd_Close, kCmdSave, kCmdSaveAs, kCmdSaveCopy,
    kCmdRevert, kCmdLaunch, kCmdFind, kCmdGoTo, kCmdFindAgain, kCmdUseSelectionForFind, kCmdGoToPage, kCmdGoToScene,
    kCmdGoToParagraph, kCmdAbout, kCmdPreferences, cmd_Quit, kCmdAdviceBrowser, kCmdHomePage, kCmdHelpPage,
    kCmdUpdateCheckPage, kCmdFeedbackPage, kCmdTechSupport, kWindowMenuCommand};

// An empty result also tells the callers that the command is not an editing command.
std::optional<TextFieldAction> TextFieldActionOf(CommandT command)
{
    switch (command) {
    case kCmdUndo: return TextFieldAction::Undo;
    case kCmdCut: return TextFieldAction::Cut;
    case kCmdCopy: return TextFieldAction::Copy;
    case kCmdPaste: return TextFieldAction::Paste;
    case kCmdClear: return TextFieldAction::Clear;
    case kCmdSelectAll: return TextFieldAction::SelectAll;
    case kCmdRedo: return TextFieldAction::Redo;
    default: return std::nullopt;
    }
}

} // namespace

OMFloatingPaletteCommander::OMFloatingPaletteCommander(WindowRef window)
    : LCommander(LApplication::GetCurrent()), mWindow(window)
{
}

// A synthetic command stands for a menu and an item rather than a command number, so it cannot be
// looked up in the table. It passes only from menu 155: item 3 of that menu goes through, item 3
// of menu 130 is blocked.
bool OMFloatingPaletteCommander::IsPaletteBlocked(CommandT command)
{
    SInt16 menu = 0;
    UInt16 item = 0;
    if (IsSyntheticCommand(command, menu, item))
        return menu != kWindowMenuID;
    return std::find(kPassedCommands.begin(), kPassedCommands.end(), command) == kPassedCommands.end();
}

LCommander* OMFloatingPaletteCommander::NextCommander()
{
    if (OMDocumentWindow* window = OMDisplayMgr::GetFrontDocumentWindow())
        return window;
    return LApplication::GetCurrent();
}

bool OMFloatingPaletteCommander::ObeyCommand(CommandT command, void* parameter)
{
    if (mEditTarget != nullptr && mEditTarget->HasKeys() && mEditTarget->ObeyEditCommand(command))
        return true;
    // Editing commands end here, so Cut or Undo in a palette never changes the document behind it.
    if (const std::optional<TextFieldAction> action = TextFieldActionOf(command)) {
        PerformTextFieldAction(mWindow, *action);
        return true;
    }
    // A blocked command counts as handled, which keeps it from travelling further up the chain.
    if (IsPaletteBlocked(command))
        return true;
    LCommander* next = NextCommander();
    return next != nullptr && next->ProcessCommand(command, parameter);
}

void OMFloatingPaletteCommander::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                                   std::string& name)
{
    // Starts as disabled, so a blocked command can simply return.
    enabled = false;
    if (mEditTarget != nullptr && mEditTarget->HasKeys() && mEditTarget->EditCommandStatus(command, enabled))
        return;
    if (TextFieldActionOf(command)) {
        enabled = true;
        return;
    }
    if (IsPaletteBlocked(command))
        return;
    if (LCommander* next = NextCommander())
        next->ProcessCommandStatus(command, enabled, usesMark, mark, name);
}

// Other commands are available in a palette than in a document, so the menus have to be brought up
// to date.
void OMFloatingPaletteCommander::BeTarget()
{
    SetUpdateCommandStatus(true);
}

void OMFloatingPaletteCommander::DontBeTarget()
{
    OBNotificationCenter::Instance().Post("Pane Deactivated", nullptr);
}
