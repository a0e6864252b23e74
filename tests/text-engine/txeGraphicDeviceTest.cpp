/*
 * Checks drawing brackets, measuring scopes, caret blinking, erasing, font name completion and
 * clipping against a fake graphics layer whose ports can be set up and read back directly. The
 * bracket and clip tests put known state in a port, call the engine through the document's hook or
 * a free function, then compare the port with what it held before. Begin and end calls nest and
 * must pair up, since saved port state sits on a stack in the document's device. Rectangles are
 * written top, left, bottom, right, and points vertical first.
 */
#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/internal/txeDrawClip.h"
#include "text-engine/internal/txeFontHook.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeShape.h"

#include <cstring>

namespace {

class txeGraphicDeviceTest : public txeTextFixture {
protected:
    // Goes through the document's hook table, so it runs whatever hook the document carries.
    // Without a background the hook gets null and the port's own background stays out of the test.
    void Bracket(std::int16_t phase, const txeColor* background = nullptr)
    {
        mDocument->hooks.DrawingBracketHook(mDocument, phase, &mDocument->device, background);
    }
};

TEST_F(txeGraphicDeviceTest, NestedBracketsPutThePortBackAsItWas)
{
    // The window is the device's port but the offscreen port is current, so the outermost bracket
    // has to switch ports on the way in and switch back on the way out.
    mDocument->device.portOfRecord = mDocument->device.port = txeFakeGraphics::kWindow;
    mGraphics.SetCurrentPort(mGlobals.offscreen);
    auto& window = mGraphics.StateOf(txeFakeGraphics::kWindow);
    // Two rectangles make an L shape, so keeping only the clip's bounding box would not pass.
    window.clip = {txeShortRect{0, 0, 100, 200}, txeShortRect{100, 0, 150, 50}};
    // A copy by value, while window is a reference to the live state that the brackets change.
    const txeFakeGraphics::PortState before = window;
    Bracket(kTxeBracketBegin);
    EXPECT_EQ(mGraphics.CurrentPort(), txeFakeGraphics::kWindow);
    EXPECT_EQ(mGlobals.currentDevice, &mDocument->device);
    // The inner bracket now finds a different clip from the outer one, which shows that each level
    // gives back its own.
    window.clip = {txeShortRect{5, 5, 10, 10}};
    Bracket(kTxeBracketBegin);
    window.pen = txePenState{3, 4, 2, 2, kTxePenXor, kTxePatternGray};
    window.text = txeTextSettings{2, 1, 24, kTxeTextXor};
    window.fore = txeColor{1, 2, 3, 0};
    window.origin = txePoint{7, 8};
    // One record for each open bracket.
    EXPECT_EQ(txeGetRecordCount(mDocument->device.stateStack), 2);
    Bracket(kTxeBracketEnd);
    EXPECT_EQ(window.clip, (txeRegionRects{txeShortRect{5, 5, 10, 10}}));
    Bracket(kTxeBracketEnd);
    EXPECT_EQ(window.clip, before.clip);
    EXPECT_EQ(window.pen, before.pen);
    EXPECT_EQ(window.text, before.text);
    EXPECT_EQ(window.fore, before.fore);
    EXPECT_EQ(window.origin, before.origin);
    EXPECT_EQ(mGraphics.CurrentPort(), mGlobals.offscreen);
    EXPECT_EQ(mGlobals.currentDevice, &mGlobals.device);
    // Only the outermost bracket records the clip it found.
    EXPECT_EQ(mGraphics.RegionRects(mDocument->device.savedClipRegion), before.clip);
}

TEST_F(txeGraphicDeviceTest, OnlyABackgroundOtherThanTheDefaultReachesThePort)
{
    mDocument->device.portOfRecord = txeFakeGraphics::kWindow;
    const txeColor white{0xFFFF, 0xFFFF, 0xFFFF, 0};
    const txeColor grey{0x8000, 0x8000, 0x8000, 0};
    // Neither white nor grey, so a write of either colour to the port would show.
    mGraphics.StateOf(txeFakeGraphics::kWindow).back = txeColor{1, 1, 1, 0};
    Bracket(kTxeBracketBegin, &white);
    EXPECT_EQ(mGraphics.BackColor(), (txeColor{1, 1, 1, 0}));
    // White counts as the default and left the port alone; grey differs from it and is written,
    // even in a nested bracket.
    Bracket(kTxeBracketBegin, &grey);
    EXPECT_EQ(mGraphics.BackColor(), grey);
    Bracket(kTxeBracketEnd);
    Bracket(kTxeBracketEnd);
    EXPECT_EQ(mGraphics.StateOf(txeFakeGraphics::kWindow).back, (txeColor{1, 1, 1, 0}));
}

TEST_F(txeGraphicDeviceTest, MeasuringScopesNestAndPutTheOuterPortBack)
{
    txeBeginMeasuring(mDocument);
    txeBeginMeasuring(mDocument);
    EXPECT_EQ(mGraphics.CurrentPort(), mGlobals.measuringPort);
    txeEndMeasuring(mDocument);
    // The first end only closes the inner scope, so the measuring port has to stay current until
    // the second.
    EXPECT_EQ(mGraphics.CurrentPort(), mGlobals.measuringPort);
    txeEndMeasuring(mDocument);
    EXPECT_EQ(mGraphics.CurrentPort(), txeFakeGraphics::kWindow);
}

TEST_F(txeGraphicDeviceTest, TheCaretBlinksOncePerCaretTime)
{
    mDocument->lastBlinkTime = mGraphics.ticks;
    const std::int32_t phase = txeBlinkPhase();
    // The caret time here is 30 ticks: after 29 nothing is due, and one more makes the blink due.
    // The call that reports it also flips the phase between 0 and 1 and stores the current ticks
    // as the start of the next interval.
    mGraphics.ticks += 29;
    EXPECT_EQ(txeCaretBlinkDue(mDocument), 0);
    mGraphics.ticks += 1;
    EXPECT_EQ(txeCaretBlinkDue(mDocument), 1);
    EXPECT_EQ(txeBlinkPhase(), 1 - phase);
    EXPECT_EQ(mDocument->lastBlinkTime, mGraphics.ticks);
}

TEST_F(txeGraphicDeviceTest, ErasingFillsWithTheBackgroundAndSkipsEmptyRectangles)
{
    // Top equals bottom, so the rectangle is empty although it is 10 wide.
    const txeRect empty{10, 10, 10, 20};
    txeEraseRect(&mGlobals, &empty, nullptr, nullptr);
    EXPECT_TRUE(mGraphics.filled.empty());
    const txeRect rect{0, 0, 10, 20};
    const txePoint offset{5, 6};
    // The offset moves both corners, 5 down and 6 across: 0, 0, 10, 20 becomes 5, 6, 15, 26. With
    // null as the third argument the fill takes the port's background colour.
    txeEraseRect(&mGlobals, &rect, nullptr, &offset);
    ASSERT_EQ(mGraphics.filled.size(), 1u);
    EXPECT_EQ(mGraphics.filled[0].first, (txeShortRect{5, 6, 15, 26}));
    EXPECT_EQ(mGraphics.filled[0].second, mGraphics.BackColor());
}

TEST(txePlatformGlobalsTest, OffscreenPortsThatCannotBeHadAreOutOfMemory)
{
    txeFakeGraphics graphics;
    graphics.refusePorts = true;
    // The fake has to be in place before txeInitGlobals asks it for ports. It lives on this test's
    // stack, so the installed pointer is cleared again at the end.
    txeInstallPlatformGraphics(&graphics);
    txeMemoryGlobals memory{};
    txeInitMemoryGlobals(&memory, 0);
    txeGlobals globals{};
    EXPECT_THROW(txeInitGlobals(&globals, &memory), txeEngineException);
    txeDisposeMemoryGlobals(&memory);
    txeInstallPlatformGraphics(nullptr);
}

class txeFontHookTest : public txeTextFixture {
protected:
    // Builds a font record from plain strings and returns it as the default font hook leaves it.
    // Names are stored with their length in byte 0 and the characters from byte 1. The second name
    // is copied whole, so it must fit its field.
    txeFontRecord Completed(const std::string& name, const std::string& secondName = "")
    {
        txeFontRecord font{};
        font.fontName[0] = static_cast<std::uint8_t>(name.size());
        std::memcpy(font.fontName + 1, name.data(), std::min<std::size_t>(name.size(), 63));
        font.altFontName[0] = static_cast<std::uint8_t>(secondName.size());
        std::memcpy(font.altFontName + 1, secondName.data(), secondName.size());
        txeDefaultFontHook(mDocument, &font);
        return font;
    }
};

TEST_F(txeFontHookTest, KnownNamesGiveTheirFamilyAndUnknownOnesFallBack)
{
    const txeFontRecord known = Completed("Palatino");
    EXPECT_EQ(known.fontFamily, 2);
    EXPECT_TRUE(known.fontFlags & kTxeFontUseFamily);
    // When the first name is unknown, the family found by the second name, or else the default
    // family, goes into fontFamilyAlt, and a flag tells which of the two it was.
    const txeFontRecord second = Completed("Nowhere", "Palatino");
    EXPECT_EQ(second.fontFamilyAlt, 2);
    EXPECT_TRUE(second.fontFlags & kTxeFontSecondName);
    const txeFontRecord neither = Completed("Nowhere", "Elsewhere");
    EXPECT_EQ(neither.fontFamilyAlt, mGlobals.defaultFont.fontFamily);
    EXPECT_TRUE(neither.fontFlags & kTxeFontDefaultFamily);
    EXPECT_EQ(neither.fontCode, 3);
}

TEST_F(txeFontHookTest, LongNamesAreCutToSixtyThreeCharacters)
{
    // The helper writes 70 into the length byte but copies only 63 characters, so the hook has to
    // bring the length down to 63. The last character is then at index 63, because the text begins
    // at index 1.
    const txeFontRecord font = Completed(std::string(70, 'x'));
    EXPECT_EQ(font.fontName[0], 63);
    EXPECT_EQ(font.fontName[63], 'x');
}

TEST_F(txeFontHookTest, TheDefaultFontIsTheApplicationFont)
{
    EXPECT_EQ(mGlobals.defaultFont.fontFamily, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mGlobals.defaultFont.fontName + 1),
                          mGlobals.defaultFont.fontName[0]),
              "Courier Ombrel");
}

} // namespace

