// The smart type window made from its layout through the class registry: its table is found only once every pane
// exists, a window that cannot be made leaves nothing behind, and a layout without the table gives an empty list.
#include "Macintosh/script-window/OMSmartTypeWindow.h"

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "Macintosh/script-window/OMSmartTypeTable.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/TestLayoutBundle.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The test layout's smart type window has no table.
constexpr ResIDT kSmartTypeBadBounds = 206;
constexpr ResIDT kSmartTypeBadTable = 207;

// Follows the toolbox's own window list, so a window left over from a failed creation is counted
// even when no C++ object refers to it any more.
int CountToolboxWindows()
{
    int count = 0;
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window))
        ++count;
    return count;
}

class OMSmartTypeWindowLayoutTest : public testing::Test {
protected:
    // The classes are registered before a test makes a window, because the layout's descriptions
    // become objects through the registry.
    OMSmartTypeWindowLayoutTest()
    {
        OMSmartTypeWindow::RegisterClasses();
        // Placing the window asks for the screens.
        OMGraphicsFactory::Install();
    }
    ~OMSmartTypeWindowLayoutTest() override
    {
        // The reanimator lets go of the layout before the nib is disposed, so it holds no
        // reference to a disposed one. In tests that kept the default layout mNib is still null
        // here.
        UReanimator::UseLayout(nullptr);
        DisposeNibReference(mNib);
        RunLoop::Instance().RunUntilIdle();
    }
    // Has to run before the window is made, since the layout is read at that moment. It stays in
    // use until the fixture is destroyed.
    void UseTestLayout()
    {
        CreateNibReferenceWithCFBundle(TestLayoutBundle(), CFSTR("SmartTypeWindows"), &mNib);
        UReanimator::UseLayout(mNib);
    }

    IBNibRef mNib = nullptr;
};

} // namespace

TEST_F(OMSmartTypeWindowLayoutTest, TheTableIsFoundWhenTheWindowFinishesCreatingItself)
{
    const QJsonObject description = UReanimator::GetViewDescription(OMSmartTypeWindow::kViewID);
    LStream stream(description);
    // CreateObject builds the window object alone from its description. None of its panes has been
    // added yet, so there is no table to find; Make goes on to the finished window.
    const std::unique_ptr<LPane> bare = URegistrar::CreateObject(OMSmartTypeWindow::class_ID, stream);
    auto* constructed = dynamic_cast<OMSmartTypeWindow*>(bare.get());
    ASSERT_NE(constructed, nullptr);
    EXPECT_EQ(constructed->GetTable(), nullptr);

    const std::unique_ptr<OMSmartTypeWindow> window = OMSmartTypeWindow::Make();
    ASSERT_NE(window->GetTable(), nullptr);
    EXPECT_EQ(window->GetTable(), window->FindPaneByID(OMSmartTypeWindow::kTableID));
    WindowAttributes attributes = 0;
    GetWindowAttributes(window->GetMacWindow(), &attributes);
    // The window must not become active when clicked or shown, must stay out of the Window menu,
    // and starts hidden until Show is called.
    EXPECT_NE(attributes & kWindowNoActivationAttribute, 0U);
    EXPECT_EQ(attributes & kWindowInWindowMenuAttribute, 0U);
    EXPECT_FALSE(IsWindowVisible(window->GetMacWindow()));
}

TEST_F(OMSmartTypeWindowLayoutTest, AWindowThatCannotBeMadeIsReportedAndLeavesNoWindow)
{
    UseTestLayout();
    // Both views are compared with this one count, so a window left by the first failure would
    // also show in the second round.
    const int before = CountToolboxWindows();
    for (const ResIDT view : {kSmartTypeBadBounds, kSmartTypeBadTable}) {
        EXPECT_THROW(UReanimator::CreateWindow(view, nullptr), OBException) << view;
        EXPECT_EQ(CountToolboxWindows(), before) << view;
    }
}

TEST_F(OMSmartTypeWindowLayoutTest, WithoutATableTheWindowHoldsNoRowsAndSelectsNone)
{
    UseTestLayout();
    const std::unique_ptr<OMSmartTypeWindow> window = OMSmartTypeWindow::Make();
    ASSERT_EQ(window->GetTable(), nullptr);
    OBSmartTypeWindow& list = *window;
    list.SetItems({OBSmartTypeListItem("JOHN", 0), OBSmartTypeListItem("JANE", 0)});
    // Items are kept by way of the table, so without one SetItems leaves the list empty and
    // SelectFirst has no row to select.
    EXPECT_TRUE(list.GetItems().empty());
    list.SelectFirst();
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetSelected().GetName(), "");
    std::int32_t row = 0;
    // The message is sent by hand, as a click on row 0 would send it. Row 0 does not exist in an
    // empty list, so the selection has to stay at -1.
    window->ListenToMessage(OMSmartTypeWindow::kClickMessage, &row);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
}

