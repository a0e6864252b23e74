// What the statistics gatherer counts: words cleaned of their punctuation, speakers, partners, long speeches, scenes at
// one location, strong language, and shares truncated as the reports print them.
#include "tests/Common/script-reports/ReportFixture.h"

#include "Common/script-reports/OBStatisticsGetter.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A test fills the script, has Count gather everything at once, and looks at single figures in the
// result. The figures hang together: a cue names the speaker to whom the following dialogue,
// strong language and long speeches are credited, until the next cue changes the speaker.
class OBStatisticsGetterTest : public ReportFixture {
protected:
    OBScriptStatistics Count()
    {
        OBStatisticsGetter getter(Text());
        // The figures are complete only after this call. They are returned by value because the
        // getter ends with the function.
        getter.RunAll();
        return getter.GetStatistics();
    }
    // The reference points into the statistics passed in. With a temporary from Count() it is good
    // only until the end of that statement.
    static const OBCharacterStatistics& Character(const OBScriptStatistics& statistics, const std::string& name)
    {
        const auto found = std::find_if(statistics.mCharacters.begin(), statistics.mCharacters.end(),
                                        [&name](const OBCharacterStatistics& c) { return c.mName == name; });
        EXPECT_NE(found, statistics.mCharacters.end()) << name;
        return *found;
    }
    static std::string Words(std::int32_t count)
    {
        std::string text;
        // The space goes before each word but the first, so Words(3) is "word word word" and
        // nothing trails that could be counted.
        for (std::int32_t word = 0; word < count; ++word)
            text += word == 0 ? "word" : " word";
        return text;
    }
};

TEST_F(OBStatisticsGetterTest, SharesAreTruncatedAsDoublesAre)
{
    // 29 divided by 100 and multiplied by 100 comes to slightly less than 29 in doubles, and
    // cutting the fraction leaves 28. An exact integer division would give 29 and break this.
    EXPECT_EQ(OBStatisticsGetter::Percentage(29, 100), 28);
    EXPECT_EQ(OBStatisticsGetter::Percentage(1, 3), 33);
    // With a total of zero the share is 0, so an empty script needs no special case.
    EXPECT_EQ(OBStatisticsGetter::Percentage(5, 0), 0);
}

TEST_F(OBStatisticsGetterTest, TheFixtureScriptCountsItsSpeakersScenesAndStrongLanguage)
{
    FillScript();
    const OBScriptStatistics statistics = Count();
    EXPECT_EQ(statistics.mParagraphs, 20);
    ASSERT_EQ(statistics.mCharacters.size(), 2u);
    const OBCharacterStatistics& mary = Character(statistics, "MARY");
    EXPECT_EQ(mary.mCues, 3) << "MARY (CONT'D), Mary and MARY";
    // Three cues of the script's six.
    EXPECT_EQ(mary.mCuePercentage, 50);
    EXPECT_EQ(mary.mMainPartner, "JOHN");
    ASSERT_EQ(mary.mScenes.size(), 2u);
    EXPECT_EQ(mary.mScenes[0].mCues, 2);
    EXPECT_EQ(mary.mScenes[1].mHeading, "INT. HALL - NIGHT");
    const OBCharacterStatistics& john = Character(statistics, "JOHN");
    EXPECT_EQ(john.mDialogueWords, 10) << "the dialogue after the action is still his";

    ASSERT_EQ(statistics.mScenes.size(), 3u);
    const std::string onPage = OBGetResString({"Additional Strings", 144});
    // The two kitchen scenes name each other but not themselves. INT. or EXT. and the time of day
    // don't count for the location, and the entry is the other heading with its page.
    EXPECT_EQ(statistics.mScenes[0].mSameLocation, std::vector<std::string>{"EXT. KITCHEN - NIGHT " + onPage + "1"});
    EXPECT_EQ(statistics.mScenes[1].mSameLocation, std::vector<std::string>{"INT. KITCHEN - DAY " + onPage + "1"});
    EXPECT_TRUE(statistics.mScenes[2].mSameLocation.empty());
    EXPECT_EQ(statistics.mScenes[0].mCharacters, (std::vector<std::string>{"JOHN", "MARY"}));

    ASSERT_EQ(statistics.mSwearWords.size(), 2u);
    EXPECT_EQ(statistics.mSwearWords[0].mWord, "Damn");
    // The count takes in action as well as dialogue, in whatever case the word is written, while
    // the speakers come from dialogue alone.
    EXPECT_EQ(statistics.mSwearWords[0].mCount, 2) << "Damn! and DAMN, but not damnation";
    EXPECT_EQ(statistics.mSwearWords[0].mSpeakers, std::set<std::string>{"JOHN"}) << "the action's Damn! is no one's";
    EXPECT_EQ(statistics.mSwearWords[1].mWord, "Shit");
    EXPECT_EQ(statistics.mSwearWords[1].mSpeakers, std::set<std::string>{"MARY"});
}

