// The stored lists of a script's runs and note definitions, and the note definition's own record.
#include "Common/script-text/revisions/OBDeletionRun.h"
#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Each item type: a sample told apart by n, a key that shows which sample an item is, and its reading defaults.
template <class T> struct Item;

// Sample(2) covers 20 to 25 and is numbered "2". The key is the number alone, so comparing lists
// by key says nothing about the ranges.
template <> struct Item<OBSPParagraphRun> {
    static OBSPParagraphRun Sample(int n)
    {
        OBSPParagraphRun run;
        run.SetRange({n * 10, n * 10 + 5});
        run.SetNumber(std::to_string(n));
        return run;
    }
    static std::string Key(const OBSPParagraphRun& run) { return run.GetNumber(); }
    static void ExpectDefault(const OBSPParagraphRun& run)
    {
        EXPECT_TRUE(run.IsEmpty());
        EXPECT_TRUE(run.IsEmptyRange());
    }
};

template <> struct Item<OBPageRun> {
    static OBPageRun Sample(int n) { return OBPageRun(n * 10, n, 1, "P" + std::to_string(n)); }
    static std::string Key(const OBPageRun& run) { return run.GetPageNumber(); }
    static void ExpectDefault(const OBPageRun& run)
    {
        EXPECT_TRUE(run.SameAs(OBPageRun()));
        EXPECT_EQ(run.GetPosition(), 0);
        EXPECT_EQ(run.GetLockLevel(), 0);
        EXPECT_EQ(run.GetLevelIndex(), 0);
        EXPECT_EQ(run.GetPageNumber(), "");
        EXPECT_EQ(run.GetRevisionIDAtPageCreation(), -1);
    }
};

// Offset and revision ID together make the key: Sample(2) gives "20/2".
template <> struct Item<OBDeletionRun> {
    static OBDeletionRun Sample(int n) { return OBDeletionRun(n * 10, n); }
    static std::string Key(const OBDeletionRun& run)
    {
        return std::to_string(run.GetOffset()) + "/" + std::to_string(run.GetRevisionID());
    }
    static void ExpectDefault(const OBDeletionRun& run) { EXPECT_EQ(run.GetRevisionID(), -1); }
};

template <> struct Item<OBNoteMarker> {
    static OBNoteMarker Sample(int n)
    {
        OBNoteMarker definition;
        definition.SetName("Kind " + std::to_string(n));
        // Marker, ID and colour all shift with n, so a field read out of place changes the key.
        // Sample(1) has marker 'b', ID 2 and the key "[b] - Kind 1/2/1".
        definition.SetMarker(static_cast<char>('a' + n));
        definition.SetID(n + 1);
        definition.SetColor(OBColor(n, n, n));
        return definition;
    }
    static std::string Key(const OBNoteMarker& definition)
    {
        return NoteMarkerLabel(definition) + "/" + std::to_string(definition.GetID()) + "/" +
               std::to_string(definition.GetColor().GetBlue());
    }
    static void ExpectDefault(const OBNoteMarker& definition)
    {
        EXPECT_EQ(definition.Marker(), 0);
        EXPECT_EQ(definition.GetID(), 1);
        EXPECT_EQ(definition.GetColor(), OBColor::Black());
        EXPECT_EQ(definition.GetName(), "");
    }
};

// Runs each typed test below once per item type. The type-specific parts come from Item<T>, so a
// new type needs an Item specialisation with Sample, Key and ExpectDefault, and an entry in
// ItemTypes.
template <class T> class OBStreamVectorsTest : public testing::Test {
protected:
    static std::vector<T> Samples(int count)
    {
        std::vector<T> items;
        // Numbering starts at 1 and the tests ask for three at most, which keeps these apart from
        // the Sample(9) of Existing.
        for (int n = 1; n <= count; ++n)
            items.push_back(Item<T>::Sample(n));
        return items;
    }

    static Bytes Written(const std::vector<T>& items)
    {
        OBMemObject memory;
        OBOStream out(memory);
        OBStreamObjectVector<T>(items).Write(out);
        return BytesOf(memory);
    }

    // Lists are compared by key, so the item types need no equality operator.
    static std::vector<std::string> Keys(const std::vector<T>& items)
    {
        std::vector<std::string> keys;
        for (const T& item : items)
            keys.push_back(Item<T>::Key(item));
        return keys;
    }

    // What was there before reading: a sample no written list holds.
    static std::vector<T> Existing() { return {Item<T>::Sample(9)}; }
};

using ItemTypes = testing::Types<OBSPParagraphRun, OBPageRun, OBDeletionRun, OBNoteMarker>;
TYPED_TEST_SUITE(OBStreamVectorsTest, ItemTypes);

TYPED_TEST(OBStreamVectorsTest, WritesTheCountThenTheItemsNumberedFromOne)
{
    const std::vector<TypeParam> items = TestFixture::Samples(3);
    OBMemObject memory;
    NameRecordingStream out(memory);
    OBStreamObjectVector<TypeParam>(items).Write(out);
    std::vector<std::string> vectorFields;
    // Drops the names that the items' own fields add to the same stream.
    for (const std::string& name : out.names)
        if (name == "VectorSize" || name.starts_with("Object_"))
            vectorFields.push_back(name);
    EXPECT_THAT(vectorFields, ElementsAre("VectorSize", "Object_1", "Object_2", "Object_3"));
    const Bytes bytes = BytesOf(memory);
    // The count is four bytes, high byte first; an empty list is the count alone.
    EXPECT_THAT(Bytes(bytes.begin(), bytes.begin() + 4), ElementsAre(0, 0, 0, 3));

    EXPECT_THAT(TestFixture::Written({}), ElementsAre(0, 0, 0, 0));
}

