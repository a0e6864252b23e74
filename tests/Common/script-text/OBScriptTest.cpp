/*
 * Exercises a script together with its text: ownership, which element each paragraph has, the
 * search for a speaker, and what changes when a range gets another element. The fixture builds
 * five elements and seven paragraphs and links the two through style sheet ids; the tests then ask
 * the script, the text or its paragraph runs about them. Offsets are worked out from the constant
 * paragraphs and not from the live text, so a test that inserts or removes characters must allow
 * for the change.
 */
#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPParagraphDataMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "text-engine/txeSelection.h"
#include "TxeText/Common/text/OBSocket.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the names in order of arrival, so the size of the list is the number of notifications
// received.
class NameCounter : public OBObserver {
public:
    void Notify(const OBNotification& notification) override { names.push_back(notification.GetName()); }
    std::vector<std::string> names;
};

// A scene heading, a cue, its dialogue, an action, more dialogue, a parenthetical and a paragraph of no element.
const std::vector<std::string> kParagraphs{"EXT. PARK - DAY", "JOHN (V.O.)", "Hello.", "Birds sing.",
                                           "Again.",          "(softly)",    "plain"};
// Matches kParagraphs index by index; the closing 0 stands for a paragraph with no element.
const std::vector<std::int32_t> kTypes{OBElement::kSceneHeading,
                                       OBElement::kCharacter,
                                       OBElement::kDialogue,
                                       OBElement::kAction,
                                       OBElement::kDialogue,
                                       OBElement::kParenthetical,
                                       0};

class OBScriptTest : public OBScriptFixture {
protected:
    // The elements must be prepared before the text is styled, because the paragraphs are given
    // the style sheet ids that preparation puts into the elements.
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        std::vector<OBElement> elements;
        std::int32_t indent = 36;
        for (const char* name : {"Scene Heading", "Action", "Character", "Parenthetical", "Dialogue"}) {
            OBElement element;
            element.SetName(name);
            // The indent grows before it is used, so the elements get 54, 72, 90, 108 and 126 with
            // font sizes 9, 12, 15, 18 and 21. Distinct values let a test tell which element
            // reached the text.
            element.GetParagraphSpec().SetLeftIndent(indent += 18);
            element.GetFontSpec().SetSize(indent / 6);
            elements.push_back(element);
        }
        mScript->SetElements(std::move(elements));
        for (OBElement& element : mScript->GetElements().GetElements())
            mScript->PrepareElement(&element);

        std::string all;
        for (const std::string& paragraph : kParagraphs)
            all += paragraph + "\r";
        all.pop_back();
        Insert(Text().EngineDocument(), all);
        // Each range includes the paragraph's mark. The loop stops before the last paragraph,
        // which stays without an element; its type, 0, could not be passed to Element.
        for (std::size_t index = 0; index + 1 < kParagraphs.size(); ++index)
            Text().SetStyleSheetID(Element(kTypes[index]).GetParagraphSpec().GetStyleSheetID(),
                                   OBRangeSpec(Start(index), Start(index + 1)));
    }
    void TearDown() override
    {
        // The notification centre is shared by the whole process, so mNames must leave it before
        // the fixture that holds it is destroyed.
        OBNotificationCenter::Instance().RemoveObserver(&mNames, "");
        OBScriptFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    OBSPParagraphDataMgr& Runs() { return Text().Data().Data().mParagraphDataMgr; }
    OBElement& Element(std::int32_t type) { return *mScript->GetElements().FindByType(type); }
    // Each paragraph before the wanted one adds its length and one for its mark: Start(2) is 16 +
    // 12 = 28.
    static std::int32_t Start(std::size_t paragraph)
    {
        std::int32_t start = 0;
        for (std::size_t index = 0; index < paragraph; ++index)
            start += static_cast<std::int32_t>(kParagraphs[index].size()) + 1;
        return start;
    }
    std::int32_t TypeAt(std::int32_t offset) { return mScript->GetElementTypeOfParagraph(OBTextPosition(offset)); }
    std::int32_t LeftIndentAt(std::int32_t offset)
    {
        return Text().GetParagraphDesc(OBRangeSpec(offset, offset)).GetLeftIndent();
    }
    // shift is the number of characters an edit has added to this paragraph, negative if it
    // removed some. With 2, paragraph 2 is read from 28 to 36 instead of to 34.
    std::string ParagraphText(std::size_t paragraph, std::int32_t shift = 0)
    {
        const std::int32_t start = Start(paragraph);
        const std::int32_t end = Start(paragraph + 1) - 1 + shift;
        return Text().GetText(OBRangeSpec(start, end), false, false);
    }

    NameCounter mNames;
};

