/*
 * Tests how a view hands the focus to its display pane, draws the frame that shows it, and passes
 * a panel's display mode on to that pane. A real window holds the view, while the pane is a
 * commander under the same window, so taking focus can be followed through the target, the posted
 * activation and the view's own hook. The frame tests draw into the window's port and read single
 * pixels back. Two last tests cover turning text into a colour and into a zoom.
 */
#include "Macintosh/script-window/OMView.h"

#include "TxeText/Common/editing/OBDisplayPane.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LWindow.h"
#include "tests/support/PostCount.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The pane is a commander as well as a display pane, which is what lets a view make it the target.
class TestDisplayPane : public LCommander, public OBDisplayPane {
public:
    using LCommander::LCommander;
    int GetDisplayMode() override { return mMode; }
    void SetDisplayMode(int mode) override { mMode = mode; }
    int mMode = 0;
};

class TestView : public OMView {
public:
    TestView(const Drawing::Rect& frame, OBDisplayPane* pane) : OMView(frame), mPane(pane) {}
    int GetPanelType() override { return kScriptPanel; }
    OBDisplayPane* GetDisplayPane() override { return mPane; }
    void WillTakeFocus() override { ++mWillTakeFocus; }

    // Not owned, and replaced by some tests, also with null.
    OBDisplayPane* mPane;
    int mWillTakeFocus = 0;
};

class OMViewTest : public ::testing::Test {
protected:
    OMViewTest()
    {
        WindowRef window = nullptr;
        CreateNewWindow(kWindowCloseBoxAttribute, Rect{100, 100, 300, 400}, &window);
        mWindow = std::make_unique<LWindow>(window, nullptr);
        mPane = std::make_unique<TestDisplayPane>(mWindow.get());
        mView = static_cast<TestView*>(
            mWindow->AddSubPane(std::make_unique<TestView>(Drawing::Rect{20, 20, 120, 120}, mPane.get())));
        // Each test starts with the window as target, so a change of target to the pane is the
        // view's doing.
        LCommander::SwitchTarget(mWindow.get());
    }
    // The colour source is static and would otherwise carry over from one test to the next.
    ~OMViewTest() override { OBColor::SetHighlightColorSource(nullptr); }

    // Gray level of the port pixel `out` pixels left of the view's frame, on the row through its middle.
    std::uint16_t GrayLeftOfFrame(int out)
    {
        // The view's left edge is at 20 and its rows run from 20 to 120, so 0 reads the frame's
        // own first column and 1 the column just outside. Red alone serves as the gray level.
        return static_cast<Drawing::ImagePort*>(mWindow->GetPort())->PixelAt({20 - out, 70}).red;
    }

    // Members are destroyed in reverse order, so the pane goes before the window that is its
    // supercommander. The window holds the view, and mView only points to it.
    std::unique_ptr<LWindow> mWindow;
    std::unique_ptr<TestDisplayPane> mPane;
    TestView* mView = nullptr;
};

TEST_F(OMViewTest, TakingFocusMakesThePaneTheTargetAndPostsItsActivationOnce)
{
    // The cast picks the OBDisplayPane part of the pane, whose address can differ from that of the
    // LCommander part.
    const PostCount fromPane(kPaneActivated, static_cast<OBDisplayPane*>(mPane.get()));
    const PostCount fromAny(kPaneActivated, nullptr);
    mView->TakeFocus();
    // The pane is already the target, so the second call must neither run the hook nor post again.
    mView->TakeFocus();
    EXPECT_TRUE(mPane->LCommander::IsTarget());
    EXPECT_TRUE(mView->IsTargeted());
    EXPECT_EQ(mView->mWillTakeFocus, 1);
    EXPECT_EQ(fromPane.count, 1);
    EXPECT_EQ(fromAny.count, 1);
}

TEST_F(OMViewTest, AViewWithoutACommanderNeitherTakesFocusNorPosts)
{
    // This pane has no LCommander base, so there is nothing to make the target and the window
    // keeps it.
    OBDisplayPane plainPane;
    mView->mPane = &plainPane;
    const PostCount posts(kPaneActivated, nullptr);
    mView->TakeFocus();
    EXPECT_TRUE(mWindow->IsTarget());
    EXPECT_FALSE(mView->IsTargeted());
    EXPECT_EQ(mView->mWillTakeFocus, 0);
    EXPECT_EQ(posts.count, 0);
}

TEST_F(OMViewTest, TheDisplayModeOfAPanelIsItsPanes)
{
    SetPanelDisplayMode(*mView, 2);
    EXPECT_EQ(GetPanelDisplayMode(*mView), 2);
    // Without a pane the 3 has nowhere to go, and reading gives 0 rather than the earlier 2.
    mView->mPane = nullptr;
    SetPanelDisplayMode(*mView, 3);
    EXPECT_EQ(GetPanelDisplayMode(*mView), 0);
}

TEST_F(OMViewTest, AnUntargetedFrameReadsDarkThenThreeLightThenDarkFromItsBorderOut)
{
    mWindow->Show();
    mWindow->DrawPanes();
    mView->DrawFocusFrame();
    // Read from the frame's edge outwards. Only the high bytes are compared, so 0xAAAA counts as
    // 0xAA.
    const std::uint16_t expected[] = {0xAAAA, 0xEEEE, 0xEEEE, 0xEEEE, 0xAAAA};
    for (int out = 0; out < 5; ++out)
        EXPECT_EQ(GrayLeftOfFrame(out) >> 8, expected[out] >> 8) << out;
    EXPECT_EQ(GrayLeftOfFrame(6), 0xFFFF);
    // One pixel inside the edge is still white: the frame does not reach into the view.
    EXPECT_EQ(static_cast<Drawing::ImagePort*>(mWindow->GetPort())->PixelAt({21, 70}).red, 0xFFFF);
}

TEST_F(OMViewTest, ATargetedFrameIsARingInTheDesktopsHighlightColour)
{
    OBColor::SetHighlightColorSource([] { return OBColor(0, 0x8080, 0xFFFF); });
    mView->TakeFocus();
    mWindow->Show();
    mWindow->DrawPanes();
    mView->DrawFocusFrame();
    // Column 19 is the first outside the view, light gray when untargeted and here in the
    // highlight colour.
    const Drawing::Color ring = static_cast<Drawing::ImagePort*>(mWindow->GetPort())->PixelAt({19, 70});
    EXPECT_EQ(ring.red >> 8, 0);
    EXPECT_EQ(ring.green >> 8, 0x80);
    EXPECT_EQ(ring.blue >> 8, 0xFF);
}

TEST(ColorFromName, AStandardNameGivesItsColourAndACancelledPickerGivesNoColour)
{
    EXPECT_EQ(ColorFromName("Cyan"), OBColor(0x0241, 0xAB54, 0xEAFF));
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel);
    // The queued cancel answers the picker this name leads to, and the result is the colour with
    // all bits set in each part.
    EXPECT_EQ(ColorFromName("light gray"), OBColor(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF));
}

TEST(ZoomFromText, APercentageSnapsToItsScale)
{
    // The result is not proportional to the number: 114 is 1.43 times 80, but 1000 is only 1.17
    // times 857. Text that is no number gives 714.
    const std::pair<const char*, std::int32_t> table[] = {{"80", 857}, {"114", 1000}, {"abc", 714}};
    for (const auto& [text, zoom] : table)
        EXPECT_EQ(ZoomFromText(text), zoom) << text;
}

} // namespace