namespace {

class txeDrawClipTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        // Must come first: the lines below use the document that the base fixture provides.
        txeTextFixture::SetUp();
        const txeRect visible{0, 0, 100, 200};
        txeSetShapeRect(mDocument->visibleArea, &visible);
        mDocument->device.portOfRecord = txeFakeGraphics::kWindow;
    }
};

TEST_F(txeDrawClipTest, TheClipStaysInsideWhatTheOutermostBracketFound)
{
    mGraphics.StateOf(txeFakeGraphics::kWindow).clip = {txeShortRect{50, 0, 300, 300}};
    mDocument->hooks.DrawingBracketHook(mDocument, kTxeBracketBegin, &mDocument->device, nullptr);
    txeSetDrawClip(mDocument, txeClipKind::Document, kTxeNoMemory);
    // The overlap of the visible area and the clip found by the bracket: the top comes from the
    // clip (50), the bottom and right from the visible area (100 and 200).
    EXPECT_EQ(mGraphics.Clip(), (txeRegionRects{txeShortRect{50, 0, 100, 200}}));
    mDocument->hooks.DrawingBracketHook(mDocument, kTxeBracketEnd, &mDocument->device, nullptr);
    EXPECT_EQ(mGraphics.Clip(), (txeRegionRects{txeShortRect{50, 0, 300, 300}}));
}

