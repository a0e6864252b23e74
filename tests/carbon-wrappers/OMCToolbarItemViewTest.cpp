/*
 * Builds a toolbar with a segmented alignment item and a bookmarks item with a menu, and checks
 * that the views, menus and commands of both stay in step. The toolbar asks the factory for each
 * item and then has it configured, which is where the controllers are attached. Later the tests
 * find a controller through its item and reach the view from there. Status flows from an updater
 * into the item, its view and its menu, while clicks and menu choices flow out as commands that a
 * handler on the application's target records. The images and the menu belong to the fixture and
 * must be in the factory before the items are set.
 */
#include "carbon-wrappers/OMCSegmentedToolbarItem.h"
#include "carbon-wrappers/OMCToolbar.h"
#include "carbon-wrappers/OMCToolbarItemControlController.h"

#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/toolbox/SegmentedViews.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr UInt32 kLeft = 301;
constexpr UInt32 kCentre = 302;
constexpr UInt32 kRight = 303;
constexpr UInt32 kBookmarks = 401;
const std::string kAlignment = "com.ombrel.toolbar.alignment";
const std::string kBookmarksID = "com.ombrel.toolbar.bookmarks";

// Owned by the caller.
CGImageRef SolidImage(const QTemporaryDir& folder, Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    // The colour's number names the file, so two colours in one folder do not overwrite each
    // other.
    const QString path = folder.filePath(QString::number(int(colour)) + ".png");
    image.save(path);
    const OMCString text(path.toStdString());
    const OMCRef<CFURLRef> url(CFURLCreateWithFileSystemPath(nullptr, text.Get(), kCFURLPOSIXPathStyle, false), true);
    return OMCImageDataProvider(url.Get()).CreateImage(OMCImageDataProvider::kPNG, nullptr, false, 0);
}

// Makes the items and attaches their controllers. The images and the menu are only passed along;
// the fixture fills them in and releases them.
class ItemFactory : public OMCToolbarFactoryInterface {
public:
    CGImageRef enabledImage = nullptr;
    CGImageRef disabledImage = nullptr;
    MenuRef bookmarksMenu = nullptr;

    OMCToolbarItemImp* CreateItemImp(OMCToolbar&, CFStringRef identifier, HIToolbarItemRef item) override
    {
        if (OMCUtil::ToStdString(identifier) == kAlignment)
            return new OMCSegmentedToolbarItem(item);
        return new OMCCommandToolbarItem(item, "Command");
    }
    bool ConfigureItem(OMCToolbarItemWrapper& item) override
    {
        if (item.GetIdentifier() == kAlignment) {
            // The pointer is not kept here: the controller is found again through Find and goes
            // away with its item. The order of the entries fixes the segment numbers, Left being 1
            // and Right 3.
            new OMCToolbarItemSegmentController(item.GetItemRef(), {{"Left", kLeft, "left.png", kHISegmentBehaviorRadio},
                                                                    {"Centre", kCentre, "centre.png", kHISegmentBehaviorRadio},
                                                                    {"Right", kRight, "right.png", kHISegmentBehaviorRadio}});
            return true;
        }
        if (item.GetIdentifier() == kBookmarksID) {
            // This is the item's own command; choosing from its menu sends the command of the menu
            // entry instead.
            item.SetCommandID(kBookmarks);
            new OMCMenuToolbarItemController(item.GetItemRef(), enabledImage, disabledImage, true, bookmarksMenu);
            return true;
        }
        // Tells the caller that no configuration was done for this identifier.
        return false;
    }
    void GetDefaultIdentifiers(CFMutableArrayRef) override {}
    void GetAllowedIdentifiers(CFMutableArrayRef) override {}
};

// Answers status requests from a table that the test fills in.
struct ItemStatuses : OMCCommandStateUpdater {
    std::map<UInt32, OMCCommandStatus> statuses;
    OMCCommandStatus GetCommandStatus(UInt32 command) override
    {
        // A command missing from the table gets a default entry, so its number is filled in
        // afterwards.
        OMCCommandStatus status = statuses[command];
        status.command = command;
        return status;
    }
};

// Records the commands that reach the application.
class SentCommands {
public:
    SentCommands()
    {
        const EventTypeSpec type{kEventClassCommand, kEventCommandProcess};
        // The handler is given the address of the vector, so this object has to stay where it is
        // until the destructor removes the handler.
        InstallEventHandler(GetApplicationEventTarget(), &Record, 1, &type, &commands, &mHandler);
    }
    ~SentCommands() { RemoveEventHandler(mHandler); }
    std::vector<UInt32> commands;

private:
    static OSStatus Record(EventHandlerCallRef, EventRef event, void* data)
    {
        HICommand command{};
        GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
        static_cast<std::vector<UInt32>*>(data)->push_back(command.commandID);
        // Reporting the command as handled ends its journey here.
        return noErr;
    }
    EventHandlerRef mHandler = nullptr;
};

