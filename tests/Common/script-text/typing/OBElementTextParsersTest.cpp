/*
 * Checks how cues, scene headings and transitions are cut into their parts, using plain strings
 * and no script. There are two routes. Elements built from a text and the script's lists also
 * answer questions about a caret offset: which part it is in, where that part ends and what could
 * still be completed. The static and free functions take a text without any lists and return one
 * part of it.
 */
#include "Common/script-text/typing/OBCharacterElement.h"
#include "Common/script-text/typing/OBElementTextExtractors.h"
#include "Common/script-text/typing/OBSceneHeading.h"

#include <gtest/gtest.h>

namespace {

const std::string kContinuedMark = "(CONT'D)";

// JOHNNY is listed but JOHN isn't, which makes JOHN an unfinished name in the cases below. The
// continued mark stands among the extensions as well, and still must not be returned as one.
OBSPTextData::Stored ParserLists()
{
    OBSPTextData::Stored lists;
    lists.mSmartTypeCharacters = {OBCharacter("JOHNNY"), OBCharacter("MARY")};
    lists.mSmartTypeExtensions = {OBNameObject("(V.O.)"), OBNameObject(kContinuedMark)};
    lists.mSmartTypeSceneIntros = {OBNameObject("INT"), OBNameObject("EXT")};
    lists.mSmartTypeLocations = {OBNameObject("KITCHEN"), OBNameObject("GARDEN")};
    lists.mSmartTypeTimesOfDay = {OBNameObject("DAY"), OBNameObject("NIGHT")};
    return lists;
}

// The offset is a caret position in the cue. The last three fields are the answers for that
// offset, and partEnd counts the blanks after the part.
struct CueCase {
    std::string cue;
    std::int32_t offset;
    std::string name;
    std::string extension;
    bool atPartEnd;
    std::int32_t part;
    std::int32_t partEnd;
};

} // namespace

TEST(OBCharacterElement, SplitsCuesByTheListsAndKeepsTheContinuedMarkOut)
{
    const OBSPTextData::Stored lists = ParserLists();
    // In "MARY (CONT'D)" the name ends at 4 and the blank after it brings the part's end to 5,
    // where the mark begins. In "MARY ( (CONT'D)" the typed parenthesis is at 5, the blank at 6
    // and the mark at 7, so the extension ends at 7.
    const std::vector<CueCase> cases{
        // Typed so far, it is the start of a listed name: all of it is name.
        {"JOHN", 4, "JOHN", "", true, OBTextElement::kName, 4},
        {"JOHN (V", 7, "JOHN", "(V", true, OBTextElement::kExtension, 7},
        // A closed, listed extension leaves nothing to complete.
        {"JOHN (V.O.)", 11, "JOHN", "(V.O.)", false, OBTextElement::kExtension, 11},
        {"MARY (CONT'D)", 4, "MARY", "", false, OBTextElement::kName, 5},
        // A "(" typed before the mark opens an extension that ends at the mark.
        {"MARY ( (CONT'D)", 6, "MARY", "(", true, OBTextElement::kExtension, 7},
        {"(V.", 3, "", "(V.", true, OBTextElement::kExtension, 3},
    };
    for (const CueCase& c : cases) {
        SCOPED_TRACE(c.cue);
        const OBCharacterElement cue(c.cue, lists, kContinuedMark);
        EXPECT_EQ(cue.GetName(), c.name);
        EXPECT_EQ(cue.GetExtension(), c.extension);
        EXPECT_EQ(cue.IsAtPartEnd(c.offset), c.atPartEnd);
        EXPECT_EQ(cue.PartAt(c.offset), c.part);
        EXPECT_EQ(cue.PartEnd(c.offset, true), c.partEnd);
    }
}

TEST(OBCharacterElement, PartEndWithoutBlanksStopsBeforeTrailingSpaces)
{
    const OBCharacterElement cue("MARY (CONT'D)", ParserLists(), kContinuedMark);
    // The caret is inside the name, yet the answer is the end of the whole part: 4 after the Y, or
    // 5 with the blank.
    EXPECT_EQ(cue.PartEnd(2, false), 4);
    EXPECT_EQ(cue.PartEnd(2, true), 5);
}

TEST(OBSceneHeading, SplitsHeadingsIntoIntroLocationAndTime)
{
    const OBSPTextData::Stored lists = ParserLists();
    struct HeadingCase {
        std::string heading;
        std::string intro;
        std::string location;
        std::string time;
    };
    // Lower case input comes back in capitals. THE HALL isn't listed and is still the location,
    // since it stands between intro and separator. A dash with nothing after it belongs to no
    // part, and GARD, with no intro before it, is taken as a location.
    const std::vector<HeadingCase> cases{
        {"INT. KITCHEN - DAY", "INT", "KITCHEN", "DAY"},
        {"int. kitchen - day", "INT", "KITCHEN", "DAY"},
        {"INT", "INT", "", ""},
        {"INT.", "INT", "", ""},
        {"INT. KITCHEN", "INT", "KITCHEN", ""},
        {"INT. KITCHEN -", "INT", "KITCHEN", ""},
        {"INT. THE HALL - NIGHT", "INT", "THE HALL", "NIGHT"},
        {"GARD", "", "GARD", ""},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.heading);
        const OBSceneHeading heading(c.heading, lists);
        EXPECT_EQ(heading.GetIntro(), c.intro);
        EXPECT_EQ(heading.GetLocation(), c.location);
        EXPECT_EQ(heading.GetTimeOfDay(), c.time);
    }
}

