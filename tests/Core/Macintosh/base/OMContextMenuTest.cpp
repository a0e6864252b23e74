/*
 * Checks pop-up menus built from item lists, from menu bar commands and from strings, and the menu
 * of installed fonts. No user is needed: a chooser set by the fixture stands in for the click,
 * runs while the pop-up call is in progress, notes the texts shown and answers with an item
 * position. The tests then compare those texts and the item or command that the call returns.
 */
#include "Core/Macintosh/base/OMContextMenu.h"
#include "Core/Macintosh/base/OMFontMenuMgr.h"

#include "carbon-wrappers/OMCMenu.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LApplication.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Reads the texts from the Qt menu behind the reference, with a separator written as "-" so that
// it keeps its place in the list.
std::vector<std::string> Texts(MenuRef menu)
{
    std::vector<std::string> texts;
    for (QAction* action : GetMenuQMenu(menu)->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

// Chooses the item of that text, recording what the menu showed.
class ContextMenuTest : public testing::Test {
protected:
    void ChooseText(std::string text)
    {
        // Positions count from 1, so index 0 is answered as 1, and 0 means that nothing was
        // chosen.
        SetContextualMenuChooser([this, text](MenuRef menu) -> MenuItemIndex {
            shown = Texts(menu);
            for (std::size_t index = 0; index < shown.size(); ++index)
                if (shown[index] == text)
                    return static_cast<MenuItemIndex>(index + 1);
            return 0;
        });
    }
    // The chooser holds a pointer to the fixture and must be gone before the fixture is.
    void TearDown() override { SetContextualMenuChooser({}); }

    std::vector<std::string> shown;
    OBContextMenu menu;
};

TEST_F(ContextMenuTest, ItemsShowInOrderAndTheChosenOneIsAnswered)
{
    ChooseText("Blue");
    // The item with empty text becomes a separator and still takes a position, so Blue is item 3.
    const OBContextMenuItem chosen = menu.PopUp({{"Red", 10, true, false}, {"", 0, true, false}, {"Blue", 11, false, true}}, {5, 5});
    EXPECT_EQ(shown, (std::vector<std::string>{"Red", "-", "Blue"}));
    EXPECT_EQ(chosen.text, "Blue");
    EXPECT_EQ(chosen.command, 11);
    EXPECT_TRUE(chosen.checked);

    ChooseText("nothing of that name");
    // A dismissed menu answers with an item of command 0 and empty text.
    const OBContextMenuItem dismissed = menu.PopUp({{"Red", 10, true, false}}, {5, 5});
    EXPECT_EQ(dismissed.command, 0);
    EXPECT_EQ(dismissed.text, "");
}

TEST_F(ContextMenuTest, CommandsComeFromTheMenuBarInReverseOrder)
{
    LApplication application;
    OMCMenu edit(1, 0);
    edit.InsertItemText("Cut", 0, 0, 101);
    edit.InsertItemText("Copy", 1, 0, 102);
    application.GetMenuBar().InstallMenu(edit.GetMenuRef());
    ChooseText("Cut");
    // 999 is in no installed menu and is left out; the other two appear last first, with their
    // menu bar texts.
    EXPECT_EQ(menu.GetImp().PopUpCommands({101, 999, 102}, {0, 0}), 101);
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy", "Cut"}));
}

TEST(OMContextMenuTest, IconNamesAndStringItems)
{
    // The name is trimmed and put in lower case, then a few colours are swapped for another icon
    // name. The blank inside "Light Blue" stays.
    const struct {
        const char* text;
        const char* icon;
    } cases[] = {{" Red ", "red"}, {"Grey", "granite"}, {"PURPLE", "violet"}, {"Green", "lightgreen"}, {"Light Blue", "light blue"}};
    for (const auto& test : cases)
        EXPECT_EQ(OMContextMenuImp::IconNameOf(test.text), test.icon);

    const auto items = OBContextMenu::ItemsFromStrings({"A", "B", "C"}, boost::dynamic_bitset<>(std::string("010")));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].command, -4);
    EXPECT_TRUE(items[1].checked); // bit 1 of "010"
    // Three set bits do not fit two strings, so no item is checked at all.
    const auto unmarked = OBContextMenu::ItemsFromStrings({"A", "B"}, boost::dynamic_bitset<>(3, 7));
    EXPECT_FALSE(unmarked[0].checked || unmarked[1].checked);
}

TEST(OMFontMenuMgrTest, ListsTheInstalledFamilies)
{
    const OMCMenu fontMenu(3, 0);
    // The constructor fills the menu, which is why the items can be read at once.
    const OMFontMenuMgr manager(fontMenu.GetMenuRef(), true);
    EXPECT_EQ(Texts(fontMenu.GetMenuRef()), Drawing::Font::InstalledFamilies());
    OMCMenuItem first(fontMenu.GetMenuRef(), 1);
    EXPECT_EQ(first.GetCommandID(), kOMFontMenuCommand);
    const std::string family = Drawing::Font::InstalledFamilies().front();
    EXPECT_EQ(GetMenuQMenu(fontMenu.GetMenuRef())->actions().front()->font().family().toStdString(), family);
}

} // namespace
