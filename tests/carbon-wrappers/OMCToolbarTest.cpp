/*
 * Checks how a toolbar turns a list of identifiers into items, and how those items follow command
 * status, send commands and pick toggle images. The fixture hands the toolbar a factory, installs
 * the handler and sets three identifiers, one of which the factory declines, so a test starts with
 * the Save item first and the toggle second. Results are read both through the wrapper's item list
 * and through the actions of the QToolBar beneath it.
 */
#include "carbon-wrappers/OMCToolbar.h"

#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCToolbarImageRegistry.h"
#include "carbon-wrappers/OMCUtil.h"

#include <QAction>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr MenuCommand kSaveCommand = 5;
constexpr MenuCommand kInvisibles = 7;
const std::string kSaveID = "com.ombrel.toolbar.save";
const std::string kInvisiblesID = "com.ombrel.toolbar.invisibles";

class Factory : public OMCToolbarFactoryInterface {
public:
    int itemsChanged = 0;

    OMCToolbarItemImp* CreateItemImp(OMCToolbar&, CFStringRef identifier, HIToolbarItemRef item) override
    {
        if (OMCUtil::ToStdString(identifier) == kInvisiblesID)
            return new OMCToolbarToggleItem(item, "Toggle");
        return new OMCCommandToolbarItem(item, "Command");
    }
    // Returning false declines the identifier, and the toolbar then keeps no item for it. The
    // command given here is the one whose status enables the item and the one a click sends.
    bool ConfigureItem(OMCToolbarItemWrapper& item) override
    {
        const std::string identifier = item.GetIdentifier();
        if (identifier == kSaveID)
            item.Configure("Save", nullptr, kSaveCommand);
        else if (identifier == kInvisiblesID)
            item.Configure("Invisibles", nullptr, kInvisibles);
        else
            return false;
        return true;
    }
    void GetDefaultIdentifiers(CFMutableArrayRef) override {}
    void GetAllowedIdentifiers(CFMutableArrayRef) override {}
    void ItemsChanged(OMCToolbar&) override { ++itemsChanged; }
};

struct Statuses : OMCCommandStateUpdater {
    std::map<UInt32, OMCCommandStatus> statuses;
    // A command without an entry gets a value-initialised status, since operator[] inserts one on
    // first use.
    OMCCommandStatus GetCommandStatus(UInt32 command) override { return statuses[command]; }
};

class OMCToolbarTest : public testing::Test {
protected:
    OMCToolbarTest() : mToolbar("com.ombrel.v8.scripttoolbar", kHIToolbarAutoSavesConfig | kHIToolbarIsConfigurable, mFactory)
    {
        mToolbar.InstallHandler();
        // The unknown identifier stands in the middle, so declining it must close the gap: Save
        // ends up at index 0 and the toggle at index 1.
        mToolbar.SetItems({kSaveID, "com.ombrel.toolbar.unknown", kInvisiblesID});
    }

    void UpdateAll()
    {
        for (OMCToolbarItem& item : mToolbar.GetItems())
            item.UpdateStatus(mStatuses, nullptr);
    }

    QAction* ActionAt(int index) { return HIToolbarGetQToolBar(mToolbar.GetToolbarRef())->actions().at(index); }

    // Members are built in this order and destroyed in reverse, so the factory exists before the
    // toolbar that is given it and outlives it.
    Factory mFactory;
    Statuses mStatuses;
    OMCToolbar mToolbar;
};

TEST_F(OMCToolbarTest, DeclinedIdentifiersGetNoItem)
{
    EXPECT_EQ(mToolbar.GetIdentifier(), "com.ombrel.v8.scripttoolbar");
    EXPECT_EQ(mToolbar.GetItemIdentifiers(), (std::vector<std::string>{kSaveID, kInvisiblesID}));
    EXPECT_EQ(mToolbar.GetItems().size(), 2u);
    EXPECT_EQ(mToolbar.GetItems().back().GetImp().GetName(), "Toggle");
    EXPECT_EQ(HIToolbarGetQToolBar(mToolbar.GetToolbarRef())->actions().size(), 2);
    EXPECT_EQ(ActionAt(0)->text().toStdString(), "Save");

    mToolbar.SetItems({});
    EXPECT_EQ(mToolbar.CountItems(), 0);
}

