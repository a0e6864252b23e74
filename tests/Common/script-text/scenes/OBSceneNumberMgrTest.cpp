// Scene numbers: finding scenes and marks, numbering with and without the existing numbers, clearing, and the
// stored options.
#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPParagraphDataMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A paragraph of the script under test and the scene number it starts with.
struct Paragraph {
    std::int32_t type = kHeading;
    std::string number;
};

// Keeps the address of each notification's sender in order of arrival. The addresses are compared
// and counted, never dereferenced, so a test can check both who posted and how many times.
class NotificationRecorder : public OBObserver {
public:
    void Notify(const OBNotification& notification) override { senders.push_back(notification.GetSender()); }
    std::vector<const void*> senders;
};

class OBSceneNumberMgrTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        NewScript();
    }
    // The notification centre is a singleton that outlives this fixture, while the recorder is a
    // member of it. Taking the recorder out here keeps the centre from holding a pointer to a
    // destroyed observer, including in tests that fail part way.
    void TearDown() override
    {
        OBNotificationCenter::Instance().RemoveObserver(&mRecorder, "");
        OBScriptFixture::TearDown();
    }

    // Replaces the script outright, so references taken from Text(), Mgr() or Element() before the
    // call are dangling after it. The element names are set again because they belong to the
    // script being replaced. SetUp calls it once, and the table test once per case.
    void NewScript()
    {
        mScript = std::make_unique<OBScript>();
        SetElementNames({"Scene Heading", "Action"});
    }

    OBSPText& Text() { return *mScript->GetText(); }
    // The manager lives inside the text's data, so this follows whichever script mScript holds at
    // the time of the call.
    OBSceneNumberMgr& Mgr() { return Text().Data().Data().mSceneNumberMgr; }
    OBElement& Element(std::int32_t type) { return *mScript->GetElements().FindByType(type); }
    OBElement& Heading() { return Element(kHeading); }

    // Paragraphs "P0", "P1" and so on, each of its element and with its number; the caret ends at the text's end.
    void Build(const std::vector<Paragraph>& paragraphs)
    {
        std::string all;
        // Three paragraphs give "P0\rP1\rP2": the last return is dropped so that no empty
        // paragraph follows. The list must hold at least one paragraph, since pop_back on an empty
        // string is undefined.
        for (std::size_t index = 0; index < paragraphs.size(); ++index)
            all += "P" + std::to_string(index) + "\r";
        all.pop_back();
        Insert(Text().EngineDocument(), all);
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            const std::int32_t start = Start(index);
            // The last paragraph has no return, so its range is cut at the text's end. With three
            // paragraphs the text is 8 long, and the last range would otherwise be 6 to 9.
            Text().SetStyleSheetID(Element(paragraphs[index].type).GetParagraphSpec().GetStyleSheetID(),
                                   OBRangeSpec(start, std::min(start + 3, Text().TextLength())));
            Mgr().SetParagraphMark(OBParagraphMarkKind::Number, paragraphs[index].number, OBTextPosition(start));
        }
        Text().SetSelection(OBRangeSpec(Text().TextLength()), 0);
    }
    // Each "Pn" and its return take three characters, so paragraph 2 starts at 6. This holds up to
    // index 10; "P10" is one character longer, so paragraph 11 would start at 34 and not 33.
    static std::int32_t Start(std::size_t paragraph) { return static_cast<std::int32_t>(paragraph) * 3; }
    std::string NumberOf(std::size_t paragraph)
    {
        return Mgr().GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(Start(paragraph)));
    }
    std::vector<std::string> Numbers(std::size_t count)
    {
        std::vector<std::string> numbers;
        for (std::size_t index = 0; index < count; ++index)
            numbers.push_back(NumberOf(index));
        return numbers;
    }

    NotificationRecorder mRecorder;
};

// The two lists run in parallel, one entry per heading. An empty string in before is a scene
// without a number, and after must have the same length because the test reads back as many
// numbers as before holds.
struct KeepingCase {
    std::vector<std::string> before;
    std::vector<std::string> after;
};

