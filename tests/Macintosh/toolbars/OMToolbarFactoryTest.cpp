/*
 * Checks the toolbars from their default items, through removal and customizing, to the menus of
 * their pop-up items. An arrangement is kept in a preference as item identifiers, each followed by
 * a newline. A change made in one script window is expected in the other open script windows, in
 * the preference and in scripts opened later. The pop-up tests put a single item in the toolbar,
 * push a made-up command status into it and then read a copy of its menu.
 */
#include "Macintosh/toolbars/OMToolbarFactory.h"

#include "Common/script-pane/finders/OBParDataFinder.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Macintosh/toolbars/OMBookmarksMenuToolbarItem.h"
#include "Macintosh/toolbars/OMHighlighterMenuToolbarItem.h"
#include "Macintosh/toolbars/OMStylesMenuToolbarItem.h"
#include "Macintosh/toolbars/OMWindowToolbarFactories.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCToolbarItemControlController.h"
#include "tests/Macintosh/ScriptWindowFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The key is built from the toolbar's identifier, so each kind of toolbar keeps an arrangement of
// its own.
const std::string kScriptKey = std::string(OMScriptToolbarFactory::kToolbarIdentifier) + OMToolbarFactory::kItemsKeySuffix;

// Adds the prefix shared by the program's own items; the print item and the spacers below carry
// the system's prefix instead. The rest must match the item's identifier letter for letter,
// including the three o's of "boookmarks.list".
std::string ToolbarItem(const std::string& name)
{
    return "com.ombrel.toolbar." + name;
}

const std::string kPrintItem = "com.apple.hitoolbox.toolbar.print";
const std::string kSeparatorItem = "com.apple.hitoolbox.toolbar.separator";
const std::string kSpaceItem = "com.apple.hitoolbox.toolbar.space";
const std::string kFlexibleSpaceItem = "com.apple.hitoolbox.toolbar.flexiblespace";

// The status of every command: enabled, and checked for the commands given.
class FixedStatus : public OMCCommandStateUpdater {
public:
    explicit FixedStatus(std::set<UInt32> checked) : mChecked(std::move(checked)) {}
    // Commands outside the set are enabled too, just not checked. An item that ends up disabled in
    // these tests was therefore disabled by its own rules and not by this status.
    OMCCommandStatus GetCommandStatus(UInt32 command) override { return {command, true, mChecked.contains(command)}; }

private:
    std::set<UInt32> mChecked;
};

class OMToolbarFactoryTest : public ScriptWindowFixture {
protected:
    // The pop-up items' menus come from the menu description, which the program opens at start-up.
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        OMCNibManager::Instance().AddNib(CFSTR("Menus"));
    }
    // Makes a further script beside the fixture's mDocument; the tests that call this close it
    // themselves.
    OMSPDocument* NewScript() { return OMSPDocument::Make(&mApp, {}); }
    static OMCToolbar& ToolbarOf(OMSPDocument& document) { return *document.GetSPWindow()->GetToolbar(); }
    // Looks for the item by the class of its implementation and gives the first match, or null
    // when the toolbar has none, so callers assert on the result before using it.
    template <class ItemClass>
    static ItemClass* Find(OMCToolbar& toolbar)
    {
        for (OMCToolbarItem& item : toolbar.GetItems())
            if (auto* found = dynamic_cast<ItemClass*>(&item.GetImp()))
                return found;
        return nullptr;
    }
    static std::vector<std::string> MenuTexts(MenuRef menu)
    {
        std::vector<std::string> texts;
        // Menu items are numbered from 1, so the count itself is a valid index.
        for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index) {
            CFStringRef text = nullptr;
            CopyMenuItemTextAsCFString(menu, index, &text);
            // The text was copied for the caller, who owns that reference; passing true hands it
            // over to the string object.
            texts.push_back(OMCString(text, true).ToStdString());
        }
        return texts;
    }
};

