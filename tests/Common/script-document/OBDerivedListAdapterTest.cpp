/*
 * Checks that a list adapter edits the very vector it was given, and how it treats entries of the
 * base class, entries of its own class and indexes past the end.
 */
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-document/OBDerivedListAdapter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OBDerivedListAdapter, EditsTheVectorItShowsAndConvertsOtherClassesByName)
{
    std::vector<OBCharacter> characters{OBCharacter("ANNA")};
    characters[0].SetActorName("Voice A");
    OBDerivedListAdapter<OBNameObject, OBCharacter> list(characters);
    OBBaseListAdapter<OBNameObject>& names = list;

    names.Insert(0, OBNameObject("BOB"));
    OBCharacter carl("CARL");
    carl.SetActorName("Voice C");
    // Index 99 is past the end, so the entry is appended.
    names.Insert(99, carl);
    ASSERT_EQ(names.Count(), 3u);
    EXPECT_EQ(characters[0].GetName(), "BOB");
    EXPECT_EQ(characters[1].ActorName(), "Voice A");
    EXPECT_EQ(characters[2].ActorName(), "Voice C") << "an entry of the list's own class is copied whole";

    names.Erase(0);
    // Index 7 does not exist: nothing is erased, and At answers null in the same situation.
    names.Erase(7);
    EXPECT_EQ(names.Count(), 2u);
    EXPECT_EQ(names.At(0)->GetName(), "ANNA");
    EXPECT_EQ(names.At(2), nullptr);
}

} // namespace