class OMCToolbarItemViewTest : public testing::Test {
protected:
    // The toolbar is given the factory, so the factory is declared before it and is destroyed
    // after it.
    OMCToolbarItemViewTest() : mToolbar("com.ombrel.v8.texttoolbar", 0, mFactory)
    {
        mFactory.enabledImage = SolidImage(mFolder, Qt::green);
        mFactory.disabledImage = SolidImage(mFolder, Qt::gray);
        CreateNewMenu(9, 0, &mFactory.bookmarksMenu);
        InsertMenuItemTextWithCFString(mFactory.bookmarksMenu, CFSTR("Act One"), 0, 0, 501);
        mToolbar.InstallHandler();
        // Configuring the items reads the images and the menu from the factory, so this comes
        // last. Alignment becomes item 0 and bookmarks item 1.
        mToolbar.SetItems({kAlignment, kBookmarksID});
    }
    ~OMCToolbarItemViewTest() override
    {
        ReleaseMenu(mFactory.bookmarksMenu);
        CGImageRelease(mFactory.enabledImage);
        CGImageRelease(mFactory.disabledImage);
        // The chooser is global to the toolbox, so it is cleared to keep one test's choice out of
        // the next.
        SetContextualMenuChooser({});
    }

    HIToolbarItemRef Item(CFIndex index) { return mToolbar.CopyItemAt(index); }
    // The result of Find is used unchecked, so the index must name an item that has a controller;
    // both items of this fixture do.
    ControlRef ViewOf(CFIndex index) { return OMCToolbarItemControlController::Find(Item(index))->GetControl()->GetControlRef(); }

    QTemporaryDir mFolder;
    ItemFactory mFactory;
    OMCToolbar mToolbar;
};

TEST_F(OMCToolbarItemViewTest, ControllersLiveAsLongAsTheirItems)
{
    HIToolbarItemRef bookmarks = Item(1);
    ASSERT_NE(OMCToolbarItemControlController::Find(bookmarks), nullptr);
    HIToolbarItemRef plain = nullptr;
    // An item created outside the toolbar does not pass through ConfigureItem and so has no
    // controller.
    HIToolbarItemCreate(CFSTR("plain"), 0, &plain);
    EXPECT_EQ(OMCToolbarItemControlController::Find(plain), nullptr);
    HIToolbarItemRelease(plain);

    // Taking the item out of the toolbar ends its controller as well, and a lookup by the old
    // reference then finds nothing.
    HIToolbarRemoveItemAtIndex(mToolbar.GetToolbarRef(), 1);
    EXPECT_EQ(OMCToolbarItemControlController::Find(bookmarks), nullptr);
}

TEST_F(OMCToolbarItemViewTest, SegmentsAreListedInTheItemsMenu)
{
    // The copied menu comes with a reference, which the wrapper is told to own.
    const OMCMenu menu(HIToolbarItemCopyMenu(Item(0)), true);
    ASSERT_EQ(menu.CountItems(), 3);
    const struct {
        MenuItemIndex index;
        const char* label;
        MenuCommand command;
    } cases[] = {{1, "Left", kLeft}, {2, "Centre", kCentre}, {3, "Right", kRight}};
    for (const auto& test : cases) {
        OMCMenuItem item(menu.GetMenuRef(), test.index);
        EXPECT_EQ(item.GetText(), test.label);
        EXPECT_EQ(item.GetCommandID(), test.command);
    }
    EXPECT_EQ(HISegmentedViewGetSegmentCount(ViewOf(0)), 3u);
    // Segments are counted from 1, so 2 is the centre one.
    EXPECT_EQ(HISegmentedViewGetSegmentCommand(ViewOf(0), 2), kCentre);
}

