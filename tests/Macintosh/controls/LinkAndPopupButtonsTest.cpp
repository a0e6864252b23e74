// The grey pop-up's look, the pop-up that fills an edit field, the link button, and the themed pen.
#include "Macintosh/controls/CURLPushButton.h"
#include "Macintosh/controls/OMPopupButtonImp.h"
#include "Macintosh/controls/OMPopupWithEntry.h"
#include "Macintosh/controls/OMThemePenGuard.h"

#include "platform/drawing/DrawingPort.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LView.h"
#include "platform/toolbox/LaunchServices.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each broadcast adds one entry to both vectors, so the same index in each belongs to the same
// broadcast.
class LinkButtonHeard : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override
    {
        messages.push_back(message);
        // The parameter is read during the call, so the sender must pass a non-null pointer to an
        // SInt32; the copy stays valid once the sender's own variable is gone.
        values.push_back(*static_cast<SInt32*>(parameter));
    }
    std::vector<MessageT> messages;
    std::vector<SInt32> values;
};

// ---- The grey pop-up's look

Drawing::Color PopupPixelAt(const Drawing::ImagePort& port, int h, int v)
{
    return port.PixelAt({h, v});
}

TEST(OMPopupButtonImpTest, TheArrowPartIsWiderForPopupsTallerThanSeventeenPixels)
{
    for (const auto& [height, arrow] : {std::pair{18, 22}, std::pair{17, 19}, std::pair{30, 22}, std::pair{12, 19}}) {
        // Drawing::Rect runs top, left, bottom, right, so a height of 18 gives rows 2 to 20 with
        // the right edge at 102.
        const Drawing::Rect frame{2, 2, 2 + height, 102};
        EXPECT_EQ(OMPopupButtonImp::ArrowWidth(frame), arrow);
        const int middle = frame.top + height / 2;
        Drawing::ImagePort normal(120, 40);
        OMPopupButtonImp::Draw(normal, frame, OMPopupButtonImp::State::Normal, true, false);
        // At height 18 the arrow part is 22 wide: the Grey(2) line falls on 102 - 1 - 22 = 79,
        // white on 78 and Grey(5) on 80. At height 17 the width is 19 and all three columns move
        // right by three.
        EXPECT_EQ(PopupPixelAt(normal, frame.right - 1 - arrow, middle), OMPopupButtonImp::Grey(2)) << height;
        EXPECT_EQ(PopupPixelAt(normal, frame.right - 2 - arrow, middle), Drawing::kWhite) << height;
        EXPECT_EQ(PopupPixelAt(normal, frame.right - arrow, middle), OMPopupButtonImp::Grey(5)) << height;
        Drawing::ImagePort dimmed(120, 40);
        // Dimming leaves the dividing line and the column after it in the same greys as the normal
        // state.
        OMPopupButtonImp::Draw(dimmed, frame, OMPopupButtonImp::State::Dimmed, true, false);
        EXPECT_EQ(PopupPixelAt(dimmed, frame.right - arrow, middle), OMPopupButtonImp::Grey(5)) << height;
        EXPECT_EQ(PopupPixelAt(dimmed, frame.right - arrow - 1, middle), OMPopupButtonImp::Grey(2)) << height;
    }
}

