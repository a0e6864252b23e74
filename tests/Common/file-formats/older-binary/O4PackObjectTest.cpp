/*
 * Packs older-binary records into memory items and unpacks them again, comparing the fields on
 * both sides. Well-formed records go through Pack and Unpack, while older or damaged ones are
 * written field by field through a walker. The items are handles that need explicit disposal, so
 * the fixture collects them as they are made and frees them after the test. Arrays are read with a
 * prototype record that gives the type of their elements, and a damaged array has to throw and
 * stay empty.
 */
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/file-formats/older-binary/O4Fields.h"
#include "Common/file-formats/older-binary/O4ItemData.h"
#include "Common/file-formats/older-binary/O4MoreContinued.h"
#include "Common/file-formats/older-binary/O4NameObject.h"
#include "Common/file-formats/older-binary/O4PackObjectArray.h"
#include "Common/file-formats/older-binary/O4PageLayout.h"
#include "Common/file-formats/older-binary/O4ParDataObject.h"
#include "Common/file-formats/older-binary/O4ScriptNoteEmbeddedRef.h"
#include "Core/Common/base/OBException.h"
#include "tests/text-engine/txeEngineFixtures.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class O4PackObjectTest : public txeMemoryFixture {
protected:
    // Item data packed by hand, as a damaged or older writer left it.
    txeMemory Packed(const std::function<void(txeFileWalker*)>& write)
    {
        O4ItemData data(&mGlobals);
        write(data.Walker());
        // Finish hands over the item, and Kept takes charge of it, so callers can pass the result
        // straight to Unpack or Read.
        return Kept(data.Finish());
    }

    // Registers an item for disposal in TearDown and returns the same handle, which lets a test
    // use it inside a larger expression. An item passed here must not be disposed of by the test
    // as well.
    txeMemory Kept(txeMemory bytes)
    {
        mKept.push_back(bytes);
        return bytes;
    }

    // One array element holding a record written by hand.
    static void PackRun(txeFileWalker* walker, const std::function<void(txeFileWalker*)>& write)
    {
        // The record is built in item data of its own, with the memory owner of the array's
        // buffer, and then added to the array as one element.
        O4ItemData record(txeGetMemoryOwner(walker->buffer));
        write(record.Walker());
        const txeMemory bytes = record.Finish();
        txePackArray(walker, bytes);
        // This temporary item does not go through Kept, as the method is static and cannot reach
        // mKept, so it is disposed of here.
        txeDisposeMemory(bytes);
    }

    // Unpacks into a new, default-constructed record, so a field that Pack or Unpack leaves out
    // shows up as its default and not as the value that was set.
    template <class Record> Record RoundTrip(const Record& record)
    {
        Record read;
        read.Unpack(Kept(record.Pack(&mGlobals)));
        return read;
    }

    void TearDown() override
    {
        // The items were made with mGlobals, which comes from the base fixture, so they are freed
        // before the base TearDown runs.
        for (const txeMemory bytes : mKept)
            txeDisposeMemory(bytes);
        txeMemoryFixture::TearDown();
    }

    std::vector<txeMemory> mKept;
};

