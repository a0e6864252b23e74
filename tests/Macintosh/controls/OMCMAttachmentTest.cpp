/*
 * Drives the contextual menu that an attachment adds to a script's text pane, and checks which
 * items it offers and what a choice does. The fixture opens a blank document, attaches the menu
 * code and installs a chooser that records the menu and answers with a preset item. Right clicks
 * travel as Qt events through the window's widget, while held left presses go straight to the
 * window with a scripted mouse and a hand-driven clock. The chooser and the press-and-hold
 * preference are shared state, so they are set up and put back around each fixture test. The last
 * test needs no document and uses a bare commander as host.
 */
#include "Macintosh/controls/OMCMAttachment.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/documents/OMBlankDocument.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/ContextualMenus.h"
#include "platform/toolbox/CoreFoundation.h"
#include "platform/framework/LApplication.h"
#include "tests/Core/Macintosh/ScriptedMouse.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A copy of one menu item, taken while the menu is being shown. The defaulted comparison covers
// all three fields, so a test can check command, text and enabled state in one go.
struct ShownItem {
    MenuCommand command;
    std::string text;
    bool enabled;
    bool operator==(const ShownItem&) const = default;
};

std::vector<MenuCommand> Commands(const std::vector<ShownItem>& items)
{
    std::vector<MenuCommand> commands;
    for (const ShownItem& item : items)
        commands.push_back(item.command);
    return commands;
}

// Command 0 marks a dividing line. Vector positions count from 0 but menu items from 1, so Cut,
// command 12 at position 3, is menu item 4.
const std::vector<MenuCommand> kEditing{11, 28, 0, 12, 13, 14, 15, 16};
// Every menu ends with the help item, after a line.
const std::vector<MenuCommand> kHelpItems{0, 1750};

// Takes its list by value, so kEditing can be passed in and stays unchanged.
std::vector<MenuCommand> WithHelpItem(std::vector<MenuCommand> commands)
{
    commands.insert(commands.end(), kHelpItems.begin(), kHelpItems.end());
    return commands;
}

class OMCMAttachmentTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        mDocument = std::make_unique<OMBlankDocument>(mApp, "Untitled", nullptr, [](OMBlankDocument&) {});
        auto attachment = std::make_unique<OMCMAttachment>();
        // The pointer is kept before ownership moves to the pane, so it holds only while the
        // document's pane keeps the attachment.
        mAttachment = attachment.get();
        Pane().AddAttachment(std::move(attachment));
        Pane().SetMouseTracker(mMouse);
        // The scripted mouse runs on the fixture's hand clock, so the length of a hold is counted
        // in steps and not in real time.
        mMouse->clock = &mClock;
        // Runs in place of the user each time a menu opens. Clearing first leaves just the latest
        // menu in mShown; if no menu opens, the old content stays.
        SetContextualMenuChooser([this](MenuRef menu) {
            mShown.clear();
            for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index)
                mShown.push_back(ItemAt(menu, index));
            return mChoice;
        });
        // The preference object outlives the test, so its value is saved here and written back in
        // TearDown.
        mHoldMenus = OBAppPrefs::Instance().GetPressAndHoldMenus();
    }
    void TearDown() override
    {
        OBAppPrefs::Instance().SetPressAndHoldMenus(mHoldMenus);
        // The chooser captures this fixture, so it has to go before the fixture does. The document
        // then goes before the base class tears down, the reverse of SetUp.
        SetContextualMenuChooser({});
        mDocument.reset();
        MacEngineFixture::TearDown();
    }

    static ShownItem ItemAt(MenuRef menu, MenuItemIndex index)
    {
        // The command starts at 0, which is what an item without a command ID is expected to show.
        ShownItem item{0, {}, IsMenuItemEnabled(menu, index)};
        GetMenuItemCommandID(menu, index, &item.command);
        CFStringRef text = nullptr;
        CopyMenuItemTextAsCFString(menu, index, &text);
        // Holds 63 characters and the closing null; longer item texts do not fit.
        char buffer[64] = {};
        CFStringGetCString(text, buffer, sizeof buffer, kCFStringEncodingMacRoman);
        // A Core Foundation Copy call hands its reference to the caller, who must release it.
        CFRelease(text);
        item.text = buffer;
        return item;
    }
    OMTxeTextPP& Pane() const { return mDocument->GetTextPane(); }
    OBSPText& Text() const { return *mDocument->GetScript().GetText(); }
    void MakeParagraph(const std::string& words, std::int32_t element)
    {
        // The words go in first, so that the element set at position 0 applies to the paragraph
        // that holds them.
        Text().InsertString(words, gDocumentStartSpec);
        Text().SetElement(ElementOf(element), OBRangeSpec(0), false);
    }
    // The script's element of the type; a new script has no Cast List, which is then added.
    const OBElement& ElementOf(std::int32_t type) const
    {
        OBScript& script = mDocument->GetScript();
        // The reference points into the script's own list, so use it before the elements are
        // replaced again.
        if (const OBElement* element = script.GetElements().FindByType(type))
            return *element;
        // Works on a copy of the list, adds the new element and hands the whole list back. The
        // fallback adds just the Cast List, so the type asked for must be that one or one the
        // script already has.
        std::vector<OBElement> elements = script.GetElements().GetElements();
        elements.emplace_back().SetName("Cast List");
        script.SetElements(std::move(elements));
        // SetElements replaced the whole list, so every element is prepared, not just the new one.
        // The lookup that follows must find the added element by type, though only its name was
        // set.
        for (OBElement& element : script.GetElements().GetElements())
            script.PrepareElement(&element);
        return *script.GetElements().FindByType(type);
    }
    QPoint PointOf(std::int32_t offset) const
    {
        // The point is moved 1 right and 2 down from the caret's corner, to land inside the line
        // and not on its edge. The widget can be taller than the window's frame; with 422 against
        // 400, y would move down by 22.
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        const OBGenericPoint<int> port = Pane().LocalToPort({caret.Left() + 1, caret.Top() + 2});
        QWidget* widget = GetWindowWidget(mDocument->GetWindow().GetMacWindow());
        return {port.mX, port.mY + widget->height() - mDocument->GetWindow().GetFrame().Height()};
    }
    void RightClickAt(std::int32_t offset)
    {
        QWidget* widget = GetWindowWidget(mDocument->GetWindow().GetMacWindow());
        const QPoint at = PointOf(offset);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        // sendEvent returns after the event has been handled, so mShown and the selection can be
        // checked straight away.
        QApplication::sendEvent(widget, &press);
    }
    // A left press held at the offset while the mouse takes these steps, each a tenth of a second apart.
    void HoldAt(std::int32_t offset, int stillSteps, OBGenericPoint<int> moveBy = {0, 0})
    {
        const OBGenericPoint<int> local = Pane().PortToLocal({PointOf(offset).x(), PointOf(offset).y()});
        const OBGenericPoint<int> global = Pane().PortToGlobal(Pane().LocalToPort(local));
        // A Toolbox Point takes the vertical part first, hence mY before mX.
        const Point start{static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
        mMouse->now = start;
        mMouse->step = 100ms;
        // Steps are added to whatever moves are still queued, so clear the list before a second
        // hold. Eight still steps of 100 ms make 800 ms; three make 300 ms before the final move.
        for (int step = 0; step < stillSteps; ++step)
            mMouse->moves.push_back(start);
        mMouse->moves.push_back({static_cast<SInt16>(start.v + moveBy.mY), static_cast<SInt16>(start.h + moveBy.mX)});
        mDocument->GetWindow().ClickInContent(EventRecord{mouseDown, 0, 0, start, 0});
    }
    OBGenericRange<int> Selection() const { return Text().RangeOf(gSelectionRangeSpec); }

    ScriptedResponder mResponder;
    OBHandClock mClock;
    // Built from mClock, so it must be declared after it; it is then also destroyed first.
    StClockSubstitute mSubstitute{mClock};
    LApplication mApp;
    std::unique_ptr<OMBlankDocument> mDocument;
    OMCMAttachment* mAttachment = nullptr;
    std::shared_ptr<ScriptedMouse> mMouse = std::make_shared<ScriptedMouse>();
    std::vector<ShownItem> mShown;
    // The menu item the chooser returns, counted from 1; 0 picks nothing.
    MenuItemIndex mChoice = 0;
    bool mHoldMenus = true;
};

TEST_F(OMCMAttachmentTest, OnACharacterParagraphTheMenuEndsWithTheFiveExtensions)
{
    MakeParagraph("JOHN", OBElement::kCharacter);
    RightClickAt(2);
    std::vector<MenuCommand> expected = kEditing;
    // The eight editing entries fill positions 0 to 7 and this line position 8, so the extensions
    // run from 9 to 13, ahead of the help line and item.
    expected.insert(expected.end(), {0, 1505, 1506, 1507, 1508, 1509});
    expected = WithHelpItem(expected);
    EXPECT_EQ(Commands(mShown), expected);
    // Stops the test on a wrong size, because the indexing below would otherwise run past the end.
    ASSERT_EQ(mShown.size(), expected.size());
    EXPECT_EQ(mShown[9].text, "cont'd");
    EXPECT_EQ(mShown[10].text, "O.S.");
    EXPECT_EQ(mShown[13].text, "v.o.");
    EXPECT_EQ(mShown.back().text, "Help");
}