TEST_F(OBScriptTest, TheScriptOwnsAScreenplayTextWhoseDataBelongsToIt)
{
    EXPECT_EQ(&Text().Script(), mScript.get());
    EXPECT_EQ(&Text().Data().Owner(), mScript.get());
    EXPECT_EQ(&Text().Elements(), &mScript->GetElements());
    EXPECT_EQ(&Text().DeletionMgr(), &mScript->GetDeletionMgr());
    EXPECT_EQ(&Text().MoreContinued(), &mScript->GetMoreContinued());
}

TEST_F(OBScriptTest, TheTextAnswersItsParagraphsQuestionsAsTheScriptDoes)
{
    for (std::size_t index = 0; index < kParagraphs.size(); ++index) {
        SCOPED_TRACE(kParagraphs[index]);
        const std::int32_t middle = Start(index) + 2;
        const OBRangeSpec spec(middle, middle + 1);
        OBElement* element = mScript->GetElementOfParagraph(OBTextPosition(middle));
        EXPECT_EQ(Text().FindElementAt(spec), element);
        EXPECT_EQ(Text().ElementTypeAt(spec), mScript->GetElementTypeOfParagraph(OBTextPosition(middle)));
        // For a paragraph of no element, ElementAt answers one with the name of a newly made
        // element.
        EXPECT_EQ(Text().ElementAt(spec).GetName(), element != nullptr ? element->GetName() : OBElement().GetName());
    }

    std::string name;
    // Both flags start as the opposite of what is expected, so the search must write them. From
    // paragraph 5 it goes back over the action in paragraph 3 to the cue at 16.
    bool crossedAction = false;
    bool crossedHeading = true;
    EXPECT_EQ(Text().FindSpeakerOfParagraph(name, OBTextPosition(Start(5) + 1), crossedAction, crossedHeading, true),
              Start(1));
    EXPECT_EQ(name, "JOHN");
    EXPECT_TRUE(crossedAction);
    EXPECT_FALSE(crossedHeading);
}

// Run under the sanitizers: the text goes first, while the script it reaches is still whole.
TEST_F(OBScriptTest, DestroyingTheScriptDestroysItsText)
{
    OBSocket<OBTxeText> pane;
    Text().PlugInto(pane);
    OBRevisionMgr& revisions = Text().Data().Data().mRevisionMgr;
    revisions.AddDefaultRevision();
    revisions.SetRevisionMode(true);
    // In revision mode the deleted characters leave a deletion run, so the script is destroyed
    // while its deletion manager still holds one.
    Text().DeleteRange(OBRangeSpec(Start(2), Start(2) + 2));
    ASSERT_EQ(mScript->GetDeletionMgr().GetRuns().size(), 1u);

    mScript.reset();

    EXPECT_EQ(pane.GetPlug(), nullptr);
}

TEST_F(OBScriptTest, EachParagraphAnswersItsElementAndTypeAndOneOfNoElementAnswersNone)
{
    for (std::size_t index = 0; index < kParagraphs.size(); ++index) {
        SCOPED_TRACE(kParagraphs[index]);
        const std::int32_t middle = Start(index) + 2;
        EXPECT_EQ(TypeAt(middle), kTypes[index]);
        OBElement* element = mScript->GetElementOfParagraph(OBTextPosition(middle));
        EXPECT_EQ(element, kTypes[index] == 0 ? nullptr : &Element(kTypes[index]));
    }
}