TEST_F(OBSceneNumberMgrTest, NumberingAroundExistingNumbersKeepsThemAndSortsTheNewOnesBetween)
{
    // A new number between two others extends the earlier one: after 5 come 5A and 5B. If 5A is
    // already the next number, a lowercase letter makes room before it, giving 5aA, and then 5aaA
    // before 5aA. With nothing numeric after it, the count goes on instead: 12 gives 13, A99 gives
    // A100, and 5 before "Pilot" gives 6. A last number that ends in a letter gains a digit, so 5A
    // gives 5A1.
    const std::vector<KeepingCase> cases{
        {{"5", "", "6"}, {"5", "5A", "6"}},
        {{"5", "", "", "6"}, {"5", "5A", "5B", "6"}},
        {{"5", "", "5A"}, {"5", "5aA", "5A"}},
        {{"5", "", "5aA"}, {"5", "5aaA", "5aA"}},
        {{"5A", "", "5B"}, {"5A", "5AA", "5B"}},
        {{"5AA", "", "5B"}, {"5AA", "5AB", "5B"}},
        {{"5A", "", "5AA"}, {"5A", "5AaA", "5AA"}},
        {{"5B", "", "6A"}, {"5B", "5BA", "6A"}},
        {{"5Z", "", "6"}, {"5Z", "5ZA", "6"}},
        {{"5" + std::string(300, 'A'), "", "6"},
         {"5" + std::string(300, 'A'), "5" + std::string(299, 'A') + "B", "6"}},
        {{"12", ""}, {"12", "13"}},
        {{"5A", ""}, {"5A", "5A1"}},
        {{"A12", ""}, {"A12", "A13"}},
        {{"A99", ""}, {"A99", "A100"}},
        {{"5", "", "Pilot"}, {"5", "6", "Pilot"}},
        {{"", ""}, {"7", "8"}},
    };
    for (const KeepingCase& test : cases) {
        // Without a fresh script the numbers and text of the previous case would still be there
        // when Build inserts the next one.
        NewScript();
        std::vector<Paragraph> paragraphs;
        for (const std::string& number : test.before)
            paragraphs.push_back({kHeading, number});
        Build(paragraphs);
        // Passing true keeps the numbers that exist. The start "7" shows up only in the last row,
        // where no scene has a number; in the other rows the neighbours decide.
        Mgr().NumberScenes(Heading(), true, "7", OBTextPosition(0));
        EXPECT_EQ(Numbers(test.before.size()), test.after) << test.before[0] << "," << test.before.back();
    }
}

// The position passed is in the action paragraph, before the first heading. The given start "7" is
// then not used and the first scene gets "1", unlike the table's last row, where position 0 is in
// the heading itself.
TEST_F(OBSceneNumberMgrTest, WithNothingNumberedALaterFirstSceneTakesOne)
{
    Build({{kAction, ""}, {kHeading, ""}, {kHeading, ""}});
    Mgr().NumberScenes(Heading(), true, "7", OBTextPosition(0));
    EXPECT_EQ(Numbers(3), (std::vector<std::string>{"", "1", "2"}));
}

// With false the old numbers are overwritten, so 5, 5A and an empty one become 1, 2 and 3. The
// label on the action paragraph gives that paragraph a mark of another kind, which renumbering the
// headings must not disturb.
TEST_F(OBSceneNumberMgrTest, RenumberingCountsUpFromTheStartAndLeavesOtherElementsAlone)
{
    Build({{kHeading, "5"}, {kAction, ""}, {kHeading, "5A"}, {kHeading, ""}});
    Mgr().SetParagraphMark(OBParagraphMarkKind::Label, "kept", OBTextPosition(Start(1)));
    OBNotificationCenter::Instance().AddObserver(&mRecorder, kSceneNumbersChanged, nullptr);

    Mgr().NumberScenes(Heading(), false, "1", OBTextPosition(0));

    EXPECT_EQ(Numbers(4), (std::vector<std::string>{"1", "", "2", "3"}));
    EXPECT_EQ(Mgr().GetParagraphMark(OBParagraphMarkKind::Label, OBTextPosition(Start(1))), "kept");
    // The sender is compared as an untyped address, so the text is first cast to the base it posts
    // as; another base of the same object could have a different address. Comparing whole vectors
    // also proves that three changed numbers give one notification.
    EXPECT_EQ(mRecorder.senders, (std::vector<const void*>{static_cast<const OBTextInterface*>(&Text())}));
}

// The first call starts inside the second heading, so the heading before it stays unnumbered. The
// second starts in the action paragraph at the top, which has no scene, so counting begins at the
// first heading and the earlier "10" becomes "2".
TEST_F(OBSceneNumberMgrTest, NumberingFromTheSelectionStartsAtItsSceneOrElseAtTheFirst)
{
    Build({{kAction, ""}, {kHeading, ""}, {kAction, ""}, {kHeading, ""}});
    Text().SetSelection(OBRangeSpec(Start(3) + 1), 0);
    Mgr().NumberScenes(Heading(), false, "10", OBTextPosition(Start(3) + 1));
    EXPECT_EQ(Numbers(4), (std::vector<std::string>{"", "", "", "10"}));

    Text().SetSelection(OBRangeSpec(1), 0);
    Mgr().NumberScenes(Heading(), false, "1", OBTextPosition(1));
    EXPECT_EQ(Numbers(4), (std::vector<std::string>{"", "1", "", "2"}));
}

