// The front script read and changed by events from other programs: the answer as the event arrives, the change
// when its work is done.
#include "Macintosh/app/OMTextEventHandlers.h"

#include "Common/elements/OBElement.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/graphics/OBGraphicsFactory.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/strings/OBFourCharCode.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Common/TestTextDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Handles is told which class holds the program's own events, so the tests can name one of their
// own here.
constexpr AEEventClass kTextTestOwnClass = FourCC("OBR2");

// A display manager whose front script is whatever a test puts in its two pointers. It owns
// neither of them, and a null document plays the program with no script in front.
class FrontScriptDisplays : public OBDisplayMgr {
public:
    OBTextDisplay* GetActiveDisplay() override { return display; }
    OBDocument* GetActiveDocument() override { return document; }

    OBTextDisplay* display = nullptr;
    OBDocument* document = nullptr;
};

// Packs a short as an event carries it, high byte first: 1 becomes 00 01 and -1 becomes FF FF. The
// value goes through an unsigned type so that the shift works on plain bits, without a sign.
AppleEventDesc ShortEventDesc(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    return {typeSInt16, std::string{static_cast<char>(bits >> 8), static_cast<char>(bits & 0xFF)}};
}

class OMTextEventHandlersTest : public SPDocumentFixture {
protected:
    // The base has to run first, since the display is built on the text of the document made
    // there. Members are constructed before SetUp, so the singletons are already set aside when
    // the display manager is made.
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        mDisplay = std::make_unique<TestTextDisplay>(Text());
        mDisplays = new FrontScriptDisplays;
        mDisplays->display = mDisplay.get();
        mDisplays->document = mDocument.get();
    }
    // The display refers to the document's text, so it goes before the base takes the document
    // down.
    void TearDown() override
    {
        mDisplay.reset();
        SPDocumentFixture::TearDown();
    }

    // Without arguments this is the script's text; the overload that takes an event id sends an
    // event instead.
    OBSPText& Text() const { return *mDocument->GetSPText(); }
    void Select(int start, int end) { mDisplay->SetSelection(OBRangeSpec(start, end), 0); }
    OBGenericRange<int> Selection() const { return Text().RangeOf(gSelectionRangeSpec); }
    std::string All() const { return Text().GetText(gDocumentRangeSpec, false, false); }

    // The reply, once the event's work is done.
    AppleEventReply Send(AEEventClass eventClass, const char* id, AppleEventDesc parameter = {})
    {
        const AppleEvent event{eventClass, OBFourCharCode(id).GetCode(), std::move(parameter)};
        EXPECT_TRUE(OMTextEventHandlers::Handles(event, kTextTestOwnClass)) << id;
        AppleEventReply reply;
        // Handle may return no work, which tests false. Work it does return is run at once, so
        // that the caller sees both the final reply and the changed script.
        if (const AppleEventWork work = OMTextEventHandlers::Handle(event, reply))
            work();
        return reply;
    }
    AppleEventReply Text(const char* id, AppleEventDesc parameter = {})
    {
        return Send(OMTextEventHandlers::kTextEventClass, id, std::move(parameter));
    }
    AppleEventReply Own(const char* id, std::int16_t value) { return Send(kTextTestOwnClass, id, ShortEventDesc(value)); }

    // The script's engine texts and graphics come from the fixture's own factories here.
    const StSingletonSetAside<OBGraphicsFactory> mGraphicsSetAside;
    const StSingletonSetAside<OBTxeFactory> mFactorySetAside;
    const StSingletonSetAside<OBDisplayMgr> mSetAside;
    FrontScriptDisplays* mDisplays = nullptr;
    std::unique_ptr<TestTextDisplay> mDisplay;
};

// Two scenes: headings at 0 and 22, action between and after.
class TwoScenes : public OMTextEventHandlersTest {
protected:
    void SetUp() override
    {
        OMTextEventHandlersTest::SetUp();
        SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kSceneHeading, "INT. ROOM"},
                                                     {OBElement::kAction, "Rain falls."},
                                                     {OBElement::kSceneHeading, "EXT. YARD"},
                                                     {OBElement::kAction, "Mud."}});
    }
    // The offsets count one return after each paragraph: nine letters of the first heading put the
    // action at 10, its eleven put the second heading at 22, and that heading's nine put the last
    // action at 32.
    static constexpr int kSecondHeading = 22;
    static constexpr int kLastAction = 32;
};