TEST(OMPopupButtonImpTest, TheStatesUseTheGreyRampAndLeaveThePenAsItWas)
{
    EXPECT_EQ(OMPopupButtonImp::Grey(0), Drawing::kWhite);
    // The ramp falls by 0x1111 a step from white: 0xFFFF - 3 * 0x1111 = 0xCCCC here, and 11 steps
    // give 0x4444 below.
    EXPECT_EQ(OMPopupButtonImp::Grey(3), (Drawing::Color{0xCCCC, 0xCCCC, 0xCCCC}));
    EXPECT_EQ(OMPopupButtonImp::Grey(11), (Drawing::Color{0x4444, 0x4444, 0x4444}));
    const Drawing::Rect frame{0, 0, 20, 60};
    Drawing::ImagePort port(60, 20);
    // An unusual pen colour, so that a Draw which left its own colour behind would show up in the
    // comparison of states.
    port.SetForeColor({1, 2, 3});
    const Drawing::PortState before = port.GetState();
    OMPopupButtonImp::Draw(port, frame, OMPopupButtonImp::State::Pressed, true, false);
    EXPECT_EQ(port.GetState(), before);
    EXPECT_EQ(PopupPixelAt(port, 30, 10), OMPopupButtonImp::Grey(9)) << "pressed inside";
    Drawing::ImagePort mono(60, 20);
    // With the fourth argument false the drawing has no greys at the two points checked: the edge
    // is black and the middle white.
    OMPopupButtonImp::Draw(mono, frame, OMPopupButtonImp::State::Normal, false, false);
    EXPECT_EQ(PopupPixelAt(mono, 30, 0), Drawing::kBlack) << "framed in black";
    EXPECT_EQ(PopupPixelAt(mono, 30, 10), Drawing::kWhite);
}

// ---- The themed pen

TEST(OMThemePenGuardTest, ThePenPaintsInTheBrushInCopyModeAndIsPutBackWithItsColours)
{
    Drawing::Color brush;
    // The colour is asked from the theme, not written out here, and the test stops if that fails,
    // because the later comparisons rest on it.
    ASSERT_EQ(GetThemeBrushAsColor(kThemeBrushDragHilite, &brush), noErr);
    Drawing::ImagePort port(20, 20);
    port.SetForeColor({1, 2, 3});
    port.SetBackColor({4, 5, 6});
    // Xor makes a leftover mode visible: without the switch to Copy, the square painted below
    // would be mixed with the white under it.
    port.SetPenMode(Drawing::TransferMode::Xor);
    port.SetPenSize(3, 3);
    const Drawing::PortState before = port.GetState();
    {
        // The guard changes the pen on construction and puts it back at the closing brace, so
        // checks of the restored state must come after the block.
        const OMThemePenGuard pen(port, kThemeBrushDragHilite);
        EXPECT_EQ(port.GetState().fore, brush);
        EXPECT_EQ(port.GetState().pen.mode, Drawing::TransferMode::Copy);
        port.PaintRect({0, 0, 10, 10});
        // Moved while the guard is alive, to show that it gives back colours, mode and pen size
        // without rolling back the whole port state.
        port.SetOrigin({5, 5});
    }
    EXPECT_EQ(port.PixelAt({7, 7}), brush) << "painted over white, not inverted";
    Drawing::PortState expected = before;
    expected.origin = {5, 5};
    EXPECT_EQ(port.GetState(), expected) << "the origin moved inside stays";

    // Starts off as a colour other than black, so black afterwards proves that the failed lookup
    // wrote to it. SetThemePen, given the same unknown brush, leaves the fore colour alone.
    Drawing::Color unknown{1, 1, 1};
    EXPECT_EQ(SetThemePen(port, 99), paramErr);
    EXPECT_EQ(port.GetState().fore, before.fore);
    EXPECT_EQ(GetThemeBrushAsColor(99, &unknown), paramErr);
    EXPECT_EQ(unknown, Drawing::kBlack);
}

// ---- The pop-up that fills an edit field

class OMPopupWithEntryTest : public ::testing::Test {
protected:
    // The view owns both panes; mField and mPopup are borrowed pointers that hold as long as mView
    // does. The frame arrays run left, top, width, height, unlike Drawing::Rect, so the pop-up
    // starts at 110, ten beyond the end of the field.
    OMPopupWithEntryTest() : mView(Drawing::Rect{0, 0, 100, 300}, 1)
    {
        const QJsonObject fieldDescription{{"id", 7}, {"frame", QJsonArray{0, 0, 100, 22}}, {"title", ""}};
        LStream fieldStream(fieldDescription);
        mField = static_cast<LEditText*>(mView.AddSubPane(std::make_unique<LEditText>(fieldStream)));
        const QJsonObject popupDescription{{"id", 8}, {"frame", QJsonArray{110, 0, 100, 22}}, {"items", QJsonArray{}}};
        LStream popupStream(popupDescription);
        mPopup = static_cast<OMPopupWithEntry*>(mView.AddSubPane(std::make_unique<OMPopupWithEntry>(popupStream)));
        // The 300 characters of the third entry go past the length limit, and the menu is expected
        // to keep 255 of them.
        mPopup->AppendEntries({"Alpha", "Beta", std::string(300, 'x')});
        mPopup->AddListener(&mHeard);
    }