TEST_F(OMSmartTypeWindowLayoutTest, NearTheBottomOfItsScreenTheListOpensAboveTheCaretLineAndKeepsItsFrameWhenHidden)
{
    // The preferences are shared by the whole program and Hide writes the window's frame into
    // them, so a copy is taken here and put back at the end.
    const OBSmartTypePrefs saved = OBSmartTypeMgr::Prefs();
    OBSmartTypeMgr::Prefs().mAutoPositionWindow = true;
    const std::unique_ptr<OMSmartTypeWindow> window = OMSmartTypeWindow::Make();
    OBSmartTypeWindow& list = *window;
    list.SetItems({OBSmartTypeListItem("JOHN", 'J'), OBSmartTypeListItem("JANE", 0)});
    const OBGenericRect<int> screen = OBGraphics::GetDisplayBoundsFor(OBGenericRect<int>(10, 10, 11, 11));
    // Read before the list is shown, because hiding it later overwrites the stored rectangle.
    const int height = OBSmartTypeMgr::Prefs().mWindowRect.mDimension.mHeight;

    // Five pixels above the screen's bottom leaves no room for the list below the line. With a
    // screen bottom of 1000 the line ends at 995, and the list has to end at 985 or higher.
    const int lineBottom = screen.Bottom() - 5;
    list.Show("Names", {screen.Left() + 10, lineBottom});
    Rect shown{};
    GetWindowBounds(window->GetMacWindow(), kWindowContentRgn, &shown);
    EXPECT_LE(shown.bottom, lineBottom - 10);
    EXPECT_EQ(shown.bottom - shown.top, height);
    // As wide as the widest item as shown, with its inset and frame.
    EXPECT_EQ(shown.right - shown.left, std::max(80, OMSmartTypeTable::TextWidth("[J] JOHN") + 28));
    list.Hide();
    Rect hidden{};
    // The stored position is compared with the structure region, the window with its frame, while
    // the size checks above use the content region.
    GetWindowBounds(window->GetMacWindow(), kWindowStructureRgn, &hidden);
    EXPECT_EQ(OBSmartTypeMgr::Prefs().mWindowRect.Top(), hidden.top);
    EXPECT_EQ(OBSmartTypeMgr::Prefs().mWindowRect.Left(), hidden.left);

    // Near the top of the screen there is room underneath, so the list opens below the line
    // instead of above it.
    list.Show("Names", {screen.Left() + 10, screen.Top() + 20});
    GetWindowBounds(window->GetMacWindow(), kWindowContentRgn, &shown);
    EXPECT_GE(shown.top, screen.Top() + 20);
    list.Hide();
    OBSmartTypeMgr::Prefs() = saved;
}

TEST_F(OMSmartTypeWindowLayoutTest, ARowSelectedBeyondTheWindowIsScrolledIntoViewAndNewItemsStartAtTheTop)
{
    const std::unique_ptr<OMSmartTypeWindow> window = OMSmartTypeWindow::Make();
    OBSmartTypeWindow& list = *window;
    const auto names = [](const std::string& base) {
        std::vector<OBSmartTypeListItem> items;
        for (int number = 0; number < 30; ++number)
            items.emplace_back(base + std::to_string(number), 0);
        return items;
    };
    list.SetItems(names("JOHN "));
    list.Show("Names", {40, 40});
    OMSmartTypeTable& table = *window->GetTable();
    const int height = table.GetFrame().Height();
    // Thirty rows must not fit in the table, otherwise nothing would need to scroll and the checks
    // below would prove nothing.
    ASSERT_LT(height, 30 * OMSmartTypeTable::kRowHeight);
    // Gives the row's rectangle in the table's own coordinates, where 0 is the top edge of what is
    // visible, so a scrolled row shows its new place.
    const auto shownCell = [&](std::int32_t index) {
        Drawing::Rect cell{};
        EXPECT_TRUE(table.GetLocalCellRect(table.IndexToCell(index), cell));
        return cell;
    };

    list.Select(29);
    EXPECT_GE(shownCell(29).top, 0);
    EXPECT_LE(shownCell(29).bottom, height);
    EXPECT_EQ(table.GetFirstSelectedCell(), table.IndexToCell(29));
    // A click on the bottom row is a click on the last item.
    STableCell hit;
    ASSERT_TRUE(table.GetCellHitBy({5, height - 2}, hit));
    EXPECT_EQ(table.CellToIndex(hit), 29);

    list.Select(0);
    EXPECT_EQ(shownCell(0).top, 0);
    // Scrolls to the end again first, so that row 0 at the top afterwards is the work of SetItems
    // and not of the earlier Select(0).
    list.Select(29);
    list.SetItems(names("JANE "));
    EXPECT_EQ(shownCell(0).top, 0);
    EXPECT_TRUE(table.GetFirstSelectedCell().IsNull());
    EXPECT_EQ(table.GetCellData(table.IndexToCell(29)), "JANE 29");
    list.Hide();
}
