/*
 * Checks the word lists offered while a script is typed: names, extensions, scene intros,
 * locations, times of day and transitions. The matching tests call static functions on plain
 * strings. The fixture tests write lists or paragraphs into a text, let the code learn, set or
 * rebuild a list, and read the names back from the same stored data. Comparisons ignore case
 * throughout, and a character keeps its actor when its list is replaced or rebuilt.
 */
#include "tests/Common/ScriptParagraphsFixture.h"
#include "tests/Core/Common/FakeSpelling.h"

#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lists = OBSmartTypeLists;

class OBSmartTypeListsTest : public ScriptParagraphsFixture {
protected:
    // Gives the text's live data by reference, so a test can set up a list directly without going
    // through the code it checks.
    OBSPTextData::Stored& Stored() { return Text().Data().Data(); }
    std::vector<std::string> Names(std::int32_t kind) { return Lists::Names(Stored(), kind); }
};

// Reduces candidates to their names in the order given, so that a comparison checks the order as
// well.
std::vector<std::string> ItemNames(const std::vector<OBSmartTypeListItem>& items)
{
    std::vector<std::string> names;
    for (const OBSmartTypeListItem& item : items)
        names.push_back(item.GetName());
    return names;
}

} // namespace

TEST(OBSmartTypeListsMatch, PrefixesMatchIgnoringCaseAndTypographicQuotes)
{
    struct MatchCase {
        std::string name;
        std::string prefix;
        bool matches;
    };
    // An empty prefix matches nothing, and neither does one longer than the name. The bytes D4 and
    // D5 match a straight apostrophe and D2 a straight double quote. The literal before "b" is
    // split because b is a hex digit and would otherwise be read as part of the escape.
    const std::vector<MatchCase> cases{
        {"JOHN", "joh", true},
        {"JOHN", "JOHNNY", false},
        {"JOHN", "", false},
        {"O'BRIEN", "O\xD5", true},
        {"O'BRIEN", "o\xD4" "b", true},
        {"\"RED\" JOE", "\xD2r", true},
        {"JOHN", "JA", false},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.prefix);
        EXPECT_EQ(Lists::MatchesPrefix(c.name, c.prefix), c.matches);
    }
}

TEST(OBSmartTypeListsMatch, CandidatesLeaveOutASoleExactMatchAndFollowTheOptions)
{
    const std::vector<std::string> names{"John", "jane", "ANN"};
    // The two flags ask for upper case and for sorting. With both off, the names keep their own
    // spelling and the order of the list.
    EXPECT_EQ(ItemNames(Lists::Candidates(names, "J", false, false)), (std::vector<std::string>{"John", "jane"}));
    // A word already typed in full has nothing left to offer. "JOHN" on the next line differs in
    // case from the listed "John", so it is still offered as a correction.
    EXPECT_TRUE(Lists::Candidates(names, "John", false, false).empty());
    EXPECT_EQ(ItemNames(Lists::Candidates(names, "JOHN", false, false)), std::vector<std::string>{"John"});
    // With nothing typed, the whole list is offered, unlike a prefix match on an empty string. The
    // sorting ignores case: by plain byte order "John" would come before "jane".
    EXPECT_EQ(ItemNames(Lists::Candidates(names, "", false, true)),
              (std::vector<std::string>{"ANN", "jane", "John"}));
    EXPECT_EQ(ItemNames(Lists::Candidates(names, "j", true, false)), (std::vector<std::string>{"JOHN", "JANE"}));
}

TEST(OBSmartTypeListsMatch, InsertingAWordOverlapsTheParagraphsEnd)
{
    struct OverlapCase {
        std::string paragraph;
        std::string rest;
    };
    // The part of the insertion that the paragraph already ends with is not inserted twice. After
    // "MARY " the space is there, so just "(" remains; after "MARY" the full " (" is needed.
    for (const OverlapCase& c : std::vector<OverlapCase>{{"", " ("}, {"MARY", " ("}, {"MARY ", "("}, {"A", " ("}}) {
        SCOPED_TRACE(c.paragraph);
        EXPECT_EQ(Lists::RestAfterOverlap(c.paragraph, " ("), c.rest);
    }
}

TEST_F(OBSmartTypeListsTest, LearningAddsNewPartsOnlyOnceIgnoringCase)
{
    Stored().mSmartTypeCharacters = {OBCharacter("JOHN")};
    OBMoreContinued marks = mScript->GetMoreContinued();
    // The continued mark has to be known before learning, because it is how "(cont'd)" is told
    // from a real extension. The learned cue writes it in lower case with a typographic
    // apostrophe, and it still must not reach the extensions.
    marks.SetContinuedMarkText("(CONT'D)");
    mScript->SetMoreContinued(marks);

    Lists::Learn(Text(), "John", OBElement::kCharacter);
    Lists::Learn(Text(), "MARY (cont\xD5" "d)", OBElement::kCharacter);
    Lists::Learn(Text(), "MARY (V.O.)", OBElement::kCharacter);
    // One heading feeds three lists, and the intro is stored without its full stop.
    Lists::Learn(Text(), "INT. KITCHEN - DAY", OBElement::kSceneHeading);
    // The spaces around a transition are trimmed before it is stored.
    Lists::Learn(Text(), "  CUT TO: ", OBElement::kTransition);
    // An action paragraph teaches nothing, so "BOB" must not turn up among the characters.
    Lists::Learn(Text(), "BOB", OBElement::kAction);

    EXPECT_EQ(Names(Lists::kCharacters), (std::vector<std::string>{"JOHN", "MARY"}));
    EXPECT_EQ(Names(Lists::kExtensions), std::vector<std::string>{"(V.O.)"});
    EXPECT_EQ(Names(Lists::kSceneIntros), std::vector<std::string>{"INT"});
    EXPECT_EQ(Names(Lists::kLocations), std::vector<std::string>{"KITCHEN"});
    EXPECT_EQ(Names(Lists::kTimesOfDay), std::vector<std::string>{"DAY"});
    EXPECT_EQ(Names(Lists::kTransitions), std::vector<std::string>{"CUT TO:"});
}