TEST(OBCharacterElement, NameFromCueCutsAtTheFirstParenthesis)
{
    // The flag asks for blanks to be trimmed, a closing return included; without it the two spaces
    // before the parenthesis stay. Case is kept as typed, and a text that opens with a parenthesis
    // has no name.
    EXPECT_EQ(OBCharacterElement::NameFromCue(" \tJohn (V.O.) (CONT'D)", true), "John");
    EXPECT_EQ(OBCharacterElement::NameFromCue("JOHN  (O.S.)", false), "JOHN  ");
    EXPECT_EQ(OBCharacterElement::NameFromCue("MARY \r", true), "MARY");
    EXPECT_EQ(OBCharacterElement::NameFromCue("(beat)", true), "");
}

TEST(OBSceneHeading, LocationFromHeadingWithoutTheLists)
{
    // The time is cut at the last dash, so "HALL - UPSTAIRS" stays whole. Punctuation before the
    // location is skipped, which drops the opening quote but not the closing one. Without an intro
    // at the very start, even if only a blank comes before it, the answer is empty.
    const struct {
        const char* heading;
        const char* location;
    } cases[] = {{"INT. KITCHEN - DAY", "KITCHEN"},
                 {"EXT. KITCHEN - NIGHT", "KITCHEN"},
                 {"INT. HALL - UPSTAIRS - DAY", "HALL - UPSTAIRS"},
                 {"INT.  \"ROOM 9\" ", "ROOM 9\""},
                 {"KITCHEN", ""},
                 {" INT. KITCHEN", ""},
                 {"INT. ...", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OBSceneHeading::LocationFromHeading(c.heading, true), c.location) << c.heading;
    EXPECT_EQ(OBSceneHeading::LocationFromHeading("INT. YARD \t", false), "YARD \t");
}

TEST(OBSceneHeading, TellsThePartAndTheSeparatorStillMissing)
{
    const OBSPTextData::Stored lists = ParserLists();
    const OBSceneHeading intro("INT", lists);
    EXPECT_TRUE(intro.IsAtPartEnd(3));
    EXPECT_EQ(intro.PartAt(3), OBTextElement::kIntro);
    EXPECT_EQ(intro.NextPart(3), OBTextElement::kLocation);
    // The two strings are the separators after the intro and after the location. The answer is the
    // piece not typed yet: ". " after "INT", but only the blank once the dot is there.
    EXPECT_EQ(intro.SeparatorRestAt(3, ". ", " - "), ". ");

    const OBSceneHeading introWithDot("INT.", lists);
    EXPECT_EQ(introWithDot.SeparatorRestAt(4, ". ", " - "), " ");

    const OBSceneHeading location("INT. KITCHEN", lists);
    EXPECT_TRUE(location.IsAtPartEnd(12));
    EXPECT_EQ(location.PartAt(8), OBTextElement::kLocation);
    EXPECT_EQ(location.NextPart(12), OBTextElement::kTimeOfDay);
    EXPECT_EQ(location.SeparatorRestAt(12, ". ", " - "), " - ");

    const OBSceneHeading complete("INT. KITCHEN - DAY", lists);
    // Offset 18 is the end of the text. DAY is a listed time in full, so nothing is left to
    // complete, whereas the listed KITCHEN above still counts as being at its end.
    EXPECT_FALSE(complete.IsAtPartEnd(18));
    EXPECT_EQ(complete.PartAt(16), OBTextElement::kTimeOfDay);
    // The caret is inside KITCHEN and its separator already follows, so nothing is missing.
    EXPECT_EQ(complete.SeparatorRestAt(8, ". ", " - "), "");
}

TEST(OBElementTextExtractors, CutThePartsOfFinishedParagraphs)
{
    // A double intro is kept whole, with its inner dot, and only the dot that closes it is
    // dropped.
    EXPECT_EQ(OBSceneIntroOf("EXT./INT. HOUSE"), "EXT./INT");
    EXPECT_EQ(OBSceneIntroOf("INT"), "INT");
    EXPECT_EQ(OBLocationOf("INT. KITCHEN - DAY"), "KITCHEN");
    EXPECT_EQ(OBLocationOf("INT. HOUSE"), "HOUSE");
    EXPECT_EQ(OBLocationOf("KITCHEN"), "");
    // A blank at the start doesn't make an empty intro with a location after it.
    EXPECT_EQ(OBLocationOf(" KITCHEN"), "");
    EXPECT_EQ(OBTimeOfDayOf("INT. KITCHEN - DAY "), "DAY");
    EXPECT_EQ(OBTimeOfDayOf("INT. KITCHEN"), "");
    EXPECT_EQ(OBTransitionOf(" \tCUT TO: "), "CUT TO:");
}
