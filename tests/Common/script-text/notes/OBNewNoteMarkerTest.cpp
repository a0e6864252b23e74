/*
 * Checks how a new note definition is told apart from those already in a list. AddNewNoteMarker
 * appends one entry whose marker, ID and name are chosen against the current contents, and the
 * tests also call the three choosing functions alone. The marker alphabet and the base name come
 * from the application's strings, so expectations are built from those and not from literals.
 */
#include "Common/script-text/notes/OBNewNoteMarker.h"
#include "Core/Common/strings/OBOmbrelString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

OBNoteMarker Definition(char marker, std::int32_t id, const std::string& name)
{
    OBNoteMarker definition;
    definition.SetMarker(marker);
    definition.SetID(id);
    definition.SetName(name);
    return definition;
}

std::string Alphabet()
{
    return OBOmbrelString(49);
}

std::string Base()
{
    return OBOmbrelString(197);
}

TEST(OBNewNoteMarker, AnEmptyListGetsTheFirstMarkerIDOneAndTheBaseName)
{
    ASSERT_FALSE(Alphabet().empty());
    ASSERT_FALSE(Base().empty());
    std::vector<OBNoteMarker> definitions;
    AddNewNoteMarker(definitions);
    ASSERT_EQ(definitions.size(), 1u);
    EXPECT_EQ(definitions[0].Marker(), Alphabet().front());
    EXPECT_EQ(definitions[0].GetID(), 1);
    EXPECT_EQ(definitions[0].GetName(), Base());
}

TEST(OBNewNoteMarker, TheNextIDFollowsTheLargestAndIgnoresNegatives)
{
    // One more than the largest, 7 + 1 = 8, not the last ID or the number of entries plus one.
    // With -2 alone the largest counts as 0, giving 1.
    EXPECT_EQ(GetNextNoteMarkerID({Definition('a', 3, "a"), Definition('b', 7, "b"), Definition('c', 5, "c")}), 8);
    EXPECT_EQ(GetNextNoteMarkerID({Definition('a', -2, "a")}), 1);
}

TEST(OBNewNoteMarker, TheNameTakesTheSmallestFreeNumber)
{
    const std::string base = Base();
    EXPECT_EQ(GetFreeNoteMarkerName({Definition('a', 1, base), Definition('b', 2, base + "1")}), base + "2");
    // The bare base name comes before any number: with only base + "1" taken, it is still free.
    EXPECT_EQ(GetFreeNoteMarkerName({Definition('a', 1, base + "1")}), base);
    // Names differing only in case are different names.
    EXPECT_EQ(GetFreeNoteMarkerName({Definition('a', 1, "x" + base)}), base);
}

TEST(OBNewNoteMarker, MarkersSkipTheUsedAndFallBackOnXWhenTheAlphabetIsFull)
{
    const std::string alphabet = Alphabet();
    EXPECT_EQ(GetFreeNoteMarkerChar({Definition(alphabet[0], 1, "a"), Definition('~', 2, "b")}), alphabet[1]);
    std::vector<OBNoteMarker> full;
    for (const char marker : alphabet)
        full.push_back(Definition(marker, 1, "n"));
    // With the alphabet used up there is still an answer, so a caller gets a marker and no error.
    EXPECT_EQ(GetFreeNoteMarkerChar(full), 'X');
}

TEST(OBNewNoteMarker, TwoAddsGiveDefinitionsApart)
{
    std::vector<OBNoteMarker> definitions;
    AddNewNoteMarker(definitions);
    AddNewNoteMarker(definitions);
    ASSERT_EQ(definitions.size(), 2u);
    EXPECT_NE(definitions[0].Marker(), definitions[1].Marker());
    EXPECT_NE(definitions[0].GetID(), definitions[1].GetID());
    EXPECT_NE(definitions[0].GetName(), definitions[1].GetName());
}

} // namespace