// A position in the action below a heading resolves to that heading's start, here 3 for position
// 7. Text before the first heading has no scene, which reads as -1 for the position and an empty
// number.
TEST_F(OBSceneNumberMgrTest, FindsTheSceneAroundAPositionAndItsNumber)
{
    Build({{kAction, ""}, {kHeading, "4"}, {kAction, ""}});
    EXPECT_EQ(Mgr().SceneHeadingAt(OBTextPosition(Start(2) + 1)), Start(1));
    EXPECT_EQ(Mgr().GetSceneNumberTextAt(OBTextPosition(Start(2) + 1)), "4");
    EXPECT_EQ(Mgr().SceneHeadingAt(OBTextPosition(1)), -1);
    EXPECT_EQ(Mgr().GetSceneNumberTextAt(OBTextPosition(1)), "");

    // The position is in the action paragraph, yet the number goes to the heading of its scene.
    Mgr().SetSceneNumberAt("9", OBTextPosition(Start(2)));
    EXPECT_EQ(NumberOf(1), "9");
}

// Runs exist for paragraphs that carry data, and storing an empty mark must not add one. Build
// relies on the same rule when it sets empty numbers, so the count is still zero here.
TEST_F(OBSceneNumberMgrTest, AnEmptyMarkWhereNoRunIsMakesNoRun)
{
    Build({{kHeading, ""}, {kAction, ""}});
    Mgr().SetParagraphMark(OBParagraphMarkKind::Bookmark, "", OBTextPosition(Start(1)));
    EXPECT_EQ(Text().Data().Data().mParagraphDataMgr.RunCount(), 0u);
    EXPECT_FALSE(Mgr().HasAnyMark(OBParagraphMarkKind::Bookmark));

    // The mark is set one character into the paragraph and read back at its start, because a mark
    // belongs to the paragraph and not to an offset.
    Mgr().SetParagraphMark(OBParagraphMarkKind::Bookmark, "here", OBTextPosition(Start(1) + 1));
    EXPECT_TRUE(Mgr().HasAnyMark(OBParagraphMarkKind::Bookmark));
    EXPECT_EQ(Mgr().GetParagraphMark(OBParagraphMarkKind::Bookmark, OBTextPosition(Start(1))), "here");
}

TEST_F(OBSceneNumberMgrTest, FindsTheNearestMarkedParagraphOfTheElementInEitherDirection)
{
    Build({{kHeading, "1"}, {kAction, ""}, {kHeading, ""}, {kHeading, "2"}});
    // Gives the action paragraph a number too, so the backward search has a nearer hit that is not
    // a heading. Without an element it stops there; with the heading element it passes over it to
    // paragraph 0.
    Mgr().SetParagraphMark(OBParagraphMarkKind::Number, "x", OBTextPosition(Start(1)));
    const OBTextPosition middle(Start(2));

    const OBParDataInfo anyBefore =
        Mgr().FindMarkedParagraph(OBParagraphMarkKind::Number, middle, OBSearchDirection::Backward, nullptr);
    EXPECT_EQ(anyBefore.mPosition, Start(1));
    EXPECT_EQ(anyBefore.mText, "x");
    const OBParDataInfo headingBefore =
        Mgr().FindMarkedParagraph(OBParagraphMarkKind::Number, middle, OBSearchDirection::Backward, &Heading());
    EXPECT_EQ(headingBefore.mPosition, Start(0));
    EXPECT_EQ(Mgr().FindMarkedParagraph(OBParagraphMarkKind::Number, middle, OBSearchDirection::Forward, nullptr).mText,
              "2");
    EXPECT_EQ(Mgr().FindMarkedParagraph(OBParagraphMarkKind::Label, middle, OBSearchDirection::Forward, nullptr)
                  .mPosition,
              -1);
}

// A decimal part in the text searched for is ignored, so "12." and "12.5" both find 12. For ".5"
// there is nothing before the point, and it finds the paragraph numbered ".5". No match gives -1.
TEST_F(OBSceneNumberMgrTest, FindsAParagraphByItsNumberWithoutDecimals)
{
    Build({{kHeading, "11"}, {kHeading, "12"}, {kHeading, ".5"}});
    EXPECT_EQ(Mgr().FindParagraphByMark(OBParagraphMarkKind::Number, "12."), Start(1));
    EXPECT_EQ(Mgr().FindParagraphByMark(OBParagraphMarkKind::Number, "12.5"), Start(1));
    EXPECT_EQ(Mgr().FindParagraphByMark(OBParagraphMarkKind::Number, ".5"), Start(2));
    EXPECT_EQ(Mgr().FindParagraphByMark(OBParagraphMarkKind::Number, "13"), -1);
}