    LView mView;
    LEditText* mField = nullptr;
    OMPopupWithEntry* mPopup = nullptr;
    LinkButtonHeard mHeard;
};

TEST_F(OMPopupWithEntryTest, ChoosingCopiesTheItemIntoTheFieldAndReChoosingBroadcastsAgain)
{
    EXPECT_EQ(mPopup->GetMenuItemCount(), 3);
    EXPECT_EQ(mPopup->GetMenuItemText(3).size(), 255u);
    mPopup->SetEntryFieldID(7);
    mPopup->ChooseItem(2);
    EXPECT_EQ(mField->GetDescriptor(), "Beta");
    // The pop-up still stands on item 2 while the field has changed, so the second choice changes
    // no value. It must fill the field and broadcast all the same.
    mField->SetDescriptor("typed over");
    mPopup->ChooseItem(2);
    EXPECT_EQ(mField->GetDescriptor(), "Beta");
    EXPECT_EQ(mHeard.values, (std::vector<SInt32>{2, 2}));
}

// Covers two ways of lacking a field: no ID set yet, and ID 99, which no pane in the view has (the
// field's is 7). In both the choice is dropped whole: the value stays 0 and nothing is broadcast.
TEST_F(OMPopupWithEntryTest, WithoutItsFieldAChoiceIsIgnored)
{
    mPopup->ChooseItem(1);
    mPopup->SetEntryFieldID(99);
    mPopup->ChooseItem(1);
    EXPECT_EQ(mPopup->GetValue(), 0);
    EXPECT_TRUE(mHeard.values.empty());
    EXPECT_EQ(mField->GetDescriptor(), "");
}

// ---- The link button

class CURLPushButtonTest : public ::testing::Test {
protected:
    CURLPushButtonTest()
    {
        // Links are noted here instead of being launched. The note joins the program and its first
        // argument, so the argument list must not be empty; returning true reports a successful
        // launch to the caller.
        SetLaunchRecorder([this](const std::string& program, const std::vector<std::string>& arguments) {
            mOpened.push_back(program + " " + arguments.front());
            return true;
        });
    }
    // The recorder holds a pointer to this fixture, so it must be taken out before the fixture is
    // gone.
    ~CURLPushButtonTest() override { SetLaunchRecorder({}); }

    static std::unique_ptr<CURLPushButton> Make(const std::string& title, const std::string& url)
    {
        // The ID is given as four characters and comes back as the message FourCC("LINK") when the
        // button broadcasts. Cursor 2 is the one expected when no arrow is due.
        const QJsonObject description{{"id", "LINK"}, {"frame", QJsonArray{0, 0, 120, 20}}, {"title", QString::fromStdString(title)},
                                      {"url", QString::fromStdString(url)}, {"cursor", 2}, {"pressedTraits", -1}};
        LStream stream(description);
        return std::make_unique<CURLPushButton>(stream);
    }
    // The darkest channel the title was drawn with.
    static int DarkestDrawn(CURLPushButton& button)
    {
        // The port is first painted white, so any darker pixel comes from the button. Red stands
        // for all channels because the expected colours are greys; a title that drew nothing would
        // give 0xFFFF.
        Drawing::ImagePort port(120, 20);
        port.SetForeColor(Drawing::kWhite);
        port.PaintRect({0, 0, 20, 120});
        button.Draw(port, Drawing::Region(Drawing::Rect{0, 0, 20, 120}));
        int darkest = 0xFFFF;
        for (int v = 0; v < 20; ++v)
            for (int h = 0; h < 120; ++h)
                darkest = std::min<int>(darkest, port.PixelAt({h, v}).red);
        return darkest;
    }

    std::vector<std::string> mOpened;
};