TEST_F(O4PackObjectTest, ElementReadsBackWithItsNestedFont)
{
    O4Element element;
    element.SetName("Slug line");
    element.returnName = "Paren";
    element.font.fontName = "Courier";
    element.font.pointSize = 12;
    // The value has a bit above the lowest 16, so a field cut to 16 bits would read back as 2.
    element.font.styleBits = 0x10002;
    element.font.colour = txeColor{1, 2, 3, 4};
    element.font.alignment = 2;
    // Gives each slot a value of its own, starting -20, -13, -6, 1, so that a shifted slot or a
    // lost sign shows in the comparison.
    for (std::int16_t index = 0; index < O4Element::kValueCount; ++index)
        element.values[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(index * 7 - 20);
    // Has to follow the loop, which would overwrite it. The letter goes in the high byte and 4 in
    // the low byte, making 0x4604.
    element.values[O4Element::kShortcut] = static_cast<std::int16_t>('F' << 8 | 4);

    const O4Element read = RoundTrip(element);
    EXPECT_EQ(read.GetName(), "Slug line");
    EXPECT_EQ(read.returnName, "Paren");
    EXPECT_EQ(read.font.fontName, "Courier");
    EXPECT_EQ(read.font.pointSize, 12);
    EXPECT_EQ(read.font.styleBits, 0x10002);
    EXPECT_EQ(read.font.colour.blue, 3);
    EXPECT_EQ(read.font.colour.spare, 4);
    EXPECT_EQ(read.font.alignment, 2);
    EXPECT_EQ(read.values, element.values);
}

TEST_F(O4PackObjectTest, PageLayoutMarginsBothZeroBecomeDefault)
{
    // The default of 36 replaces the margins when both are zero. A single zero beside a set margin
    // is kept: {0, 10} reads back as {0, 10}.
    const struct {
        std::int16_t header, footer, readHeader, readFooter;
    } cases[] = {{0, 0, 36, 36}, {0, 10, 0, 10}, {20, 0, 20, 0}};
    for (const auto& test : cases) {
        O4PageLayout layout;
        // Slots count from 1 and hold 100 plus their number, so slot 9 holds 109. Slots 10 and 11
        // then get the margins under test.
        for (std::int32_t n = 1; n <= O4PageLayout::kValueCount; ++n)
            layout.SetL(n, static_cast<std::int16_t>(100 + n));
        layout.SetL(10, test.header);
        layout.SetL(11, test.footer);
        const O4PageLayout read = RoundTrip(layout);
        EXPECT_EQ(read.L(10), test.readHeader);
        EXPECT_EQ(read.L(11), test.readFooter);
        // The slots around the two margins must come through untouched, which shows that the
        // default does not spill over.
        EXPECT_EQ(read.L(9), 109);
        EXPECT_EQ(read.L(12), 112);
        EXPECT_EQ(read.L(14), 114);
    }
}

TEST_F(O4PackObjectTest, ParagraphStringsAreCutAndTheThirdMayBeAbsent)
{
    O4ParDataObject run;
    run.start = 5;
    run.end = 90;
    // Eight characters more than the 32 that survive the round trip.
    run.first = std::string(40, 'x');
    run.second = "label";
    run.third = "mark";
    run.value = -3;
    const O4ParDataObject read = RoundTrip(run);
    EXPECT_EQ(read.first, std::string(32, 'x'));
    EXPECT_EQ(read.third, "mark");
    EXPECT_EQ(read.value, -3);

    O4ParDataObject older;
    // An older record has two strings and then the value. The 77 must land in the value, and the
    // third string must stay empty, even though a newer record has a string in that place.
    older.Unpack(Packed([](txeFileWalker* walker) {
        O4WriteLong(walker, 1);
        O4WriteLong(walker, 2);
        O4WriteString(walker, "1");
        O4WriteString(walker, "two");
        O4WriteLong(walker, 77);
    }));
    EXPECT_EQ(older.second, "two");
    EXPECT_EQ(older.third, "");
    EXPECT_EQ(older.value, 77);
}

TEST_F(O4PackObjectTest, StringStopsAtZeroAndAtItsRun)
{
    // The first byte of a run is the length it claims. The first run claims 5 but has a zero after
    // "ab", the second claims 9 but holds 3 characters, and the third claims none. The explicit
    // sizes 6 and 1 are needed because a string built from a plain literal would end at the zero
    // byte.
    const struct {
        std::string run;
        std::string name;
    } cases[] = {
        {std::string("\x05" "ab\0cd", 6), "ab"},
        {"\x09" "abc", "abc"},
        {std::string("\0", 1), ""},
    };
    for (const auto& test : cases) {
        O4NameObject name;
        name.Unpack(Packed([&](txeFileWalker* walker) {
            txePackBytes(walker, test.run.data(), static_cast<std::int32_t>(test.run.size()));
        }));
        EXPECT_EQ(name.GetName(), test.name);
    }
}

TEST_F(O4PackObjectTest, NoteInsideANoteKeepsItsImage)
{
    O4ScriptNoteEmbeddedRef inner;
    inner.kind = kO4ScriptNoteKind;
    inner.image = {1, 2, 3};
    inner.d = 9;
    O4ScriptNoteEmbeddedRef outer;
    outer.kind = kO4ScriptNoteKind;
    const txeMemory innerBytes = Kept(inner.Pack(&mGlobals));
    {
        // The packed inner note becomes the image of the outer one byte for byte. The braces end
        // this use of the memory before the outer note is packed.
        txeMemoryUse<std::uint8_t> bytes(innerBytes);
        outer.image.assign(bytes.get(), bytes.get() + txeGetRecordCount(innerBytes));
    }
    outer.c = 4;
    outer.bounds = txeRect{1, 2, 3, 4};
    const O4ScriptNoteEmbeddedRef read = RoundTrip(outer);
    EXPECT_EQ(read.c, 4);
    EXPECT_EQ(read.bounds.right, 4);
    EXPECT_EQ(read.image, outer.image);
}

TEST_F(O4PackObjectTest, ArrayReadsItsRecords)
{
    O4PackObjectArray written;
    for (const char* text : {"ANNA", "BEN"}) {
        auto name = std::make_unique<O4NameObject>();
        name->SetName(text);
        written.Append(std::move(name));
    }
    O4PackObjectArray read;
    // The prototype tells Read which record type to unpack, as the array itself can hold different
    // ones.
    read.Read(Kept(written.Pack(&mGlobals)), O4NameObject());
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.As<O4NameObject>(1).GetName(), "BEN");

    // Reading an empty array into one that holds two records leaves none, so Read replaces the
    // contents and does not append.
    read.Read(Kept(O4PackObjectArray().Pack(&mGlobals)), O4NameObject());
    EXPECT_EQ(read.Count(), 0u);
}

