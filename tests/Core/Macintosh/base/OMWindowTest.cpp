/*
 * Checks that a window's state survives being written to a stream and read into another window,
 * and that a state is fitted to the screen. The windows start at 100 by 100, so bounds that match
 * must come from the state that was set or read.
 */
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "platform/toolbox/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Rect32 = OBGenericRect<std::int32_t>;

std::unique_ptr<OMWindow> MakeWindow()
{
    WindowRef window = nullptr;
    CreateNewWindow(0, Rect{0, 0, 100, 100}, &window);
    return std::make_unique<OMWindow>(window, nullptr);
}

class OMWindowTest : public testing::Test {
protected:
    // Lets work that the closed windows left in the run loop finish before the next test.
    void TearDown() override { RunLoop::Instance().RunUntilIdle(); }
};

TEST_F(OMWindowTest, StateRoundTripsThroughItsStreamForm)
{
    auto written = MakeWindow();
    written->SetWindowState(OBWindowState(0, Rect32(40, 60, 340, 260), true));
    written->SetTitle("Pilot");
    OBMemObject memory;
    OBOStream output(memory);
    written->Write(output);

    auto read = MakeWindow();
    // Writing left the position at the end, so it goes back to the start for reading.
    memory.SetPosition(0);
    OBIStream input(memory);
    read->Read(input);
    EXPECT_EQ(read->GetContentBounds(), Rect32(40, 60, 340, 260));
    EXPECT_TRUE(read->IsVisible());
    EXPECT_EQ(read->GetWindowState().mMode, 0);
    EXPECT_EQ(written->GetTitle(), "Pilot");
}

TEST_F(OMWindowTest, AStateFromALargerScreenIsKeptOnThisOne)
{
    auto window = MakeWindow();
    const Rect32 screen = window->GetScreenBounds();
    // The state is 300 wide and 200 high but lies beyond the screen. It keeps its size and is
    // moved until its right and bottom edges meet those of the screen.
    window->SetWindowState(OBWindowState(0, Rect32(5000, 4000, 5300, 4200), false));
    const Rect32 placed = window->GetContentBounds();
    EXPECT_EQ(placed.mDimension, OBGenericDimension<std::int32_t>(300, 200));
    EXPECT_EQ(placed.Right(), screen.Right());
    EXPECT_EQ(placed.Bottom(), screen.Bottom());
    EXPECT_FALSE(window->IsVisible());
}

} // namespace