TEST_F(OMToolbarFactoryTest, EachWindowKindShowsItsDefaultItems)
{
    OpenDocument();
    EXPECT_EQ(ToolbarOf(*mDocument).GetItemIdentifiers(),
              (std::vector<std::string>{ToolbarItem("save"), kPrintItem, kSeparatorItem, ToolbarItem("spelling"), kFlexibleSpaceItem,
                                        ToolbarItem("scriptnote"), ToolbarItem("newscene"), ToolbarItem("titlepage"), kFlexibleSpaceItem,
                                        ToolbarItem("splitpanels"), ToolbarItem("spi"), ToolbarItem("navigator")}));
    EXPECT_EQ(OMTextToolbarFactory().DefaultItems(), (std::vector<std::string>{ToolbarItem("save"), kPrintItem, kSpaceItem, ToolbarItem("spelling"),
                                                                                ToolbarItem("thesaurus"), kSpaceItem, ToolbarItem("find")}));
    EXPECT_EQ(OMTitlePageToolbarFactory().DefaultItems(), std::vector<std::string>{kPrintItem});
    const std::vector<std::string> allowed = OMScriptToolbarFactory().AllowedItems();
    // The bookmarks list is not among the default items above, yet the user must be able to add
    // it.
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), "com.ombrel.toolbar.boookmarks.list"), allowed.end());
}

TEST_F(OMToolbarFactoryTest, ItemsCarryTheirKindsLabelsCommandsAndHelp)
{
    OpenDocument();
    OMCToolbar& toolbar = ToolbarOf(*mDocument);
    // The order matters below, where items are fetched by position: 0 is save, 2 is the script
    // note and 5 is print.
    toolbar.SetItems({ToolbarItem("save"), ToolbarItem("invisibles"), ToolbarItem("scriptnote"), ToolbarItem("styles"), kSeparatorItem, kPrintItem});
    std::vector<std::string> kinds;
    for (OMCToolbarItem& item : toolbar.GetItems())
        kinds.push_back(item.GetImp().GetName());
    // Print has a system identifier but is still an ordinary command item, hence "Command" at both
    // ends of the list.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Command", "Toggle", "Segmented", "Menu", "Separator", "Command"}));
    HIToolbarItemRef save = toolbar.CopyItemAt(0);
    EXPECT_EQ(OMCString(HIToolbarItemCopyLabel(save), true).ToStdString(), "Save");
    EXPECT_EQ(OMCToolbarItemWrapper(save).GetCommandID(), 5u);
    EXPECT_NE(HIToolbarItemGetImage(save), nullptr);
    EXPECT_EQ(OMCToolbarItemWrapper(toolbar.CopyItemAt(2)).GetCommandID(), 2400u);
    EXPECT_EQ(OMCToolbarItemWrapper(toolbar.CopyItemAt(5)).GetCommandID(), 9u);
}

TEST_F(OMToolbarFactoryTest, AnUnknownIdentifierIsNotSetUpAndBecomesAPlainCommandItem)
{
    OpenDocument();
    OMScriptToolbarFactory factory;
    HIToolbarItemRef item = nullptr;
    HIToolbarItemCreate(CFSTR("com.ombrel.toolbar.nosuchitem"), 0, &item);
    OMCToolbarItemWrapper wrapper(item);
    // The factory declines to set up an identifier it does not know, but still makes an
    // implementation for it, so a toolbar holding such an item does not end up with null.
    EXPECT_FALSE(factory.ConfigureItem(wrapper));
    std::unique_ptr<OMCToolbarItemImp> imp(factory.CreateItemImp(ToolbarOf(*mDocument), CFSTR("com.ombrel.toolbar.nosuchitem"), item));
    EXPECT_EQ(imp->GetName(), "Command");
    // The implementation was made for this item, so it is destroyed before the item's reference is
    // given up.
    imp.reset();
    HIToolbarItemRelease(item);
}