TEST_F(OMCToolbarTest, ItemsFollowTheirCommandsStatus)
{
    mStatuses.statuses[kSaveCommand] = {kSaveCommand, false, false};
    mStatuses.statuses[kInvisibles] = {kInvisibles, true, true};
    UpdateAll();
    EXPECT_FALSE(ActionAt(0)->isEnabled());
    EXPECT_TRUE(ActionAt(1)->isEnabled());
    EXPECT_TRUE(HIToolbarItemGetAttributes(mToolbar.CopyItemAt(0)) & kHIToolbarItemDisabled);

    mStatuses.statuses[kSaveCommand].enabled = true;
    UpdateAll();
    EXPECT_TRUE(ActionAt(0)->isEnabled());
}

TEST_F(OMCToolbarTest, ClickingAnItemSendsItsCommand)
{
    MenuCommand sent = 0;
    const EventTypeSpec type{kEventClassCommand, kEventCommandProcess};
    EventHandlerRef handler = nullptr;
    // The lambda captures nothing, so it converts to a plain function pointer. The command ID
    // travels out through the data pointer to sent, which has to stay alive until the handler is
    // removed.
    InstallEventHandler(
        GetApplicationEventTarget(),
        [](EventHandlerCallRef, EventRef event, void* data) -> OSStatus {
            HICommand command{};
            GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
            *static_cast<MenuCommand*>(data) = command.commandID;
            return noErr;
        },
        1, &type, &sent, &handler);
    ActionAt(0)->trigger();
    RemoveEventHandler(handler);
    EXPECT_EQ(sent, kSaveCommand);
}

TEST_F(OMCToolbarTest, ToggleImagesComeFromTheRegistry)
{
    HIToolbarItemRef toggle = mToolbar.CopyItemAt(1);
    // The cast holds because CreateItemImp makes an OMCToolbarToggleItem for kInvisiblesID, the
    // last identifier in the list.
    auto& item = static_cast<OMCToolbarToggleItem&>(mToolbar.GetItems().back().GetImp());
    // Without an entry the image stays as it was.
    EXPECT_FALSE(item.SetToggleImage(true));

    OMCToolbarImageRegistry::Register(toggle, "invisibles-test-off.png", "invisibles-test-on.png");
    // A second registration for the same item changes nothing: the first pair of names is still
    // returned below.
    OMCToolbarImageRegistry::Register(toggle, "other-off.png", "other-on.png");
    EXPECT_EQ(OMCToolbarImageRegistry::GetOnImage(toggle), "invisibles-test-on.png");
    EXPECT_EQ(OMCToolbarImageRegistry::GetOffImage(toggle), "invisibles-test-off.png");
    EXPECT_EQ(OMCToolbarImageRegistry::GetOnImage(mToolbar.CopyItemAt(0)), "");
    // A registered name is loaded and set, even when the installation lacks it.
    EXPECT_TRUE(item.SetToggleImage(true));
    EXPECT_EQ(HIToolbarItemGetImage(toggle), nullptr);

    // The entry goes with its item.
    HIToolbarRemoveItemAtIndex(mToolbar.GetToolbarRef(), 1);
    EXPECT_EQ(OMCToolbarImageRegistry::GetOnImage(toggle), "");
}

TEST_F(OMCToolbarTest, DraggingAnItemOutRebuildsTheList)
{
    // SetItems in the fixture may already have raised the counter, so the test measures the
    // difference from here.
    const int before = mFactory.itemsChanged;
    ASSERT_EQ(HIToolbarRemoveItemAtIndex(mToolbar.GetToolbarRef(), 0), noErr);
    EXPECT_EQ(mToolbar.GetItems().size(), 1u);
    EXPECT_EQ(mFactory.itemsChanged, before + 1);
    EXPECT_EQ(mToolbar.GetItemIdentifiers(), (std::vector<std::string>{kInvisiblesID}));
}

} // namespace
