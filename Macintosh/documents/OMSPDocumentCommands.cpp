// The script window's commands: where each goes, and when its menu item is enabled.
#include "Macintosh/documents/OMSPDocument.h"

#include "Common/script-text/typing/OBChangeCurrentElementCommand.h"
#include "Common/collaboration/OBCollabFactory.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/dual-dialogue/OBToggleDualDialogueCommand.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/base/OBApplicationLauncher.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Macintosh/documents/OMEmailCommandImp.h"
#include "Macintosh/script-window/OMElementMenu.h"
#include "Macintosh/sheets-dialogs/OMRelockPageDialog.h"
#include "Macintosh/sheets-dialogs/OMScriptCompareController.h"
#include "platform/toolbox/Menus.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Entry = OMSPDocumentDialogs::Entry;

// Commands that open a dialog, a sheet or an export, with the entry that serves each; the seven
// report commands share one entry, and the command number passed along tells them apart. The size
// must match the rows: with fewer than 25, the rest would be filled with command 0 and the first
// entry, Email, and command 0 would then open it.
constexpr std::array<std::pair<CommandT, Entry>, 25> kDialogCommands{{
    {kCmdEmail, Entry::Email},
    {kCmdPrintPreview, Entry::PrintPreview},
    {kCmdParagraphNumbers, Entry::ParagraphNumbers},
    {kCmdElements, Entry::Elements},
    {kCmdPageLayout, Entry::PageLayout},
    {kCmdMoreContinued, Entry::MoreContinued},
    {kCmdHeaderFooter, Entry::HeaderFooter},
    {kCmdSmartType, Entry::SmartType},
    {kCmdMacros, Entry::Macros},
    {kCmdReformat, Entry::Reformat},
    {kCmdFormatAssistant, Entry::FormatAssistant},
    {kCmdSpeechControl, Entry::SpeechControl},
    {kCmdSpeechCasting, Entry::SpeechCasting},
    {kCmdRevisions, Entry::Revisions},
    {kCmdBookmarks, Entry::Bookmarks},
    {kCmdScriptNotesSheet, Entry::ScriptNotes},
    {kCmdSceneReport, Entry::Report},
    {kCmdScriptNotesReport, Entry::Report},
    {kCmdScriptReport, Entry::Report},
    {kCmdCharacterReport, Entry::Report},
    {kCmdLocationReport, Entry::Report},
    {kCmdCastReport, Entry::Report},
    {kCmdStatisticsReport, Entry::Report},
    {kCmdAvidExport, Entry::AvidExport},
    {kCmdScriptNotesExport, Entry::ScriptNotesExport},
}};

constexpr std::int32_t kNoCharactersString = 185;
constexpr std::int32_t kLaunchString = 94;

std::optional<Entry> DialogEntryOf(CommandT command)
{
    const auto found = std::find_if(kDialogCommands.begin(), kDialogCommands.end(),
                                    [command](const auto& row) { return row.first == command; });
    return found == kDialogCommands.end() ? std::nullopt : std::optional<Entry>(found->second);
}

// Both ends count. The ranges used below depend on the order of the command numbers, so a command
// numbered between two ends is taken in without being named.
bool IsWithin(CommandT command, CommandT first, CommandT last)
{
    return command >= first && command <= last;
}

bool IsAmong(CommandT command, std::initializer_list<CommandT> commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Reports, and the exports that write what reports read.
bool IsReportCommand(CommandT command)
{
    return IsWithin(command, kCmdSceneReport, kCmdCastReport) ||
           IsWithin(command, kCmdStatisticsReport, kCmdScriptNotesExport);
}

} // namespace

// ---- Dispatch

bool OMSPDocument::ObeyCommand(CommandT command, void* parameter)
{
    MenuID menu = 0;
    UInt16 item = 0;
    bool handled = false;
    // A menu choice that ObeyMenuChoice does not claim goes on through the handlers below. A
    // choice from the elements menu stops here even when it failed, because handled then carries
    // the false back.
    if (LCommander::IsSyntheticCommand(command, menu, item) && ObeyMenuChoice(menu, item, handled))
        return handled;
    // The table is asked before the switches, so a command listed in both would only reach its
    // dialog. It counts as obeyed even when the installed set opens nothing.
    if (const std::optional<Entry> entry = DialogEntryOf(command)) {
        OpenDialog(*entry, command);
        return true;
    }
    if (ObeyScriptCommand(command) || ObeyLockedPageCommand(command))
        return true;
    return ObeyDocumentCommand(command, parameter) || OMTxeDocument::ObeyCommand(command, parameter);
}