TEST_F(CURLPushButtonTest, ADragCarriesTheURLWithoutItsAngleBrackets)
{
    // The brackets come off just when both are there with something between them: "<x>" gives "x",
    // while "<>", "<a" and "x>" stay as they are.
    for (const auto& [url, dragged] : {std::pair<std::string, std::string>{"<x>", "x"}, {"<>", "<>"}, {"<a", "<a"},
                                       {"<http://a.b/>", "http://a.b/"}, {"x>", "x>"}})
        EXPECT_EQ(CURLPushButton::DraggedText(url), dragged) << url;
    // An empty URL makes the title serve as the URL. One set later takes its place, and CopyURL
    // cuts 300 characters to 255.
    const auto untitled = Make("Our site", "");
    EXPECT_EQ(untitled->GetURL(), "Our site");
    untitled->SetURL(std::string(300, 'u'));
    EXPECT_EQ(untitled->CopyURL().size(), 255u);
}

TEST_F(CURLPushButtonTest, AnInactiveLinkIsDrawnHalfwayToWhite)
{
    const auto link = Make("Link", "https://example.org/");
    EXPECT_EQ(link->TitleColor(), Drawing::kBlack);
    EXPECT_LT(DarkestDrawn(*link), 0x2000);
    link->Deactivate();
    // Halfway from 0 to 0xFFFF, rounded down, is 0x7FFF.
    EXPECT_EQ(link->TitleColor(), (Drawing::Color{0x7FFF, 0x7FFF, 0x7FFF}));
    const int inactive = DarkestDrawn(*link);
    // Smoothed edges blend towards white, so no pixel may be darker than the title colour. The
    // upper bound proves that the title was drawn at all, with some room for smoothing.
    EXPECT_GE(inactive, 0x7FFF);
    EXPECT_LT(inactive, 0x9000);
    link->Activate();
    EXPECT_EQ(link->TitleColor(), Drawing::kBlack);
}

// Dragging is allowed on a new link, so Shift brings the arrow at once; after
// SetDragAllowed(false) the same key leaves cursor 2.
TEST_F(CURLPushButtonTest, ShiftShowsTheArrowOnlyWhereDraggingIsAllowed)
{
    const auto link = Make("Link", "");
    EXPECT_EQ(link->CursorFor(0), 2u);
    EXPECT_EQ(link->CursorFor(shiftKey), CURLPushButton::kArrowCursor);
    link->SetDragAllowed(false);
    EXPECT_EQ(link->CursorFor(shiftKey), 2u);
}

TEST_F(CURLPushButtonTest, AReleaseInsideRestoresTheLookThenBroadcastsZeroAndTheValueNeverChanges)
{
    const auto link = Make("Link", "");
    LinkButtonHeard heard;
    link->AddListener(&heard);
    // Stands in for the mouse going down inside the button; HotSpotResult below plays the release.
    link->HotSpotAction(true, false);
    EXPECT_TRUE(link->IsPressed());
    link->HotSpotResult();
    EXPECT_FALSE(link->IsPressed());
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{FourCC("LINK")}));
    EXPECT_EQ(heard.values, (std::vector<SInt32>{0}));
    // The button holds no value: SetValue(5) reads back as 0 and sends no second broadcast.
    link->SetValue(5);
    EXPECT_EQ(link->GetValue(), 0);
    EXPECT_EQ(heard.values.size(), 1u);
}

TEST_F(CURLPushButtonTest, TheHolderOpensOnlyWebAndMailAddresses)
{
    for (const char* url : {"http://example.org/", "HTTPS://example.org/", "mailto:help@example.org"})
        EXPECT_TRUE(CURLPushButton::OpenLink(url)) << url;
    // Refused are other schemes, a web scheme with nothing after it, and text without a scheme.
    // The exact list below shows that none of these reached the launcher and that accepted URLs
    // pass unchanged, capitals included.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "https:", "-x", "x"})
        EXPECT_FALSE(CURLPushButton::OpenLink(url)) << url;
    EXPECT_EQ(mOpened, (std::vector<std::string>{"xdg-open http://example.org/", "xdg-open HTTPS://example.org/",
                                                 "xdg-open mailto:help@example.org"}));
}

} // namespace