TYPED_TEST(OBStreamVectorsTest, ReadingReplacesTheWholeVector)
{
    // Count 0 matters here: reading an empty list must still clear out the existing sample.
    for (const int count : {0, 1, 3}) {
        const std::vector<TypeParam> written = TestFixture::Samples(count);
        OBMemObject memory = MemoryOf(TestFixture::Written(written));
        std::vector<TypeParam> read = TestFixture::Existing();
        OBStreamObjectVector<TypeParam> stored(read);
        OBIStream in(memory);
        stored.Read(in);
        EXPECT_EQ(TestFixture::Keys(read), TestFixture::Keys(written)) << count << " items";
    }
}

TYPED_TEST(OBStreamVectorsTest, AnAbsentItemReadsAsTheDefaultItemAndAnAbsentCountAsEmpty)
{
    OBMemObject memory = MemoryOf(TestFixture::Written(TestFixture::Samples(1)));
    std::vector<TypeParam> read = TestFixture::Existing();
    OBStreamObjectVector<TypeParam> stored(read);
    {
        // Treats Object_1 as absent although its bytes are in memory. The count of 1 is still
        // read, so the vector gets one item, left at its defaults.
        DecliningStream in(memory, "Object_1");
        stored.Read(in);
    }
    ASSERT_EQ(read.size(), 1u);
    Item<TypeParam>::ExpectDefault(read[0]);
    // The cast is needed for OBNoteMarker, whose own GetID, 1 by default, hides the base's, which
    // stays -1.
    EXPECT_EQ(static_cast<const OBStreamObject&>(read[0]).GetID(), -1);

    read = TestFixture::Existing();
    // The bytes have been read once already, so the position goes back to the count for the second
    // stream.
    memory.SetPosition(0);
    DecliningStream in(memory, "VectorSize");
    stored.Read(in);
    EXPECT_TRUE(read.empty());
}

TYPED_TEST(OBStreamVectorsTest, ABadStoreIsCorruptAndKeepsNothingOfIt)
{
    const Bytes good = TestFixture::Written(TestFixture::Samples(2));
    Bytes countTooLarge = good;
    // Turns the count 0, 0, 0, 2 into 0, 0, 1, 2, which is 258 items where two follow.
    countTooLarge[2] = 0x01;
    // Here the count and the first item are intact and the failure comes only in the second, after
    // part of the list has been read.
    const Bytes lastItemCutShort(good.begin(), good.end() - 2);
    for (const Bytes& bytes : {countTooLarge, lastItemCutShort}) {
        OBMemObject memory = MemoryOf(bytes);
        std::vector<TypeParam> read = TestFixture::Existing();
        OBStreamObjectVector<TypeParam> stored(read);
        OBIStream in(memory);
        try {
            stored.Read(in);
            ADD_FAILURE() << "read a bad store";
        } catch (const OBException& error) {
            EXPECT_EQ(error.GetMessage(), "Corrupted file");
        }
        // The existing sample is still there: a failed Read must not clear or part-fill the
        // caller's vector.
        EXPECT_EQ(TestFixture::Keys(read), TestFixture::Keys(TestFixture::Existing()));
    }
}

TEST(OBNoteMarker, StoresNameMarkerIDAndColourAndReadsTheMarkerAsOneSignedCharacter)
{
    OBNoteMarker definition;
    definition.SetName("Idea");
    definition.SetMarker('?');
    definition.SetID(2);
    definition.SetColor(OBColor(1, 2, 3));
    OBMemObject memory;
    OBOStream out(memory);
    definition.Write(out);
    // A length of 4 and the name, then five four-byte numbers: marker, ID, red, green, blue; 28
    // bytes.
    const Bytes idea{0, 0, 0, 4, 'I', 'd', 'e', 'a', 0, 0, 0, '?', 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3};
    EXPECT_EQ(BytesOf(memory), idea);

    Bytes wideMarker = idea;
    // Bytes 8 to 11 are the marker, now 0xFF0000D5. Reading keeps just the low byte, 0xD5, which
    // is -43 where char is signed; the fields after it still line up.
    wideMarker[8] = 0xFF;
    wideMarker[11] = 0xD5;
    OBMemObject stored = MemoryOf(wideMarker);
    OBIStream in(stored);
    OBNoteMarker read;
    read.Read(in);
    EXPECT_EQ(read.Marker(), static_cast<char>(0xD5));
    EXPECT_EQ(read.GetID(), 2);
    EXPECT_EQ(read.GetColor(), OBColor(1, 2, 3));
    EXPECT_EQ(read.GetName(), "Idea");
}

TEST(OBNoteMarker, LabelShowsTheMarkerInBracketsOrEmptyBracketsForNone)
{
    OBNoteMarker definition;
    definition.SetName("Question");
    // A marker that was never set is 0 and shows as nothing between the brackets, not as a NUL
    // character in the text.
    EXPECT_EQ(NoteMarkerLabel(definition), "[] - Question");
    definition.SetMarker('?');
    EXPECT_EQ(NoteMarkerLabel(definition), "[?] - Question");
}

} // namespace