TEST_F(OMCToolbarItemViewTest, SegmentsFollowTheirOwnCommandsAndTheLastDecidesTheRest)
{
    ItemStatuses statuses;
    // After the command come the enabled flag and the checked flag: Left is enabled and on, Centre
    // enabled and off, Right disabled and off.
    statuses.statuses[kLeft] = {kLeft, true, true};
    statuses.statuses[kCentre] = {kCentre, true, false};
    statuses.statuses[kRight] = {kRight, false, false};
    // The front item is the alignment item, since it was set first.
    mToolbar.GetItems().front().UpdateStatus(statuses, nullptr);

    const ControlRef view = ViewOf(0);
    EXPECT_TRUE(HISegmentedViewIsSegmentEnabled(view, 1));
    EXPECT_EQ(HISegmentedViewGetSegmentValue(view, 1), 1);
    EXPECT_EQ(HISegmentedViewGetSegmentValue(view, 2), 0);
    EXPECT_FALSE(HISegmentedViewIsSegmentEnabled(view, 3));
    // Right is the last segment and is disabled, so the view and the toolbar item are disabled as
    // a whole, although segments 1 and 2 have enabled commands.
    EXPECT_FALSE(IsControlEnabled(view));
    EXPECT_TRUE(HIToolbarItemGetAttributes(Item(0)) & kHIToolbarItemDisabled);
    const OMCMenu menu(HIToolbarItemCopyMenu(Item(0)), true);
    // The menu entry for Left is disabled too, despite its own enabled status, but it keeps its
    // check mark.
    EXPECT_FALSE(IsMenuItemEnabled(menu.GetMenuRef(), 1));
    EXPECT_TRUE(IsMenuItemChecked(menu.GetMenuRef(), 1));
}

TEST_F(OMCToolbarItemViewTest, ClickingASegmentSendsItsCommand)
{
    SentCommands sent;
    auto buttons = ViewOf(0)->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 3);
    // The button list counts from 0 and the segments from 1, so button 2 is segment 3, Right.
    buttons[2]->click();
    EXPECT_EQ(sent.commands, (std::vector<UInt32>{kRight}));
    // The click selects the segment as well as sending its command.
    EXPECT_EQ(HISegmentedViewGetSegmentValue(ViewOf(0), 3), 1);
}

TEST_F(OMCToolbarItemViewTest, MenuItemViewsAreSizedByTheDisplaySize)
{
    // The view follows the toolbar's display size without being rebuilt by the test: 32 pixels at
    // first, 24 once the size is small.
    EXPECT_EQ(ViewOf(1)->size(), QSize(32, 32));
    HIToolbarSetDisplaySize(mToolbar.GetToolbarRef(), kHIToolbarDisplaySizeSmall);
    EXPECT_EQ(ViewOf(1)->size(), QSize(24, 24));
}

TEST_F(OMCToolbarItemViewTest, TheMenuPopsUpAndSendsTheChosenCommand)
{
    SentCommands sent;
    // Takes the place of a user who picks the first entry, so that no menu has to be shown.
    SetContextualMenuChooser([](MenuRef) -> MenuItemIndex { return 1; });
    EXPECT_EQ(HIToolbarItemPerformAction(Item(1)), noErr);
    // 501 is the command given to "Act One" in the fixture. It is the only one sent; the item's
    // own kBookmarks does not appear.
    EXPECT_EQ(sent.commands, (std::vector<UInt32>{501}));
}

TEST_F(OMCToolbarItemViewTest, DisablingSwapsTheImageOnlyWhenTheStateChanges)
{
    // The cast holds because ConfigureItem attaches this controller type to the bookmarks item.
    auto& controller = static_cast<OMCMenuToolbarItemController&>(*OMCToolbarItemControlController::Find(Item(1)));
    const ControlRef view = ViewOf(1);
    // Identifies the image on display by one pixel, which is enough because each test image has a
    // single colour. The copy is released on every call.
    const auto shown = [view] {
        CGImageRef image = HIImageViewCopyImage(view);
        const QColor colour(CGImageGetQImage(image).pixel(0, 0));
        CGImageRelease(image);
        return colour;
    };
    EXPECT_EQ(shown(), QColor(Qt::green));
    controller.SetEnabled(false);
    EXPECT_EQ(shown(), QColor(Qt::gray));
    EXPECT_FALSE(IsControlEnabled(view));
    EXPECT_TRUE(HIToolbarItemGetAttributes(Item(1)) & kHIToolbarItemDisabled);
    // Disabling again changes nothing: the grey image stays, and the next enable still brings back
    // the green one.
    controller.SetEnabled(false);
    EXPECT_EQ(shown(), QColor(Qt::gray));
    controller.SetEnabled(true);
    EXPECT_EQ(shown(), QColor(Qt::green));
    EXPECT_TRUE(IsControlEnabled(view));
    // The toolbar item's own disabled flag has to be cleared along with the view's state.
    EXPECT_FALSE(HIToolbarItemGetAttributes(Item(1)) & kHIToolbarItemDisabled);
}

} // namespace
