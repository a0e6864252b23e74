/*
 * Covers how a window takes on a saved state, how that state is written and read back, and how
 * bounds are fitted to a screen. A recording window keeps the calls it receives in order, so the
 * tests can check both the final values and the sequence. Reading a window goes through the same
 * screen fitting that the last test checks by itself.
 */
#include "Core/Common/base/OBWindow.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rect32 = OBGenericRect<std::int32_t>;

// Records what the window was told, in order.
class RecordingWindow : public OBWindow {
public:
    Rect32 GetContentBounds() const override { return mBounds; }
    void SetContentBounds(const Rect32& bounds) override
    {
        mBounds = bounds;
        mCalls.push_back("bounds");
    }
    // Zero widths make the content bounds and the outer bounds the same, so the expected numbers
    // need no allowance for a frame.
    Rect32 GetStructureWidths() const override { return {}; }
    void Show() override
    {
        mVisible = true;
        mCalls.push_back("show");
    }
    void Hide() override
    {
        mVisible = false;
        mCalls.push_back("hide");
    }
    bool IsVisible() const override { return mVisible; }
    std::string GetTitle() const override { return {}; }
    void SetTitle(const std::string&) override {}
    OBWindowState GetWindowState() const override { return {mMode, mBounds, mVisible}; }
    std::int32_t GetMode() const override { return mMode; }
    void SetMode(std::int32_t mode) override
    {
        mMode = mode;
        mCalls.push_back("mode");
    }
    Rect32 GetScreenBounds() const override { return {0, 0, 1440, 900}; }

    Rect32 mBounds{10, 10, 110, 110};
    bool mVisible = true;
    std::int32_t mMode = 0;
    std::vector<std::string> mCalls;
};

TEST(OBWindow, AStateMarkedUnusedChangesNothing)
{
    RecordingWindow window;
    // The mode alone marks the state as unused; its bounds and visibility differ from the window's
    // and must still be ignored.
    window.SetWindowState(OBWindowState(OBWindowState::kUnusedMode, Rect32(0, 0, 5, 5), false));
    EXPECT_TRUE(window.mCalls.empty());
    EXPECT_TRUE(window.mVisible);
}

TEST(OBWindow, AppliesBoundsThenVisibilityThenMode)
{
    RecordingWindow window;
    window.SetWindowState(OBWindowState(2, Rect32(40, 50, 640, 550), false));
    EXPECT_EQ(window.mCalls, (std::vector<std::string>{"bounds", "hide", "mode"}));
    EXPECT_EQ(window.mBounds, Rect32(40, 50, 640, 550));
    EXPECT_FALSE(window.mVisible);
    EXPECT_EQ(window.mMode, 2);
}

TEST(OBWindow, StateRoundTripsThroughItsStreamForm)
{
    RecordingWindow written;
    written.mBounds = Rect32(-20, 30, 500, 700);
    written.mMode = 7;
    written.mVisible = false;
    OBMemObject memory;
    OBOStream output(memory);
    written.Write(output);
    // Frame length, rectangle as four edges, mode, visibility.
    EXPECT_EQ(memory.GetSize(), 4 + 16 + 4 + 2);
    // Writing and reading share the memory object's position, which stands at the end after the
    // write.
    memory.SetPosition(0);
    RecordingWindow read;
    OBIStream input(memory);
    read.Read(input);
    // The left edge was written as -20. Reading moves the window 20 to the right onto the screen
    // and keeps its width of 520.
    EXPECT_EQ(read.GetWindowState().mBounds, Rect32(0, 30, 520, 700));
    EXPECT_EQ(read.mMode, 7);
    EXPECT_FALSE(read.mVisible);
}

TEST(OBWindowState, ReadingSkipsWhatTheFrameHoldsBeyondIt)
{
    OBMemObject memory;
    OBOStream output(memory);
    // The state itself takes 22 bytes: 16 for the rectangle, 4 for the mode and 2 for the
    // visibility. The other 3 are the "xyz" that the reader does not know.
    output.WriteLong(22 + 3);
    output.WriteRect(Rect32(1, 2, 3, 4));
    output.WriteULong(0);
    output.WriteBool(true);
    output.WriteBytes("xyz", 3);
    output.WriteLong(99);
    memory.SetPosition(0);
    OBIStream input(memory);
    OBWindowState state;
    input.ReadObject(state);
    EXPECT_EQ(state.mBounds, Rect32(1, 2, 3, 4));
    EXPECT_TRUE(state.mVisible);
    std::int32_t after = 0;
    input.ReadLong(after);
    // Comes out as 99 only if the reader went on to the end of the frame and not just to the end
    // of the fields it knows.
    EXPECT_EQ(after, 99);
}

TEST(OBKeepOnScreen, MovesAndShrinksBoundsIntoTheScreen)
{
    const Rect32 screen(0, 25, 1440, 900);
    struct Case {
        Rect32 bounds, kept;
    } cases[] = {
        {{100, 100, 700, 600}, {100, 100, 700, 600}},      // already inside
        {{3000, 100, 3600, 600}, {840, 100, 1440, 600}},   // on a screen that is gone
        {{-400, -50, 200, 450}, {0, 25, 600, 525}},        // off the top left
        {{0, 0, 2000, 1200}, {0, 25, 1440, 900}},          // larger than the screen
    };
    // Size is kept where it fits: the second case is 600 wide, so its left edge becomes 1440 - 600
    // = 840. Only the last case, larger than the screen both ways, is cut down.
    for (const Case& c : cases)
        EXPECT_EQ(OBKeepOnScreen(c.bounds, screen), c.kept);
}

} // namespace