// Gives two answers: the return value says whether the menu is the script's, and handled whether
// the choice was carried out. Item 3 of the elements menu becomes index 2.
bool OMSPDocument::ObeyMenuChoice(MenuID menu, UInt16 item, bool& handled)
{
    if (menu == kNoteDefinitionsMenu) {
        MakeCurrentNoteDefinition(item);
        handled = true;
        return true;
    }
    if (menu == kElementsMenu) {
        handled = ChangeElement(static_cast<std::int32_t>(item) - 1);
        return true;
    }
    return false;
}

// Finds the sheet's own item by its command and counts from there, so items placed above it do not
// shift the definitions. With the sheet's item at 4 and the separator at 5, a choice of item 6
// gives 6 - 4 - 2 = 0, the first definition. Without the menu or that item, nothing changes.
void OMSPDocument::MakeCurrentNoteDefinition(UInt16 item)
{
    const MenuRef menu = GetOMWindow()->FetchMenu(kNoteDefinitionsMenu);
    for (MenuItemIndex index = 1; menu && index <= CountMenuItems(menu); ++index) {
        MenuCommand command = 0;
        if (GetMenuItemCommandID(menu, index, &command) == noErr && command == kCmdScriptNotesSheet) {
            // The definitions follow the sheet's item and a separator.
            GetSPDocument()->GetSPText()->Data().Data().mScriptNoteMgr.SetCurrentDefinitionIndex(item - index - 2);
            return;
        }
    }
}

// The index counts from 0 and is checked against the list before the command is built. False also
// comes back when the command's own Execute returns false.
bool OMSPDocument::ChangeElement(std::int32_t index)
{
    OBScript& script = GetSPDocument()->GetSPText()->Script();
    if (script.GetElements().At(index) == nullptr)
        return false;
    return OBChangeCurrentElementCommand(script, index).Execute();
}

bool OMSPDocument::ObeyScriptCommand(CommandT command)
{
    using Handler = OBSPCommandHndlr;
    OBSPDocument& script = *GetSPDocument();
    switch (command) {
    case kCmdEditSceneNumber: script.EditSceneNumber(); return true;
    case kCmdEditLabel: script.EditLabel(Handler::LabelTarget::Current); return true;
    case kCmdEditNextLabel: script.EditLabel(Handler::LabelTarget::Next); return true;
    // The command carries no modifier, so the Option key is read from the keyboard state while the
    // command is being obeyed.
    case kCmdReapplyElements:
        script.ReapplyElements((GetCurrentKeyModifiers() & optionKey) != 0 ? Handler::OptionKey::Down
                                                                            : Handler::OptionKey::Up);
        return true;
    case kCmdMarkRevised: script.MarkRevised(); return true;
    case kCmdClearRevised: script.ClearRevised(); return true;
    case kCmdToggleRevisionMode: script.ToggleRevisionMode(); return true;
    case kCmdToggleOmitScene: script.ToggleOmitScene(); return true;
    case kCmdInsertScriptNote: script.InsertScriptNote(); return true;
    case kCmdToggleScriptNotesHidden: script.ToggleScriptNotesHidden(); return true;
    default: break;
    }
    // The character extensions are a run of command numbers rather than cases;
    // CharacterExtensionOf turns the number into the extension to toggle.
    if (!IsWithin(command, kCmdToggleContinued, kCmdToggleVoiceOverLower))
        return false;
    script.ToggleCharacterExtension(script.CharacterExtensionOf(command));
    return true;
}

bool OMSPDocument::ObeyLockedPageCommand(CommandT command)
{
    using Handler = OBSPCommandHndlr;
    OBSPDocument& script = *GetSPDocument();
    switch (command) {
    case kCmdLockPages: script.LockPages(); return true;
    case kCmdUnlockAddedPages: script.UnlockPages(Handler::UnlockScope::AddedPages); return true;
    case kCmdUnlockAllPages: script.UnlockPages(Handler::UnlockScope::All); return true;
    case kCmdRelockFromSelection: script.RelockFromSelection(); return true;
    case kCmdMoveLockedPage: {
        OMRelockPageDialog dialog;
        script.MoveLockedPageToParagraph(dialog.AsChooser());
        return true;
    }
    case kCmdAddLockedBreak: script.EditLockedBreak(Handler::LockedBreak::Add); return true;
    case kCmdRemoveLockedBreak: script.EditLockedBreak(Handler::LockedBreak::Remove); return true;
    case kCmdEditPageLabel: script.EditPageLabel(); return true;
    default: return false;
    }
}

