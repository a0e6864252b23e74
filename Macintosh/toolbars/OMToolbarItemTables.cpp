/*
 * Holds the rows that describe the program's toolbar items, in four tables by kind, and answers
 * lookups on them. Rows carry short names; Identifier adds the prefix to make the full identifier,
 * and LabelOf strips it again to find the text for the user. A name must stand in only one table,
 * because lookups take the first match and CreateItemImp does not try the tables in the order
 * LabelOf does. The system's items have no rows, so IsSpacer and LabelOf know them by full
 * identifier.
 */
#include "Macintosh/toolbars/OMToolbarItemTables.h"

#include "Core/Common/base/OBCommandNumbers.h"

#include <utility>

namespace OMToolbarItems {

namespace {

constexpr UInt32 Cmd(std::int32_t command)
{
    return static_cast<UInt32>(command);
}

// A new row also needs its short name in a factory's AllowedItems, or Cleaned drops the item from
// arrangements. The order of the rows has no effect, since lookups go by name.
constexpr CommandItem kCommandItems[] = {
    {"spi", "Scene Properties", "inspector.png", Cmd(kCmdShowHideInspector), "SPIHelp"},
    {"titlepage", "Title Page", "titlePage.png", Cmd(kCmdTitlePage), "TitlePageHelp"},
    {"navigator", "Navigator", "navigator.png", Cmd(kCmdShowHideNavigator), "NavigatorHelp"},
    {"find", "Find", "srch_32.png", Cmd(kCmdFind), "FindHelp"},
    {"findnext", "Find Next", "findnext.png", Cmd(kCmdFindAgain), "FindNextHelp"},
    {"save", "Save", "save_32.png", Cmd(kCmdSave), "SaveHelp"},
    {"spelling", "Spelling", "spelling.png", 1410, "SpellingHelp"},
    {"thesaurus", "Thesaurus", "thesaurus.png", 1411, "ThesaurusHelp"},
    {"newscene", "New Scene", "scenenew.png", Cmd(kCmdInsertNewScene), "NewSceneHelp"},
    {"toscript", "Send to Script", "toscript.png", Cmd(kCmdSendSummaryToScript), "CopySummaryHelp"},
    {"dualdialogue", "Dual Dialogue", "dualdialogue.png", Cmd(kCmdToggleDualDialogue), "DualDialogueHelp"},
    {"reformat", "Reformat", "reformat.png", Cmd(kCmdReformat), "ReformatHelp"},
    {"cut", "Cut", "cut.png", Cmd(kCmdCut), "CutHelp"},
    {"copy", "Copy", "copy.png", Cmd(kCmdCopy), "CopyHelp"},
    {"paste", "Paste", "paste.png", Cmd(kCmdPaste), "PasteHelp"},
    {"undo", "Undo", "undo.png", Cmd(kCmdUndo), "UndoHelp"},
    {"redo", "Redo", "redo.png", Cmd(kCmdRedo), "RedoHelp"},
    {"revpara", "Revert Paragraph", "revertparagraph.png", Cmd(kCmdReapplyElements), "RevertParagraphHelp"},
    {"togglecase", "tOGGLE cASE", "ToggleCase.png", Cmd(kCmdChangeCase), "ToggleCaseHelp"},
};

// The third field is the plain image and the fourth the selected one; ConfigureItem registers the
// pair for the item, besides the setup that a command item gets.
constexpr ToggleItem kToggleItems[] = {
    {"invisibles", "Invisibles", "invisibles.png", "invisiblesSelected.png", Cmd(kCmdShowInvisibles), "InvisiblesHelp"},
    {"revision", "Revision Mode", "revision.png", "revisionSelected.png", Cmd(kCmdToggleRevisionMode),
     "RevisionModeHelp"},
};

// "styleNNNNL.png" is the name OMStylesMenuToolbarItem::IconName builds when no style is checked,
// so the styles item starts with the picture for plain text. The bookmarks row names no menu, and
// only the highlighter sends its command on a click.
constexpr MenuItem kMenuItems[] = {
    {"boookmarks.list", "Bookmarks", "bookmark.png", "bookmarkDisabled.png", Cmd(kCmdBookmarks), "BookmarksHelp",
     nullptr, false},
    {"styles", "Styles", "styleNNNNL.png", "styleDisabled.png", 5002, "StylesHelp", "Styles Toolbar Item", false},
    {"highlighter", "Highlighter", "hilighter.png", "hilighterDisabled.png", Cmd(kCmdHighlight), "HighlighterHelp",
     "Highlighter Toolbar Item", true},
};

} // namespace

std::span<const CommandItem> CommandItems()
{
    return kCommandItems;
}

std::span<const ToggleItem> ToggleItems()
{
    return kToggleItems;
}

const std::vector<SegmentedItem>& SegmentedItems()
{
    // Built on the first call and kept for the run, so pointers to its rows stay valid. Each radio
    // segment names a selected image, while the momentary ones have null there, which readers must
    // allow for.
    static const std::vector<SegmentedItem> kItems = {
        {"scriptnote", "ScriptNote", "ScriptNoteHelp",
         {{"Previous ScriptNote", "left.png", Cmd(kCmdPreviousScriptNote), false, nullptr},
          {"New ScriptNote", "newnoteseg.png", Cmd(kCmdInsertScriptNote), false, nullptr},
          {"Next ScriptNote", "right.png", Cmd(kCmdNextScriptNote), false, nullptr}}},
        {"splitpanels", "Split", "SplitHelp",
         {{"Unsplit", "splitnone.png", Cmd(kCmdUnsplit), true, "splitnoneinv.png"},
          {"Split Vertically", "splitv.png", Cmd(kCmdSplitVertically), true, "splitvinv.png"},
          {"Split Horizontally", "splith.png", Cmd(kCmdSplitHorizontally), true, "splithinv.png"}}},
        {"alignment", "Alignment", "AlignmentHelp",
         {{"Left", "alignleft.png", Cmd(kCmdAlignLeft), true, "alignleftinv.png"},
          {"Center", "aligncenter.png", Cmd(kCmdAlignCenter), true, "aligncenterinv.png"},
          {"Right", "alignright.png", Cmd(kCmdAlignRight), true, "alignrightinv.png"},
          {"Full", "alignfull.png", Cmd(kCmdAlignFull), true, "alignfullinv.png"}}},
        {"bookmarks", "Bookmark", "BookmarkHelp",
         {{"Previous Bookmark", "left.png", Cmd(kCmdPreviousBookmark), false, nullptr},
          {"Insert Bookmark", "newbookmarkseg.png", Cmd(kCmdInsertBookmark), false, nullptr},
          {"Next Bookmark", "right.png", Cmd(kCmdNextBookmark), false, nullptr}}},
        {"revisions", "Revisions", "RevisionsHelp",
         {{"Previous Revision", "left.png", Cmd(kCmdPreviousRevision), false, nullptr},
          {"Mark Revised", "revmarkSeg.png", Cmd(kCmdMarkRevised), false, nullptr},
          {"Clear Revised", "revclearSeg.png", Cmd(kCmdClearRevised), false, nullptr},
          {"Next Revision", "right.png", Cmd(kCmdNextRevision), false, nullptr}}},
    };
    return kItems;
}

std::span<const MenuItem> MenuItems()
{
    return kMenuItems;
}

// Takes a short name only: "find" gives "com.ombrel.toolbar.find".
std::string Identifier(const char* name)
{
    return std::string(kPrefix) + name;
}

bool IsSpacer(const std::string& identifier)
{
    // Cleaned lets these repeat, so an identifier added here could appear more than once in a
    // toolbar.
    return identifier == kSeparator || identifier == kSpace || identifier == kFlexibleSpace;
}

std::string LabelOf(const std::string& identifier)
{
    static const std::pair<const char*, const char*> kSystemLabels[] = {
        {kSeparator, "Separator"}, {kSpace, "Space"}, {kFlexibleSpace, "Flexible Space"},
        {kPrint, "Print"}, {kCustomize, "Customize"}};
    for (const auto& [system, label] : kSystemLabels)
        if (identifier == system)
            return label;
    // "com.ombrel.toolbar.spi" is cut to "spi", which finds "Scene Properties". Without the prefix
    // the name is empty and equals no row's, so the search falls through to the last return.
    const std::string name = identifier.starts_with(kPrefix) ? identifier.substr(std::string(kPrefix).size()) : "";
    for (const CommandItem& item : kCommandItems)
        if (name == item.name)
            return item.label;
    for (const ToggleItem& item : kToggleItems)
        if (name == item.name)
            return item.label;
    for (const SegmentedItem& item : SegmentedItems())
        if (name == item.name)
            return item.label;
    for (const MenuItem& item : kMenuItems)
        if (name == item.name)
            return item.label;
    return identifier;
}

} // namespace OMToolbarItems