TEST_F(TwoScenes, NextStepsFromHeadingToHeadingAndRepliesMinusOneAfterTheLastLeavingTheSelection)
{
    Select(0, 1);
    // The search starts after the selected heading and passes over the action at 10. The reply is
    // 1 for a stop found, and the first character of the heading found is selected.
    AppleEventReply reply = Own("NEXT", 1);
    EXPECT_EQ(reply.result, noErr);
    EXPECT_EQ(reply.directObject.data, ShortEventDesc(1).data);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{kSecondHeading, kSecondHeading + 1}));

    // A selection inside the heading skips it.
    Select(kSecondHeading + 1, kSecondHeading + 3);
    reply = Own("NEXT", 1);
    EXPECT_EQ(reply.directObject.data, ShortEventDesc(-1).data);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{kSecondHeading + 1, kSecondHeading + 3}));

    Select(kLastAction + 2, kLastAction + 2);
    // Nothing follows the last action, so a parameter of 0 and a bare caret also bring -1 and
    // leave the selection alone.
    reply = Own("NEXT", 0);
    EXPECT_EQ(reply.directObject.data, ShortEventDesc(-1).data);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{kLastAction + 2, kLastAction + 2}));
}

TEST_F(TwoScenes, NextWithTwoStopsAtActionToo)
{
    Select(0, 1);
    EXPECT_EQ(Own("NEXT", 2).directObject.data, ShortEventDesc(1).data);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{10, 11}));
    Select(11, 11);
    Own("NEXT", 2);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{11, 12})) << "a caret inside an action paragraph starts there";
    // A selected character, unlike the caret at 11, does not stop in its own paragraph, so the
    // search goes on to 22. With 2 the heading gets an empty selection, where with 1 its first
    // character is selected.
    Select(14, 15);
    Own("NEXT", 2);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{kSecondHeading, kSecondHeading})) << "a heading gets the caret";
}

TEST_F(TwoScenes, GoToPutsTheCaretAtTheStartWhateverItsNumber)
{
    Select(5, 9);
    // 17 lies inside the first action, yet the caret lands at 0.
    EXPECT_EQ(Own("GOTO", 17).result, noErr);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 0}));
}

TEST_F(OMTextEventHandlersTest, GetTextRepliesTheSelectionInUTF8AndNullForACaret)
{
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, "Caf\x8E au lait"}});
    Select(0, 4);
    AppleEventReply reply = Text("gtex");
    EXPECT_EQ(reply.result, noErr);
    EXPECT_EQ(reply.directObject.type, typeText);
    // The script holds one Mac Roman byte for the accented letter and the reply holds its two
    // UTF-8 bytes, so four selected characters come back as five bytes.
    EXPECT_EQ(reply.directObject.data, "Caf\xC3\xA9");
    Select(2, 2);
    reply = Text("gtex");
    EXPECT_EQ(reply.result, noErr);
    EXPECT_EQ(reply.directObject.type, typeNull);
}

TEST_F(OMTextEventHandlersTest, PutTextReplacesTheSelectionInOneUndoStep)
{
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, "Hello Anna."}});
    Select(6, 10);
    // The way back from UTF-8: C3 AB goes into the script as the single byte 91. Only the four
    // letters from 6 to 10 are replaced, so the full stop stays.
    EXPECT_EQ(Text("ptex", {typeText, "Zo\xC3\xAB"}).result, noErr);
    EXPECT_EQ(All(), "Hello Zo\x91.");
    OBUndoMgr* undo = Text().GetUndoMgr();
    ASSERT_NE(undo, nullptr);
    // One Undo has to bring back the old name and take out the new one, so removal and insertion
    // count as a single step.
    undo->Undo();
    EXPECT_EQ(All(), "Hello Anna.");
}