TEST_F(OBSmartTypeListsTest, SettingAListCollapsesDuplicatesAndKeepsVoiceActors)
{
    OBCharacter john("JOHN");
    john.SetActorName("Actor One");
    Stored().mSmartTypeCharacters = {john, OBCharacter("ANN")};

    // "Bob" repeats "BOB" and is dropped, as is the empty name. "john" finds the stored "JOHN" and
    // takes its spelling and actor, while "ANN" goes because the new list does not name her.
    Lists::SetList(Text(), {"BOB", "john", "Bob", ""}, Lists::kCharacters);

    ASSERT_EQ(Names(Lists::kCharacters), (std::vector<std::string>{"BOB", "JOHN"}));
    EXPECT_EQ(Stored().mSmartTypeCharacters[1].ActorName(), "Actor One");
    EXPECT_EQ(Stored().mSmartTypeCharacters[0].ActorName(), "");
}

TEST_F(OBSmartTypeListsTest, RebuildingCountsUsesAndKeepsFirstAppearanceForEqualCounts)
{
    // KITCHEN is used in three headings and comes first. GARDEN and HALL have one use each and
    // stay in script order. CELLAR stands in an action paragraph, so it is not counted although it
    // reads like a heading.
    Fill({{kHeading, "INT. GARDEN - DAY"},
          {kHeading, "EXT. KITCHEN - NIGHT"},
          {kAction, "INT. CELLAR - DAY"},
          {kHeading, "INT. KITCHEN - DAY"},
          {kHeading, "INT. HALL - DAY"},
          {kHeading, "INT. KITCHEN"}});
    Lists::Rebuild(Text(), Lists::kLocations);
    EXPECT_EQ(Names(Lists::kLocations), (std::vector<std::string>{"KITCHEN", "GARDEN", "HALL"}));
    Lists::Rebuild(Text(), Lists::kSceneIntros);
    EXPECT_EQ(Names(Lists::kSceneIntros), (std::vector<std::string>{"INT", "EXT"}));

    // The script has no cues, so rebuilding must clear the old name and not merely add to the
    // list.
    Stored().mSmartTypeCharacters = {OBCharacter("OLD")};
    Lists::Rebuild(Text(), Lists::kCharacters);
    EXPECT_TRUE(Names(Lists::kCharacters).empty());
}

TEST_F(OBSmartTypeListsTest, RebuildingCharactersKeepsTheirActors)
{
    Fill({{OBElement::kCharacter, "BOB"}, {OBElement::kCharacter, "ANN (V.O.)"}, {OBElement::kCharacter, "ann"}});
    OBCharacter ann("ANN");
    ann.SetActorName("Actor Two");
    Stored().mSmartTypeCharacters = {ann};

    Lists::Rebuild(Text(), Lists::kCharacters);

    // "ANN (V.O.)" and "ann" make one entry in the stored spelling. BOB stays first although ANN
    // has two cues, so the characters follow first appearance here and not the count of uses.
    ASSERT_EQ(Names(Lists::kCharacters), (std::vector<std::string>{"BOB", "ANN"}));
    EXPECT_EQ(Stored().mSmartTypeCharacters[1].ActorName(), "Actor Two");
}

TEST_F(OBSmartTypeListsTest, EveryListWordReachesTheSpellingEngineThrice)
{
    // The engine is not passed to the call below, so it has to exist before the words are added.
    FakeSpellingEngine engine;
    Stored().mSmartTypeCharacters = {OBCharacter("Mary Jo")};
    Stored().mSmartTypeLocations = {OBNameObject("Old MILL")};

    Lists::AddWordsToSpelling(Text(), {});

    const auto count = [&](const std::string& word) {
        return std::count(engine.mIgnored.begin(), engine.mIgnored.end(), word);
    };
    // Names are split into words, and each word is sent in several case forms. The location words
    // are expected in lower case as well.
    for (const char* word : {"Mary", "MARY", "Jo", "JO", "Old", "OLD", "MILL", "mill", "old"})
        EXPECT_GE(count(word), 1) << word;
    EXPECT_EQ(count("Mary"), 2); // unchanged and capitalised
    // Each word adds three entries even when two forms are the same string, so the total has to
    // divide by three however many words there are.
    EXPECT_EQ(engine.mIgnored.size() % 3, 0U);
}
