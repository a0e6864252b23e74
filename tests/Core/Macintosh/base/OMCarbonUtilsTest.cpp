/*
 * Checks small helpers for colours, the mail program and text drawing. Where a colour is not among
 * the standard ones, the helper asks the user, and a scripted responder answers in the order the
 * answers were lined up.
 */
#include "Core/Macintosh/base/OMCarbonUtils.h"

#include "Core/Common/values/OBHighlighterColor.h"
#include "tests/support/ScriptedResponder.h"

#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(OMCarbonUtilsTest, StandardColoursByIndexAndBack)
{
    EXPECT_EQ(OMIndexOfColor(OBColor(0, 0, 0)), 15);
    // Almost black is not black: the match has to be exact.
    EXPECT_EQ(OMIndexOfColor(OBColor(1, 1, 1)), -1);
    EXPECT_EQ(OMIndexOfColor(OBColor(0xFFFF, 0xFFFF, 0xFFFF)), 0);
    EXPECT_EQ(OMStandardColor(6), OBColor(0, 0, 0xD400));
    EXPECT_EQ(OMIndexOfColor(OMNoColor()), -1);
}

TEST(OMCarbonUtilsTest, ColoursBeyondTheStandardOnesAreAskedOfTheUser)
{
    ScriptedResponder responder;
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mColor = OBColor(1, 2, 3);
    responder.Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel).Then(OBQuestion::Kind::ChooseColor, chosen);

    // A standard index is answered without a question, so the Cancel lined up first is still there
    // for 16, one past the last standard index.
    EXPECT_EQ(OMColorForIndex(3), OMStandardColor(3));
    EXPECT_EQ(OMColorForIndex(16), OMNoColor());
    EXPECT_EQ(responder.LastAsked().mMessage, "Select a color:");
    EXPECT_EQ(responder.LastAsked().mColor, OBColor::Black());

    OBColor color(7, 7, 7);
    EXPECT_TRUE(OMPickColor(color));
    // The picker opens on the caller's colour, whereas the index call above opened it on black.
    EXPECT_EQ(responder.LastAsked().mColor, OBColor(7, 7, 7));
    EXPECT_EQ(color, OBColor(1, 2, 3));
}

TEST(OMCarbonUtilsTest, ColourNamesGiveTheStandardColoursAndAnyOtherNameIsAskedFor)
{
    EXPECT_EQ(OMColorFromName("White"), OMStandardColor(0));
    EXPECT_EQ(OMColorFromName("Light Gray"), OBColor(0xC000, 0xC000, 0xC000));
    EXPECT_EQ(OMColorFromName("Black"), OBColor::Black());

    ScriptedResponder responder;
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mColor = OBColor(1, 2, 3);
    responder.Then(OBQuestion::Kind::ChooseColor, chosen).Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel);
    // Names are matched by case, so this one is unknown and goes to the picker.
    EXPECT_EQ(OMColorFromName("light gray"), OBColor(1, 2, 3));
    EXPECT_EQ(responder.LastAsked().mColor, OBColor::Black());
    // Cancelling gives no colour at all, which a caller can tell from a chosen black.
    EXPECT_EQ(OMColorFromName("Other…"), std::nullopt);
}

TEST(OMCarbonUtilsTest, CancellingThePickerKeepsTheColour)
{
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::ChooseColor, OBAnswer::kCancel);
    OBColor color(7, 7, 7);
    EXPECT_FALSE(OMPickColor(color));
    EXPECT_EQ(color, OBColor(7, 7, 7));
}

TEST(OMCarbonUtilsTest, HighlightColoursByCode)
{
    EXPECT_EQ(OMHighlightColor(0x486C6774 /* Hlgt */), OBColor::Black());
    EXPECT_EQ(OMHighlightColor(0x48745264 /* HtRd */), OBHighlighterColor(0x48745264));
    // Shows that the comparison above did not hold merely because an unknown code fell back to the
    // default.
    EXPECT_NE(OMHighlightColor(0x48745264), OBDefaultHighlighterColor());
    EXPECT_EQ(OMHighlightColor(0x48744E6F /* HtNo */), OBDefaultHighlighterColor());
}

TEST(OMCarbonUtilsTest, NoRegisteredMailProgramIsOther)
{
    QTemporaryDir empty;
    const std::string config = qgetenv("XDG_CONFIG_HOME").toStdString();
    const std::string data = qgetenv("XDG_DATA_DIRS").toStdString();
    // With both search paths leading to an empty folder, no mail program can be found, whatever
    // the machine has installed. The environment belongs to the whole process, so the old values
    // are put back for later tests.
    setenv("XDG_CONFIG_HOME", empty.path().toUtf8().constData(), 1);
    setenv("XDG_DATA_DIRS", empty.path().toUtf8().constData(), 1);
    EXPECT_EQ(OMDefaultMailClient(), kOMMailClientOther);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_DIRS", data.c_str(), 1);
}

TEST(OMCarbonUtilsTest, TruncatedTextStaysInsideItsBoundsAtItsJustification)
{
    Drawing::ImagePort port(200, 20);
    const Drawing::Rect bounds{2, 100, 18, 160};
    OMDrawTruncatedThemeText(port, "A very long name for one cell", bounds, Drawing::TextJustification::Right);
    bool inkOutside = false;
    bool inkNearRight = false;
    for (int v = 0; v < 20; ++v)
        for (int h = 0; h < 200; ++h) {
            if (port.PixelAt({h, v}) == Drawing::kWhite)
                continue;
            // The right edge lies outside the rectangle: columns 100 to 159 are inside and 160 is
            // not.
            inkOutside |= h < bounds.left || h >= bounds.right;
            // The last eight columns, 152 to 159; ink there shows that the shortened text still
            // sits at the right.
            inkNearRight |= h >= bounds.right - 8;
        }
    EXPECT_FALSE(inkOutside);
    EXPECT_TRUE(inkNearRight);
}

} // namespace