TEST_F(OMTextEventHandlersTest, AddParagraphMakesTheElementOfItsNumberAndBreaksOnlyAFilledScript)
{
    struct Row {
        std::int16_t k;
        std::int32_t type;
    };
    // 3 and 7 have elements of their own; 9, 0 and -1 show that other numbers, a negative one
    // included, fall back to the general element.
    for (const Row row : {Row{3, OBElement::kCharacter}, Row{9, OBElement::kGeneral}, Row{0, OBElement::kGeneral},
                          Row{7, OBElement::kCastList}, Row{-1, OBElement::kGeneral}}) {
        // Each round starts from an empty action again. In an empty script the one paragraph
        // changes its element and no return is added, hence the length of 0.
        SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, ""}});
        Select(0, 0);
        EXPECT_EQ(Own("ADDP", row.k).result, noErr);
        EXPECT_EQ(Text().TextLength(), 0) << row.k;
        EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(0)), row.type) << row.k;
    }
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, "Rain."}});
    // With the caret after the five letters a return goes in at 5, and the new paragraph starts at
    // 6 while the old one keeps its element.
    Select(5, 5);
    Own("ADDP", 1);
    EXPECT_EQ(All(), "Rain.\r");
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(0)), OBElement::kAction);
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(6)), OBElement::kSceneHeading);
}

TEST_F(OMTextEventHandlersTest, AMissingOrMistypedParameterChangesNothing)
{
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, "Rain."}});
    Select(1, 2);
    EXPECT_EQ(Send(kTextTestOwnClass, "NEXT").result, OMTextEventHandlers::kDescNotFound);
    // Text is not converted to a number, even when it reads as one.
    EXPECT_EQ(Send(kTextTestOwnClass, "ADDP", {typeText, "3"}).result, OMTextEventHandlers::kWrongDataType);
    // The type is right here but the data is one byte where a short needs two, and it is refused
    // in the same way as a wrong type.
    EXPECT_EQ(Send(kTextTestOwnClass, "GOTO", {typeSInt16, "1"}).result, OMTextEventHandlers::kWrongDataType);
    EXPECT_EQ(Text("ptex").result, OMTextEventHandlers::kDescNotFound);
    EXPECT_EQ(Text("ptex", ShortEventDesc(4)).result, OMTextEventHandlers::kWrongDataType);
    EXPECT_EQ(All(), "Rain.");
    EXPECT_EQ(Selection(), (OBGenericRange<int>{1, 2}));
}

TEST_F(OMTextEventHandlersTest, WithoutAFrontScriptEachEventRepliesNoSuchObject)
{
    // The display stays set, so the missing document alone has to bring the refusal.
    mDisplays->document = nullptr;
    for (const char* id : {"gtex", "ptex"})
        EXPECT_EQ(Text(id, {typeText, "x"}).result, OMTextEventHandlers::kNoSuchObject) << id;
    for (const char* id : {"GOTO", "NEXT", "ADDP"})
        EXPECT_EQ(Own(id, 1).result, OMTextEventHandlers::kNoSuchObject) << id;
    // Class and id must match as a pair: an unlisted id of the program's own class is declined,
    // and so is one of its listed ids under the text class.
    EXPECT_FALSE(OMTextEventHandlers::Handles({kTextTestOwnClass, FourCC("CNTP"), {}}, kTextTestOwnClass));
    EXPECT_FALSE(OMTextEventHandlers::Handles({OMTextEventHandlers::kTextEventClass, FourCC("GOTO"), {}}, kTextTestOwnClass));
}

TEST_F(OMTextEventHandlersTest, ALockedScriptRefusesChangesButIsRead)
{
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, "Rain."}});
    Select(0, 4);
    mDocument->SetLocked(true);
    EXPECT_EQ(Text("ptex", {typeText, "Snow"}).result, OMTextEventHandlers::kWriteDenied);
    EXPECT_EQ(Own("ADDP", 1).result, OMTextEventHandlers::kWriteDenied);
    EXPECT_EQ(All(), "Rain.");
    // The refused changes left the selection at 0 to 4, so the reading has no full stop.
    EXPECT_EQ(Text("gtex").directObject.data, "Rain");
}

} // namespace