TEST_F(OMToolbarFactoryTest, RemovingAnItemChangesEveryScriptToolbarOnceAndIsRemembered)
{
    OpenDocument();
    OMSPDocument* second = NewScript();
    OMCToolbar& first = ToolbarOf(*mDocument);
    const std::vector<std::string> defaults = first.GetItemIdentifiers();
    // The item is taken out through the toolbox and not through SetItems, so the program has to
    // learn of the change from the toolbar itself.
    ASSERT_EQ(HIToolbarRemoveItemAtIndex(first.GetToolbarRef(), 0), noErr);
    // Just the first item may be missing. If the change were passed round and applied again, the
    // print item that moved to the front would be gone as well.
    std::vector<std::string> expected(defaults.begin() + 1, defaults.end());
    EXPECT_EQ(first.GetItemIdentifiers(), expected);
    EXPECT_EQ(ToolbarOf(*second).GetItemIdentifiers(), expected);
    std::string stored;
    OBPreference().GetString(kScriptKey, stored);
    // The newline belongs to the search, so that a longer identifier with the same beginning would
    // not count as a match.
    EXPECT_EQ(stored.find(ToolbarItem("save") + "\n"), std::string::npos);
    // This script is made after the removal, so its toolbar shows that the stored arrangement is
    // used for new windows.
    OMSPDocument* third = NewScript();
    EXPECT_EQ(ToolbarOf(*third).GetItemIdentifiers(), expected);
    // The text toolbar keeps its own.
    EXPECT_EQ(OMTextToolbarFactory().StoredItems(OMTextToolbarFactory::kToolbarIdentifier), OMTextToolbarFactory().DefaultItems());
    second->Close();
    third->Close();
}

TEST_F(OMToolbarFactoryTest, AStoredArrangementIsCleanedBeforeItIsShown)
{
    const OMScriptToolbarFactory factory;
    // A stored text with nothing usable in it counts as no arrangement. The empty text and the one
    // with two blank lines and a foreign item both give the defaults, not an empty toolbar.
    const struct {
        std::string stored;
        std::vector<std::string> shown;
    } cases[] = {
        // A foreign or text-only item is dropped; spacers may repeat, other items show once.
        {ToolbarItem("find") + "\ncom.evil.item\n" + ToolbarItem("find") + "\n" + kSpaceItem + "\n" + kSpaceItem + "\n",
         {ToolbarItem("find"), kSpaceItem, kSpaceItem}},
        {"", factory.DefaultItems()},
        {"\n\ncom.evil.item\n", factory.DefaultItems()},
    };
    for (const auto& row : cases) {
        OBPreference().SetString(kScriptKey, row.stored);
        EXPECT_EQ(factory.StoredItems(OMScriptToolbarFactory::kToolbarIdentifier), row.shown) << row.stored;
    }
    // The preference is written before the document opens, because the new window's toolbar takes
    // its items from it. One valid item is enough: it is shown alone, without defaults added.
    OBPreference().SetString(kScriptKey, ToolbarItem("navigator") + "\nforeign\n");
    OpenDocument();
    EXPECT_EQ(ToolbarOf(*mDocument).GetItemIdentifiers(), std::vector<std::string>{ToolbarItem("navigator")});
}