bool OMSPDocument::ObeyDocumentCommand(CommandT command, void* parameter)
{
    switch (command) {
    case kCmdTitlePage: ShowTitlePage(); return true;
    // The parameter points to an element number, so 3 becomes index 2. Null changes nothing, and
    // the command counts as obeyed either way, unlike a choice from the elements menu.
    case kCmdApplyElement:
        // The menu's items count from 1.
        if (parameter != nullptr)
            ChangeElement(*static_cast<const std::int32_t*>(parameter) - 1);
        return true;
    case kCmdToggleDualDialogue: return OBToggleDualDialogueCommand(*GetSPDocument()->GetSPText()).Execute();
    case kCmdLaunch: LaunchCommandString(); return true;
    case kCmdCompare:
    case kCmdCompareScripts: OMScriptCompareController(*this).Run(); return true;
    default: return false;
    }
}

void OMSPDocument::OpenDialog(Entry entry, CommandT command)
{
    OMSPDocumentDialogs& dialogs = OMSPDocumentDialogs::Get();
    // Exports ask for a folder first and the character report may be refused, so both kinds take a
    // path of their own.
    if (entry == Entry::AvidExport || entry == Entry::ScriptNotesExport)
        OpenExport(entry);
    else if (entry == Entry::Report)
        RunReport(command);
    else
        dialogs.Open(entry, *this, command);
}

void OMSPDocument::RunReport(CommandT command)
{
    // Only the character report depends on the script's list of characters; when that is empty, an
    // alert is shown in place of the dialog.
    if (command == kCmdCharacterReport && OBSmartTypeLists::ScriptCharacters(*GetSPDocument()->GetSPText()).empty()) {
        OBShowAlert(OBOmbrelString(kNoCharactersString), {}, 0, OBDialogTypeNote);
        return;
    }
    OMSPDocumentDialogs::Get().Open(Entry::Report, *this, command);
}

void OMSPDocument::OpenExport(Entry entry)
{
    // An empty writer means the export is not offered, and the folder is then not asked for. The
    // writer lives until ChooseXMLExportFolder has returned, which is as long as it is used.
    if (const OMSPDocumentDialogs::ExportWriter writer = OMSPDocumentDialogs::Get().MakeExport(entry, *this))
        ChooseXMLExportFolder(writer);
}

void OMSPDocument::LaunchCommandString()
{
    // Handed over as one argument, so nothing in it is read as an option or by a shell.
    OBApplicationLauncher::Get().OpenURL(OBGetResString({"Core", kLaunchString}));
}

// ---- Status