TEST_F(O4PackObjectTest, DamagedItemsAreRefused)
{
    const auto name = [](txeFileWalker* walker) { O4WriteString(walker, "A"); };
    const struct {
        const char* what;
        std::function<void(txeFileWalker*)> write;
        // The reference binds to a temporary in the braces of an aggregate, which keeps that
        // temporary alive as long as cases. With a constructor in this struct, the reference would
        // dangle.
        const O4PackObject& prototype;
    } cases[] = {
        {"count below 0", [](txeFileWalker* walker) { O4WriteShort(walker, -1); }, O4NameObject()},
        {"count beyond the item",
         [&](txeFileWalker* walker) {
             // The count promises three records, but two bytes follow.
             O4WriteShort(walker, 3);
             txePackBytes(walker, "\x01" "A", 2);
         },
         O4NameObject()},
        {"name longer than its buffer",
         [&](txeFileWalker* walker) {
             O4WriteShort(walker, 1);
             PackRun(walker, [](txeFileWalker* record) { txePackBytes(record, std::string(257, 'a').data(), 257); });
         },
         O4NameObject()},
        {"mark longer than 32",
         [&](txeFileWalker* walker) {
             O4WriteShort(walker, 1);
             O4MoreContinued more;
             // WriteFields lays out the rest of the record, so this mark is the one thing that
             // differs from a default record.
             more.marks[0] = std::string(32, 'm');
             PackRun(walker, [&](txeFileWalker* record) { more.WriteFields(record); });
         },
         O4MoreContinued()},
        {"note length beyond its run",
         [&](txeFileWalker* walker) {
             O4WriteShort(walker, 1);
             PackRun(walker, [](txeFileWalker* record) {
                 // The note claims 50 bytes of image and three follow.
                 O4WriteShort(record, kO4ScriptNoteKind);
                 O4WriteLong(record, 50);
                 txePackBytes(record, "abc", 3);
             });
         },
         O4ScriptNoteEmbeddedRef()},
        {"record missing",
         [&](txeFileWalker* walker) {
             // The count is 2 and two shorts follow, but then there is one string, which leaves
             // nothing for the second record.
             O4WriteShort(walker, 2);
             O4WriteShort(walker, 7);
             O4WriteShort(walker, 8);
             name(walker);
         },
         O4NameObject()},
    };
    for (const auto& test : cases) {
        O4PackObjectArray array;
        EXPECT_THROW(array.Read(Packed(test.write), test.prototype), OBException) << test.what;
        // A refused array holds no records, not even those that came before the damage.
        EXPECT_EQ(array.Count(), 0u) << test.what;
    }
}

} // namespace