// The element passed limits the clearing to its own paragraphs, so the action keeps its "x"
// between two emptied headings.
TEST_F(OBSceneNumberMgrTest, ClearingByElementLeavesOtherParagraphsNumbers)
{
    Build({{kHeading, "1"}, {kAction, "x"}, {kHeading, "2"}});
    Mgr().ClearMarks(OBParagraphMarkKind::Number, &Heading());
    EXPECT_EQ(Numbers(3), (std::vector<std::string>{"", "x", ""}));
}

TEST_F(OBSceneNumberMgrTest, ClearingEveryNumberReachesRunsPastWhatSixteenBitsCount)
{
    Build({{kHeading, "1"}});
    // The runs are appended straight to the stored list, far past the two characters of text, to
    // get 40001 of them cheaply. Their starts keep rising by 3, as the starts of three-character
    // paragraphs would. A 16-bit signed counter stops at 32767 and would miss the last ones.
    auto& runs = Text().Data().Data().mParagraphDataMgr.GetRuns();
    for (std::int32_t index = 1; index <= 40000; ++index)
        runs.emplace_back(OBGenericRange<std::int32_t>{index * 3, index * 3 + 3}, "n", "", "", 0, "", 0);
    OBNotificationCenter::Instance().AddObserver(&mRecorder, kSceneNumbersChanged, nullptr);

    Mgr().ClearSceneNumbers(nullptr);

    EXPECT_EQ(runs.back().GetNumber(), "");
    EXPECT_FALSE(Mgr().HasAnyMark(OBParagraphMarkKind::Number));
    EXPECT_EQ(mRecorder.senders.size(), 1u);
}

TEST_F(OBSceneNumberMgrTest, OptionsStreamAFramedFontTwoSwitchesAndTwoLocations)
{
    const OBSceneNumberMgr defaults;
    EXPECT_EQ(defaults.GetFontSpec().GetName(), "Courier Ombrel");
    EXPECT_EQ(defaults.GetFontSpec().GetSize(), 12);
    OBMemObject memory;
    OBOStream out(memory);
    defaults.Write(out);
    const std::string bytes(reinterpret_cast<const char*>(memory.GetData()), memory.GetSize());
    ASSERT_GE(bytes.size(), 16u);
    // The fourth byte gives the length of the framed font. The cast through unsigned char keeps a
    // length of 128 or more from turning negative where char is signed.
    const auto frame = static_cast<std::size_t>(static_cast<unsigned char>(bytes[3]));
    EXPECT_EQ(bytes.size(), 4 + frame + 12);
    // The length 12 is passed because the literal holds zero bytes, at the first of which a plain
    // string constructor would stop.
    EXPECT_EQ(bytes.substr(4 + frame), std::string("\0\1\0\1\0\0\0\x36\0\0\x02\x13", 12));
}

TEST_F(OBSceneNumberMgrTest, AReadFontBecomesItsMappingAndASetFontMustBeInstalled)
{
    // Declared before the mapping manager, which is given its address, so that it is destroyed
    // after it.
    OBFontTable fonts({"Courier Ombrel", "Palatino"});
    OBFontMappingMgr mapping;
    mapping.SetFontTable(&fonts);
    mapping.AddMapping({"Old Face", "Palatino"});
    OBFontSpec font = OBSceneNumberMgr().GetFontSpec();
    font.SetName("Old Face");
    OBMemObject memory;
    OBOStream out(memory);
    // The order must match what Read expects: the font, the left and right switches, then the left
    // and right locations.
    out.WriteObject(font);
    out.WriteBool(false);
    out.WriteBool(true);
    out.WriteLong(80);
    out.WriteLong(500);

    OBSceneNumberMgr read;
    OBIStream in(memory);
    read.Read(in);
    EXPECT_EQ(read.GetFontSpec().GetName(), "Palatino");
    EXPECT_FALSE(read.GetShowNumbersOnLeft());
    EXPECT_EQ(read.GetRightLocation(), 500);

    // The same font name takes another path here: reading replaced it by its mapped font, while
    // setting finds that it is not installed and ends with "Courier Ombrel", not with the mapped
    // Palatino.
    read.SetFontSpec(font);
    EXPECT_EQ(read.GetFontSpec().GetName(), "Courier Ombrel");
}

} // namespace