TEST_F(OBScriptTest, TheSpeakerIsTheNearestCueBackwardsWithTheParagraphsCrossedOnTheWay)
{
    struct Case {
        std::size_t paragraph;
        bool strip;
        std::int32_t result;
        std::string name;
        bool crossedAction;
        bool crossedHeading;
    };
    // The search starts with the paragraph itself, so a cue finds itself. The heading has no cue
    // before it: the answer is -1 with an empty name, and the heading counts as crossed.
    const std::vector<Case> cases{
        {2, true, Start(1), "JOHN", false, false},
        {2, false, Start(1), "JOHN (V.O.)", false, false},
        {1, true, Start(1), "JOHN", false, false},
        {5, true, Start(1), "JOHN", true, false},
        {0, true, -1, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kParagraphs[c.paragraph] + (c.strip ? " stripped" : ""));
        std::string name;
        bool crossedAction = true;
        bool crossedHeading = !c.crossedHeading;
        EXPECT_EQ(mScript->FindSpeakerOfParagraph(name, OBTextPosition(Start(c.paragraph) + 1), crossedAction,
                                                  crossedHeading, c.strip),
                  c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(crossedAction, c.crossedAction);
        EXPECT_EQ(crossedHeading, c.crossedHeading);
    }
}

TEST_F(OBScriptTest, AnElementGoesToEveryParagraphTheRangeTouchesButNotOneItEndsBefore)
{
    OBNotificationCenter::Instance().AddObserver(&mNames, kElementChanged, mScript.get());
    const OBElement& action = Element(OBElement::kAction);

    // The range runs from 19, inside the cue, to 35, where the next action begins. That paragraph
    // was an action already, so its type alone would not show that it was left out; the two
    // notifications match the two paragraphs touched.
    mScript->SetElementOfRange(action, OBRangeSpec(Start(1) + 3, Start(3)), false);

    EXPECT_EQ((std::vector<std::int32_t>{TypeAt(Start(0)), TypeAt(Start(1)), TypeAt(Start(2)), TypeAt(Start(3))}),
              (std::vector<std::int32_t>{OBElement::kSceneHeading, OBElement::kAction, OBElement::kAction,
                                         OBElement::kAction}));
    EXPECT_EQ(TypeAt(Start(4)), OBElement::kDialogue);
    EXPECT_EQ(LeftIndentAt(Start(2) + 1), action.GetParagraphSpec().GetLeftIndent());
    EXPECT_EQ(Text().GetFontDesc(OBRangeSpec(Start(2), Start(2) + 3)).GetSize(), action.GetFontSpec().GetSize());
    EXPECT_EQ(Text().GetStyleSheetID(OBRangeSpec(Start(2) + 1)).GetParagraphStyleID(),
              action.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID());
    EXPECT_EQ(mNames.names.size(), 2u);
}

TEST_F(OBScriptTest, AnElementsSpaceBeforeInLinesReachesTheTextInPointsOfItsFont)
{
    OBElement& action = Element(OBElement::kAction);
    action.GetParagraphSpec().SetSpaceBefore(2);
    const std::int32_t lineHeight = Text().NewGraphics().GetFontMetrics(action.GetFontSpec()).GetHeight();
    // With a height of 0 the comparison below would hold even if no space had been set.
    ASSERT_GT(lineHeight, 0);

    mScript->SetElementOfRange(action, OBRangeSpec(Start(2), Start(2)), false);

    EXPECT_EQ(Text().GetParagraphDesc(OBRangeSpec(Start(2) + 1)).GetSpaceBefore(), 2 * lineHeight);
}

TEST_F(OBScriptTest, ParenthesesComeWithTheParentheticalAndGoWithItUnlessSkipped)
{
    const OBElement& parenthetical = Element(OBElement::kParenthetical);
    mScript->SetElementOfRange(parenthetical, OBRangeSpec(Start(2)), false);
    EXPECT_EQ(ParagraphText(2, 2), "(Hello.)");

    // Going back to dialogue takes out the two characters added above, so Start(4) is right again
    // for the next step.
    mScript->SetElementOfRange(Element(OBElement::kDialogue), OBRangeSpec(Start(2)), false);
    EXPECT_EQ(ParagraphText(2), "Hello.");

    // Passing true skips the brackets: the type changes but the text does not, and later offsets
    // still hold.
    mScript->SetElementOfRange(parenthetical, OBRangeSpec(Start(4)), true);
    EXPECT_EQ(ParagraphText(4), "Again.");
    EXPECT_EQ(TypeAt(Start(4)), OBElement::kParenthetical);

    mScript->SetElementOfRange(Element(OBElement::kAction), OBRangeSpec(Start(5)), false);
    EXPECT_EQ(ParagraphText(5, -2), "softly");
}

TEST_F(OBScriptTest, AnEmptyParagraphMadeParentheticalGetsItsOwnParenthesesWhereverTheSelectionIs)
{
    // The extra mark makes an empty paragraph at 35, while the selection sits at 1 in the heading;
    // brackets placed at the selection would show up in paragraph 0. Afterwards the caret is at
    // 36, between the brackets.
    Insert(Text().EngineDocument(), "\r", Start(3));
    txeSelectOffsets(Text().EngineDocument(), 1, 1, 0, txeDraw::No);

    mScript->SetElementOfRange(Element(OBElement::kParenthetical), OBRangeSpec(Start(3)), false);

    EXPECT_EQ(Text().GetText(OBRangeSpec(Start(3), Start(3) + 3), false, false), "()\r");
    EXPECT_EQ(ParagraphText(0), kParagraphs[0]);
    EXPECT_EQ(Text().GetRange(OBSelectionRangeSpec()), (OBGenericRange<int>{Start(3) + 1, Start(3) + 1}));
}

TEST_F(OBScriptTest, OnlyASceneHeadingKeepsTheSceneTitleSummaryAndColourOfItsRunAndNeitherKeepsItsNumber)
{
    for (std::size_t paragraph : {0, 1}) {
        OBAbstractParagraphRun* inserted = Runs().InsertRunAt(Start(paragraph));
        inserted->SetRange({Start(paragraph), Start(paragraph + 1)});
        // The scene fields are set through the screenplay run type, so the inserted run must be
        // one.
        auto* run = dynamic_cast<OBSPParagraphRun*>(inserted);
        ASSERT_NE(run, nullptr);
        run->SetSceneTitle("Park");
        run->SetSceneSummary("John arrives");
        run->SetColorIndex(3);
        run->SetNumber("12");
    }

    // Setting the heading's own element again keeps its title and colour but still clears the
    // number; the cue that becomes an action loses them all.
    mScript->SetElementOfRange(Element(OBElement::kSceneHeading), OBRangeSpec(Start(0)), false);
    mScript->SetElementOfRange(Element(OBElement::kAction), OBRangeSpec(Start(1)), false);

    const auto& runs = Runs().GetRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].GetSceneTitle(), "Park");
    EXPECT_EQ(runs[0].GetColorIndex(), 3);
    EXPECT_EQ(runs[0].GetNumber(), "");
    EXPECT_EQ(runs[1].GetNumber(), "");
    EXPECT_EQ(runs[1].GetSceneTitle(), "");
    EXPECT_EQ(runs[1].GetSceneSummary(), "");
    EXPECT_EQ(runs[1].GetColorIndex(), 0);
}

TEST_F(OBScriptTest, PreparingHangsTheParentheticalsOpeningParenthesisAndGivesEveryElementStyles)
{
    // A first indent of minus one character width puts the opening bracket to the left of the
    // words.
    EXPECT_EQ(Element(OBElement::kParenthetical).GetParagraphSpec().GetFirstIndent(),
              -MeasuringGraphicsImp::kCharacterWidth);
    EXPECT_EQ(Element(OBElement::kDialogue).GetParagraphSpec().GetFirstIndent(), 0);
    for (const OBElement& element : mScript->GetElements().GetElements())
        EXPECT_FALSE(element.GetParagraphSpec().GetStyleSheetID().IsNull()) << element.GetName();

    // A null element must be accepted without a crash.
    mScript->PrepareElement(nullptr);
}

} // namespace