void OMSPDocument::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                     std::string& name)
{
    MenuID menu = 0;
    UInt16 item = 0;
    // The order decides who answers: a command object first, then the lock, then the script's
    // handlers, then ScriptStatus. What stays undecided goes to the base class, including menu
    // choices outside the elements menu and, in an unlocked script, plain commands while a
    // navigation sheet is pending.
    std::optional<bool> decided = CommandObjectStatus(command, usesMark, mark, name);
    if (!decided && !LCommander::IsSyntheticCommand(command, menu, item)) {
        if (GetSPDocument()->IsLocked()) {
            decided = LockedStatus(command);
        } else if (!IsNavSheetPending()) {
            // The status object writes into enabled, so that value is taken over only when the
            // handlers recognised the command; otherwise ScriptStatus answers.
            OBCommandUIObject status(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
            if (GetSPDocument()->FindScriptCommandStatus(status))
                decided = enabled;
            else
                decided = ScriptStatus(command);
        }
    }
    if (decided)
        enabled = *decided;
    else
        OMTxeDocument::FindCommandStatus(command, enabled, usesMark, mark, name);
    // Asking for this command's state is what refills the menu; a locked script, for which the
    // answer is false, leaves it as it was.
    if (command == kCmdFillElementsMenu && enabled)
        FillElementsMenu();
    // What the program does not provide yet stays disabled.
    if (const std::optional<Entry> entry = DialogEntryOf(command); entry && !OMSPDocumentDialogs::Get().Offers(*entry))
        enabled = false;
}

std::optional<bool> OMSPDocument::CommandObjectStatus(CommandT command, bool& usesMark, UInt16& mark,
                                                     std::string& name)
{
    OBSPText& text = *GetSPDocument()->GetSPText();
    MenuID menu = 0;
    UInt16 item = 0;
    // A choice arrives either as an item of the elements menu or as kCmdApplyElement; both get the
    // same answer, whichever element is meant.
    const bool isElementChoice = LCommander::IsSyntheticCommand(command, menu, item)
                                     ? menu == kElementsMenu
                                     : command == kCmdApplyElement;
    // The object is made only to be asked for its state and is not executed, so the element index
    // 0 merely fills the argument.
    std::unique_ptr<OBCommandImp> object;
    if (isElementChoice)
        object = std::make_unique<OBChangeCurrentElementCommand>(text.Script(), 0);
    else if (command == kCmdToggleDualDialogue)
        object = std::make_unique<OBToggleDualDialogueCommand>(text);
    else
        return std::nullopt;
    bool enabled = true;
    OBCommandUIObject status(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    object->UpdateStatus(status);
    return enabled;
}

std::optional<bool> OMSPDocument::LockedStatus(CommandT command)
{
    // The first list that names the command wins, so these stay enabled in a locked script even if
    // a range further down covers their numbers.
    if (IsAmong(command, {kCmdTitlePage, kCmdInsertBookmark, kCmdBookmarks, kCmdNextBookmark, kCmdPreviousBookmark,
                          kCmdInsertScriptNote, kCmdScriptNotesSheet}))
        return true;
    // Reports and exports only read the script, so the lock leaves them available once there is
    // text.
    if (IsAmong(command, {kCmdSceneReport, kCmdScriptNotesReport, kCmdCharacterReport, kCmdLocationReport,
                          kCmdCastReport, kCmdStatisticsReport, kCmdAvidExport, kCmdScriptNotesExport}))
        return HasText();
    if (IsAmong(command, {kCmdUndo, kCmdSaveCopy, kCmdRedo, kCmdSelectCurrentScene,
                          kCmdParagraphNumbers, kCmdShowRuler, kCmdHeaderFooter, kCmdSmartType, kCmdMacros,
                          kCmdEditLabel, kCmdEditNextLabel, kCmdReformat, kCmdFormatAssistant, kCmdSpeechControl,
                          kCmdCharacterNames, kCmdReapplyElements, kCmdLaunch, kCmdOtherSpaceBefore,
                          kCmdFillElementsMenu, kCmdHostCollaboration, kCmdCompareScripts, kCmdUnsplit,
                          kCmdUseSelectionForFind}) ||
        IsWithin(command, kCmdSaveAs, kCmdPageSetup) || IsWithin(command, kCmdEditSceneNumber, kCmdMoreContinued) ||
        IsWithin(command, kCmdSpelling, kCmdReformat) ||
        IsWithin(command, kCmdToggleContinued, kCmdToggleVoiceOverLower) || IsWithin(command, kCmdGoToPage, kCmdGoToParagraph) ||
        IsWithin(command, kCmdClearRevised, kCmdRevisions) ||
        IsWithin(command, kCmdLockPages, kCmdEditPageLabel))
        return false;
    return std::nullopt;
}

// After the handlers, the commands whose state this document decides; none for those it leaves to its bases.
std::optional<bool> OMSPDocument::ScriptStatus(CommandT command)
{
    if (IsAmong(command, {kCmdPrint, kCmdPrintPreview, kCmdSmartType, kCmdMacros, kCmdReapplyElements,
                          kCmdBookmarkItem, kCmdFillElementsMenu}) ||
        IsWithin(command, kCmdInsertBookmark, kCmdPreviousBookmark))
        return true;
    if (IsAmong(command, {kCmdCompare, kCmdCompareScripts}) || IsReportCommand(command))
        return HasText();
    if (command == kCmdCollaboration || command == kCmdHostCollaboration)
        return OBCollabFactory::IsEditingAllowed();
    // Offers is asked first, so the email command is not even built when the installed dialogs
    // have no entry for it.
    if (command == kCmdEmail)
        return OMSPDocumentDialogs::Get().Offers(Entry::Email) && OMEmailCommandImp(this).IsEnabled();
    if (command == kCmdAddLockedBreak || command == kCmdRemoveLockedBreak)
        return OBCollabFactory::IsEditingAllowed() && GetSPDocument()->HasLockedPages();
    return std::nullopt;
}

// ObeyMenuChoice takes item n as element n - 1, so the elements have to fill the menu from its
// first item in list order.
void OMSPDocument::FillElementsMenu()
{
    OBSPText& text = *GetSPDocument()->GetSPText();
    FillElementMenu(GetOMWindow()->FetchMenu(kElementsMenu), text.FindElementAt(gSelectionRangeSpec), text.Elements(),
                    ElementItems::Commands);
}

// Counts on the script and its text being there, as neither is tested here.
bool OMSPDocument::HasText() const
{
    return GetSPDocument()->GetSPText()->TextLength() > 0;
}