TEST_F(txeDrawClipTest, AnUpdateRegionLimitsTheClip)
{
    mDocument->device.updateRegion = mGraphics.NewRegion();
    mGraphics.SetRegion(mDocument->device.updateRegion, {txeShortRect{90, 10, 120, 20}});
    txeSetDrawClip(mDocument, txeClipKind::ShapeBounds, kTxeNoMemory);
    // Rows 90 to 120 of the update region are cut at the visible area's bottom, 100; columns 10 to
    // 20 lie inside it and stay.
    EXPECT_EQ(mGraphics.Clip(), (txeRegionRects{txeShortRect{90, 10, 100, 20}}));
}

TEST_F(txeDrawClipTest, ScrollingReportsTheUncoveredStrip)
{
    const txeRect rect{0, 0, 100, 200};
    txeRect bounds;
    // The arguments give the horizontal distance first, but the recorded move is a point, vertical
    // first. Moving up by 30 uncovers rows 70 to 100. With no update region on the device the
    // result is a region of its own, which the caller disposes of.
    const txePlatformRegion region = txeScrollPixels(mDocument, &rect, 0, -30, &bounds);
    EXPECT_EQ(bounds, (txeRect{70, 0, 100, 200}));
    EXPECT_EQ(mGraphics.RegionRects(region), (txeRegionRects{txeShortRect{70, 0, 100, 200}}));
    ASSERT_EQ(mGraphics.moved.size(), 1u);
    EXPECT_EQ(mGraphics.moved[0].second, (txePoint{-30, 0}));
    mGraphics.DisposeRegion(region);
}

TEST_F(txeDrawClipTest, ScrollingIntoAnUpdateRegionGrowsIt)
{
    mDocument->device.updateRegion = mGraphics.NewRegion();
    mGraphics.SetRegion(mDocument->device.updateRegion, {txeShortRect{0, 0, 10, 200}});
    const txeRect rect{0, 0, 100, 200};
    // Here the device's own update region comes back, so it is not disposed of as a separate
    // result. Moving down by 20 uncovers rows 0 to 20; rows 0 to 10 were in the region already, so
    // 10 to 20 are added. The bounds pointer may be null.
    EXPECT_EQ(txeScrollPixels(mDocument, &rect, 0, 20, nullptr), mDocument->device.updateRegion);
    EXPECT_EQ(mGraphics.RegionRects(mDocument->device.updateRegion),
              (txeRegionRects{txeShortRect{0, 0, 10, 200}, txeShortRect{10, 0, 20, 200}}));
}

} // namespace