TEST_F(OMCMAttachmentTest, OnACastListParagraphItHasOnlyTheEditingItems)
{
    MakeParagraph("JOHN, a waiter", OBElement::kCastList);
    RightClickAt(2);
    EXPECT_EQ(Commands(mShown), WithHelpItem(kEditing));
}

TEST_F(OMCMAttachmentTest, ElsewhereTheSpellingItemsFollowAndKeepTheirState)
{
    MakeParagraph("Birds sing.", OBElement::kAction);
    // Two fixed items replace real spelling results, one enabled and one not. They are expected at
    // positions 8 and 9, right after the editing items with no line between.
    mAttachment->SetSpellingSource([](OBTxeText&, std::int32_t) {
        return std::vector<OBContextMenuItem>{{"sing", 9000, true, false}, {"No Guesses Found", 9001, false, false}};
    });
    RightClickAt(2);
    ASSERT_EQ(mShown.size(), kEditing.size() + 2 + kHelpItems.size());
    EXPECT_EQ(mShown[8], (ShownItem{9000, "sing", true}));
    EXPECT_EQ(mShown[9], (ShownItem{9001, "No Guesses Found", false}));
}

TEST_F(OMCMAttachmentTest, ARightClickOutsideTheSelectionMovesTheCaretAndInsideKeepsIt)
{
    MakeParagraph("Birds sing loudly.", OBElement::kAction);
    // Range 6 to 10 is the word "sing": offset 7 lies inside it and offset 2 does not, so the
    // second click leaves an empty range at 2.
    Text().SetSelection(OBRangeSpec(6, 10), 0);
    RightClickAt(7);
    EXPECT_EQ(Selection(), OBGenericRange<int>(6, 10));
    RightClickAt(2);
    EXPECT_EQ(Selection(), OBGenericRange<int>(2, 2));
    EXPECT_FALSE(mShown.empty());
}

TEST_F(OMCMAttachmentTest, TheChosenCommandGoesToThePane)
{
    MakeParagraph("Birds sing.", OBElement::kAction);
    // Selects "Birds"; the click at offset 2 falls inside, so the selection survives until Cut
    // acts on it.
    Text().SetSelection(OBRangeSpec(0, 5), 0);
    mChoice = 4; // Cut
    RightClickAt(2);
    EXPECT_EQ(mShown[3], (ShownItem{12, "Cut", true}));
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "sing.") << "the word takes its blank along";
}

TEST_F(OMCMAttachmentTest, HoldingStillPastHalfASecondOpensTheMenuButMovingFirstDoesNot)
{
    OBAppPrefs::Instance().SetPressAndHoldMenus(true);
    MakeParagraph("Birds sing.", OBElement::kAction);
    // The mouse moves 20 to the side after three still steps, about 300 ms, which is short of the
    // half second.
    HoldAt(2, 3, {20, 0});
    EXPECT_TRUE(mShown.empty());

    mMouse->moves.clear();
    HoldAt(2, 8);
    EXPECT_EQ(Commands(mShown), WithHelpItem(kEditing));

    OBAppPrefs::Instance().SetPressAndHoldMenus(false);
    // No menu is expected now, so the chooser will not clear the list itself; the items of the
    // previous hold must go by hand.
    mShown.clear();
    mMouse->moves.clear();
    HoldAt(2, 8);
    EXPECT_TRUE(mShown.empty());
}

TEST(OMCMAttachmentHostTest, AHostThatIsNoTextPaneRaisesAnAssertion)
{
    LApplication application;
    LCommander host(&application);
    host.AddAttachment(std::make_unique<OMCMAttachment>());
    // A Control-click, the other way to ask for the menu, sent to a host that is not a text pane.
    SMouseDownEvent click{EventRecord{mouseDown, 0, 0, {0, 0}, controlKey}, {0, 0}};
    try {
        host.ExecuteAttachments(msg_Click, &click);
        // FAIL returns from the test, so getting here means that the click was handled without an
        // exception. The checks below match the assertion's line and path exactly; both are values
        // it carries.
        FAIL() << "no assertion";
    } catch (const OBAssert& assertion) {
        EXPECT_EQ(assertion.GetLine(), 30);
        EXPECT_STREQ(assertion.GetSourcePath(), "Macintosh/OMCMAttachment");
    }
}

} // namespace