TEST_F(OMToolbarFactoryTest, CustomizingAsksWithTheListsAndAppliesTheAnswerToEveryScriptWindow)
{
    OpenDocument();
    OMSPDocument* second = NewScript();
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    // The answer is cleaned like a stored arrangement: the foreign item and the second navigator
    // are dropped, which leaves the navigator and the space.
    answer.mToolbarItems = {ToolbarItem("navigator"), "com.evil.item", kSpaceItem, ToolbarItem("navigator")};
    // The answers are used up in order: the first customizing is accepted, the second cancelled.
    mResponder.Then(OBQuestion::Kind::CustomizeToolbar, answer).Then(OBQuestion::Kind::CustomizeToolbar, OBAnswer::kCancel);
    // Taken before the command, which replaces the arrangement that the question is expected to
    // show as current.
    const std::vector<std::string> before = ToolbarOf(*mDocument).GetItemIdentifiers();
    mDocument->GetSPWindow()->ObeyCommand(kCmdCustomizeToolbar, nullptr);
    const OBQuestion& asked = mResponder.LastAsked();
    EXPECT_EQ(asked.mToolbarCurrent, before);
    EXPECT_EQ(asked.mToolbarDefault, OMScriptToolbarFactory().DefaultItems());
    // Calling front() on an empty list is undefined, so the test stops here if there are no
    // allowed items.
    ASSERT_FALSE(asked.mToolbarAllowed.empty());
    EXPECT_EQ(asked.mToolbarAllowed.front(), (OBToolbarItemName{ToolbarItem("navigator"), "Navigator"}));
    const std::vector<std::string> chosen{ToolbarItem("navigator"), kSpaceItem};
    EXPECT_EQ(ToolbarOf(*mDocument).GetItemIdentifiers(), chosen);
    EXPECT_EQ(ToolbarOf(*second).GetItemIdentifiers(), chosen);
    // The cancelled question is put from the other window and must leave the chosen items as they
    // are.
    second->GetSPWindow()->ObeyCommand(kCmdCustomizeToolbar, nullptr);
    EXPECT_EQ(ToolbarOf(*second).GetItemIdentifiers(), chosen);
    // A window that closes takes its items along without changing anyone's arrangement.
    second->Close();
    // Lets work that the closing put off run first, so that a late change to the arrangement would
    // show in the checks below.
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(ToolbarOf(*mDocument).GetItemIdentifiers(), chosen);
    EXPECT_EQ(OMScriptToolbarFactory().StoredItems(OMScriptToolbarFactory::kToolbarIdentifier), chosen);
}

TEST_F(OMToolbarFactoryTest, TheStylesIconAndChecksSpellTheStylesInForce)
{
    OpenDocument();
    OMCToolbar& toolbar = ToolbarOf(*mDocument);
    toolbar.SetItems({ToolbarItem("styles")});
    auto* styles = Find<OMStylesMenuToolbarItem>(toolbar);
    ASSERT_NE(styles, nullptr);
    FixedStatus none({});
    EXPECT_EQ(OMStylesMenuToolbarItem::IconName(none), "styleNNNNL.png");
    FixedStatus boldUnderlined({402, 404});
    // Each of the four letters after "style" is N while its style is off. With 402 and 404 checked
    // the first becomes B and the third U; the final L stays.
    EXPECT_EQ(OMStylesMenuToolbarItem::IconName(boldUnderlined), "styleBNUNL.png");
    styles->UpdateStatus(boldUnderlined, mDocument->GetSPWindow()->GetMacWindow());
    const OMCImage expected("styleBNUNL.png", CFBundleGetMainBundle());
    ASSERT_NE(expected.GetCGImage(), nullptr);
    // The two images are loaded separately, so their pixels are compared and not their references.
    EXPECT_EQ(CGImageGetQImage(HIToolbarItemGetImage(styles->GetItemRef())), CGImageGetQImage(expected.GetCGImage()));
    MenuRef menu = styles->CopyMenu();
    ASSERT_NE(menu, nullptr);
    // Collecting every checked command, and not just testing the two expected ones, makes a stray
    // check mark fail the test too.
    std::set<MenuCommand> checked;
    for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index) {
        MenuCommand command = 0;
        GetMenuItemCommandID(menu, index, &command);
        if (IsMenuItemChecked(menu, index))
            checked.insert(command);
    }
    ReleaseMenu(menu);
    EXPECT_EQ(checked, (std::set<MenuCommand>{402, 404}));
}