TEST_F(OBStatisticsGetterTest, SpeakersInTurnArePartnersAndTheSpeakerCarriesOverAHeading)
{
    // The cues run John, Mary, John, Mary, then Ann twice after the heading. Ann follows Mary, so
    // Mary is her partner although a heading stands between them. Mary has Ann as a neighbour once
    // but John more often, so John stays her main partner.
    Fill({{OBElement::kCharacter, "JOHN"},
          {OBElement::kDialogue, "One."},
          {OBElement::kCharacter, "MARY"},
          {OBElement::kDialogue, "Two."},
          {OBElement::kCharacter, "john (V.O.)"},
          {OBElement::kDialogue, "Three."},
          {OBElement::kCharacter, "MARY"},
          {OBElement::kDialogue, "Four."},
          {OBElement::kSceneHeading, "INT. ROOM"},
          {OBElement::kCharacter, "ANN"},
          {OBElement::kDialogue, "Five."},
          {OBElement::kCharacter, "ANN"}});
    const OBScriptStatistics statistics = Count();
    EXPECT_EQ(Character(statistics, "JOHN").mMainPartner, "MARY");
    EXPECT_EQ(Character(statistics, "MARY").mMainPartner, "JOHN");
    EXPECT_EQ(Character(statistics, "JOHN").mCues, 2);
    EXPECT_EQ(Character(statistics, "ANN").mMainPartner, "MARY");
    EXPECT_TRUE(Character(statistics, "JOHN").mScenes.empty()) << "cues before the first heading are in no scene";
}

TEST_F(OBStatisticsGetterTest, HeadingsAreListedInCapitalsAsTheScriptPrintsThem)
{
    Fill({{OBElement::kSceneHeading, "Int. ATTIC - nIGHT"}, {OBElement::kCharacter, "ANN"}, {OBElement::kDialogue, "Dust."}});
    const OBScriptStatistics statistics = Count();
    ASSERT_EQ(statistics.mScenes.size(), 1u);
    EXPECT_EQ(statistics.mScenes[0].mHeading, "INT. ATTIC - NIGHT");
    EXPECT_EQ(Character(statistics, "ANN").mScenes.at(0).mHeading, "INT. ATTIC - NIGHT");
}

TEST_F(OBStatisticsGetterTest, ASpeakerFollowingHimselfHasNoPartner)
{
    // The suffix is dropped before the speakers are compared, so the second cue is John again and
    // makes no pair.
    Fill({{OBElement::kCharacter, "JOHN"},
          {OBElement::kDialogue, "One."},
          {OBElement::kCharacter, "JOHN (O.S.)"},
          {OBElement::kDialogue, "Two."}});
    EXPECT_EQ(Character(Count(), "JOHN").mMainPartner, "");
}

TEST_F(OBStatisticsGetterTest, ASpeechPastAHundredWordsRecordsThePageOfEachLaterParagraph)
{
    // John's speech stands at 60 words, then at 110 and 115, as the parenthetical adds none. The
    // paragraph that passes a hundred and the one after it each record their page, here 0. Mary's
    // 99 stay below the limit.
    Fill({{OBElement::kCharacter, "JOHN"},
          {OBElement::kDialogue, Words(60)},
          {OBElement::kParenthetical, "(beat)"},
          {OBElement::kDialogue, Words(50)},
          {OBElement::kDialogue, Words(5)},
          {OBElement::kCharacter, "MARY"},
          {OBElement::kDialogue, Words(99)}});
    const OBScriptStatistics statistics = Count();
    EXPECT_EQ(Character(statistics, "JOHN").mLongSpeechPages, (std::vector<std::int32_t>{0, 0}));
    EXPECT_TRUE(Character(statistics, "MARY").mLongSpeechPages.empty());
    // 115 of 214 is 53.7 percent, and the fraction is cut, not rounded.
    EXPECT_EQ(Character(statistics, "JOHN").mDialoguePercentage, 53) << "115 of 214 dialogue words";
}

// Dialogue before any cue is the empty speaker's; a paragraph of no element is counted under no element.
TEST_F(OBStatisticsGetterTest, ElementsAreCountedByNameAndUnknownOnesNowhere)
{
    Fill({{OBElement::kDialogue, "Who speaks?"}, {OBElement::kAction, "A door."}, {OBElement::kAction, "Wind."}});
    // An empty style sheet ID takes the element away from the last paragraph, though its text is
    // still counted.
    Text().SetStyleSheetID(OBStyleSheetID(), OBRangeSpec(OffsetOf("Wind"), Text().TextLength()));
    const OBScriptStatistics statistics = Count();
    EXPECT_EQ(statistics.mWords, 5);
    EXPECT_EQ(statistics.mParagraphs, 3);
    const std::vector<OBElement>& elements = Text().Elements().GetElements();
    std::int32_t listed = 0;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        // The figures for elements have no names of their own: they stand in the order of the
        // script's element list and are matched by index.
        listed += statistics.mElementParagraphs[index];
        if (elements[index].GetName() == "Action") {
            // "A door." is two of the five words. "Wind." counts in the total but no longer as
            // action, or this would be 60.
            EXPECT_EQ(statistics.mElementWordPercentages[index], 40);
        }
    }
    // Two of the three paragraphs have an element, so the sum falls one short of mParagraphs.
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(Character(statistics, "").mDialogueWords, 2);
}

TEST_F(OBStatisticsGetterTest, AnEmptyScriptCountsNothing)
{
    // Nothing is filled in, so the gatherer has to get through a script without a cue or a
    // heading.
    const OBScriptStatistics statistics = Count();
    EXPECT_EQ(statistics.mWords, 0);
    EXPECT_TRUE(statistics.mCharacters.empty());
    EXPECT_TRUE(statistics.mScenes.empty());
    // The list may still have an entry for each element, so the counts are checked and not the
    // size.
    for (const std::int32_t count : statistics.mElementParagraphs)
        EXPECT_EQ(count, 0);
}

} // namespace