TEST_F(OMToolbarFactoryTest, TheBookmarksMenuListsTheBookmarksAsTypedOrSaysThereAreNone)
{
    OpenDocument();
    Paragraphs({{OBElement::kAction, "One."}, {OBElement::kAction, "Two."}});
    OMCToolbar& toolbar = ToolbarOf(*mDocument);
    toolbar.SetItems({ToolbarItem("boookmarks.list")});
    auto* bookmarks = Find<OMBookmarksMenuToolbarItem>(toolbar);
    ASSERT_NE(bookmarks, nullptr);
    FixedStatus status({});
    const WindowRef window = mDocument->GetSPWindow()->GetMacWindow();
    // The update fills the menu from the window's script, so it has to come before the copy, and
    // again after the bookmarks change.
    bookmarks->UpdateStatus(status, window);
    MenuRef menu = bookmarks->CopyMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(menu), std::vector<std::string>{"No Bookmarks"});
    // The line saying there are none is a notice, not a choice, so it must be disabled.
    EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
    ReleaseMenu(menu);

    OBParDataFinder finder;
    finder.Collect(OBParagraphMarkKind::Bookmark, *Pane());
    // The offsets are paragraph starts: "One." takes 0 to 3 and its paragraph end 4, so "Two."
    // starts at 5. The first name has a leading hyphen and an ampersand, which menus can treat as
    // a separator or a shortcut mark, and must still appear as typed.
    finder.Entries() = {{"-R&D", 0}, {"Two", 5}};
    // The entries are the finder's own list; they reach the script's text only when written back.
    finder.WriteBack(Text());
    bookmarks->UpdateStatus(status, window);
    menu = bookmarks->CopyMenu();
    EXPECT_EQ(MenuTexts(menu), (std::vector<std::string>{"-R&D", "Two"}));
    MenuCommand command = 0;
    GetMenuItemCommandID(menu, 1, &command);
    EXPECT_EQ(command, 1502u);
    ReleaseMenu(menu);
    EXPECT_EQ(HIToolbarItemGetAttributes(bookmarks->GetItemRef()) & kHIToolbarItemDisabled, 0u);

    // Without a window there is no script to list bookmarks from, so the item itself turns
    // disabled.
    bookmarks->UpdateStatus(status, nullptr);
    EXPECT_NE(HIToolbarItemGetAttributes(bookmarks->GetItemRef()) & kHIToolbarItemDisabled, 0u);
}

TEST_F(OMToolbarFactoryTest, TheHighlighterChecksTheLastItemForAColourNoPenHasAndPaintsItsIcon)
{
    OpenDocument();
    OMCToolbar& toolbar = ToolbarOf(*mDocument);
    toolbar.SetItems({ToolbarItem("highlighter")});
    auto* highlighter = Find<OMHighlighterMenuToolbarItem>(toolbar);
    ASSERT_NE(highlighter, nullptr);
    FixedStatus status({});
    // Without an application the current colour is black, which no pen has.
    highlighter->UpdateStatus(status, mDocument->GetSPWindow()->GetMacWindow());
    MenuRef menu = highlighter->CopyMenu();
    ASSERT_NE(menu, nullptr);
    // The loop stops before the last item, the one checked when no pen matches the current colour.
    const MenuItemIndex last = CountMenuItems(menu);
    for (MenuItemIndex index = 1; index < last; ++index)
        EXPECT_FALSE(IsMenuItemChecked(menu, index)) << index;
    EXPECT_TRUE(IsMenuItemChecked(menu, last));
    ReleaseMenu(menu);
    CGImageRef icon = highlighter->CreateIconImage();
    ASSERT_NE(icon, nullptr);
    const QImage& pixels = CGImageGetQImage(icon);
    // Opaque black is expected here; an unpainted pixel would have an alpha of 0 and differ. The
    // transparent corner shows that the colour does not simply fill the whole icon.
    EXPECT_EQ(pixels.pixelColor(8, 8), QColor(0, 0, 0));
    EXPECT_EQ(pixels.pixelColor(0, 0).alpha(), 0);
    // The pixels are a reference into the icon, so it is released only after the last of them is
    // read.
    CGImageRelease(icon);
}

} // namespace
