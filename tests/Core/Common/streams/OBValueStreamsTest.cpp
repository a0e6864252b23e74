/*
 * Pins the exact bytes that value objects put into a memory buffer and checks that reading those
 * bytes gives equal objects back. The helpers run an object through an output stream, collecting
 * either its bytes or its field names, and ReadBack sends bytes through an input stream into an
 * object the caller may choose. Expected bytes are spelled out by hand, so a read and a write that
 * change together still fail here. Numbers take four bytes with the high byte first, booleans two.
 * The last test feeds in broken input and expects an exception.
 */
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBNamedColor.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeRegion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using ::testing::ElementsAre;
using Range = OBGenericRange<int>;

namespace {

// The bytes are copied while the stream is still in scope, so the tests count on Write reaching
// the memory at once and not when the stream is destroyed.
Bytes Written(const OBStreamObject& object)
{
    OBMemObject memory;
    OBOStream stream(memory);
    object.Write(stream);
    return BytesOf(memory);
}

// Runs the same Write as Written does, but collects the names passed to BeginField. Names from
// nested objects land in the same flat list, right after the name of the field that holds them.
std::vector<std::string> FieldNames(const OBStreamObject& object)
{
    OBMemObject memory;
    NameRecordingStream stream(memory);
    object.Write(stream);
    return stream.names;
}

// The starting object is taken by value and read over. A field that Read leaves alone keeps the
// starting value, so callers pass a start that differs from the data when they want to prove that
// a field was read.
template <class T>
T ReadBack(const Bytes& bytes, T object = T())
{
    OBMemObject memory = MemoryOf(bytes);
    OBIStream stream(memory);
    object.Read(stream);
    return object;
}

// Three four-byte numbers: 1, 0xFFFF and 0x10000. The last two show that a component is stored at
// full width and not cut to 16 bits.
const Bytes kColorBytes = {0, 0, 0, 1, 0, 0, 0xFF, 0xFF, 0, 1, 0, 0};

} // namespace

TEST(OBValueStreams, ColourIsThreeLongs)
{
    OBMemObject memory;
    OBOStream out(memory);
    OBColor(1, 0xFFFF, 0x10000).Write(out);
    EXPECT_EQ(BytesOf(memory), kColorBytes);
    OBMemObject in = MemoryOf(kColorBytes);
    OBIStream stream(in);
    OBColor color;
    color.Read(stream);
    EXPECT_EQ(color, OBColor(1, 0xFFFF, 0x10000));
}

TEST(OBValueStreams, NamedColourIsItsNameThenItsColour)
{
    const Bytes bytes = Written(OBNamedColor("Red", OBColor(1, 0xFFFF, 0x10000)));
    // A text is its length as a four-byte number followed by its characters, with no terminating
    // zero.
    Bytes expected = {0, 0, 0, 3, 'R', 'e', 'd'};
    expected.insert(expected.end(), kColorBytes.begin(), kColorBytes.end());
    EXPECT_EQ(bytes, expected);
    const auto read = ReadBack<OBNamedColor>(bytes);
    EXPECT_EQ(read.GetName(), "Red");
    EXPECT_EQ(read.GetColor(), OBColor(1, 0xFFFF, 0x10000));
    EXPECT_EQ(OBNamedColor().GetColor().ToRGBColor(), (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
}

TEST(OBValueStreams, FontSpecFieldsInOrder)
{
    // The -1 at the end checks the sign: it must come out as four 0xFF bytes.
    const OBFontSpec spec("Ab", 12, 0x3, OBColor(1, 2, 3), OBColor::White(), 5, -1);
    const Bytes bytes = Written(spec);
    const Bytes expected = {
        0, 0, 0, 2, 'A', 'b',                                        // Name
        0, 0, 0, 12,                                                 // Size
        0, 0, 0, 3,                                                  // Style
        0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3,                          // TextColor
        0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF,        // BackgroundColor
        0, 0, 0, 5,                                                  // CustomStyle
        0xFF, 0xFF, 0xFF, 0xFF};                                     // AdornmentStyle
    EXPECT_EQ(bytes, expected);
    EXPECT_THAT(FieldNames(spec), ElementsAre("Name", "Size", "Style", "TextColor", "Red", "Green", "Blue",
                                              "BackgroundColor", "Red", "Green", "Blue", "CustomStyle",
                                              "AdornmentStyle"));
    // Reading over gDefaultGuiFont instead of an empty spec means a skipped field would keep that
    // font's value and could spoil the comparison.
    EXPECT_TRUE(ReadBack(bytes, gDefaultGuiFont) == spec);
}

TEST(OBValueStreams, DeclinedFieldKeepsItsValue)
{
    const OBFontSpec written("Ab", 12, 0, OBColor(), OBColor(), 5, 0);
    OBMemObject memory = MemoryOf(Written(written));
    // DecliningStream answers false for this one name and keeps just a view of it, so the text
    // must outlive the stream, as a literal does.
    DecliningStream stream(memory, "CustomStyle");
    // The 99 differs from the written 5, so finding 99 afterwards proves that the field was left
    // alone.
    OBFontSpec read("", 0, 0, OBColor(), OBColor(), 99, 0);
    read.Read(stream);
    EXPECT_EQ(read.GetCustomStyle(), 99);
    EXPECT_EQ(read.GetName(), "Ab");
}

TEST(OBValueStreams, FontDescFlagsFollowTheSpec)
{
    OBFontDesc desc = OBFontDescAddStyle(OBFontStyle::Bold);
    desc.SetSize(14);
    const Bytes bytes = Written(desc);
    // Written calls a virtual Write, so passing desc again would add the flags. Copying into a
    // plain OBFontSpec first gives the bytes of the spec part alone.
    const OBFontSpec specPart = desc;
    const Bytes spec = Written(specPart);
    // Behind the spec come six two-byte booleans and one four-byte style mask, 16 bytes in all.
    // Two booleans stand before the mask and four after it.
    ASSERT_EQ(bytes.size(), spec.size() + 2 * 6 + 4);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + spec.size()), spec);
    EXPECT_EQ(Bytes(bytes.begin() + spec.size(), bytes.end()),
              (Bytes{0, 0, /* size */ 0, 1, /* styles */ 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ReadBack<OBFontDesc>(bytes), desc);
    EXPECT_EQ(ReadBack<OBFontDesc>(bytes).GetValidStyles(), OBFontStyle::Bold);
}

TEST(OBValueStreams, StyleSheetIdIsTwoLongsAndABoolean)
{
    const Bytes bytes = Written(OBStyleSheetID(3, -7, true));
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xF9, 0, 1}));
    // The stored boolean is 2 here, not the 1 that Write produces: a reader has to take a nonzero
    // value as true.
    const auto read = ReadBack<OBStyleSheetID>({0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xF9, 0, 2});
    EXPECT_EQ(read.GetParagraphStyleID(), -7);
    EXPECT_TRUE(read.IsConsistent());
}

TEST(OBValueStreams, ParagraphSpecKeepsItsFieldOrderAndRightIndentKey)
{
    OBParagraphSpec spec;
    spec.SetStyleSheetID(OBStyleSheetID(3, 4, true));
    spec.SetFirstIndent(-18);
    spec.SetLeftIndent(108);
    spec.SetRightIndent(540);
    spec.SetSpaceBefore(12);
    spec.SetSpacing(1);
    spec.SetAlignment(OBAlignment::Center);
    spec.SetNewPage(true);
    spec.SetLeading(2);
    const Bytes bytes = Written(spec);
    // The style sheet ID is preceded by its byte count, 4 + 4 + 2 = 10, and that count has no
    // field name of its own. The right indent 540 is 0x021C and travels under the name SpaceAfter,
    // so renaming that key would break streams that look fields up by name.
    const Bytes expected = {
        0, 0, 0, 10, 0, 0, 0, 3, 0, 0, 0, 4, 0, 1, // StyleSheetID, framed
        0xFF, 0xFF, 0xFF, 0xEE,                    // FirstIndent
        0, 0, 0, 108,                              // LeftIndent
        0, 0, 0x02, 0x1C,                          // SpaceAfter: the right indent
        0, 0, 0, 12,                               // SpaceBefore
        0, 0, 0, 1,                                // Spacing
        0, 0, 0, 1,                                // Alignment
        0, 1,                                      // NewPage
        0, 0, 0, 2};                               // Leading
    EXPECT_EQ(bytes, expected);
    EXPECT_THAT(FieldNames(spec),
                ElementsAre("StyleSheetID", "StyleID", "ParagraphStyleID", "Consistent", "FirstIndent",
                            "LeftIndent", "SpaceAfter", "SpaceBefore", "Spacing", "Alignment", "NewPage",
                            "Leading"));

    const auto read = ReadBack<OBParagraphSpec>(bytes);
    EXPECT_EQ(read.GetRightIndent(), 540);
    EXPECT_EQ(read.GetAlignment(), OBAlignment::Center);
    EXPECT_TRUE(read.GetNewPage());
    EXPECT_EQ(read.GetStyleSheetID().GetParagraphStyleID(), 4);
    // Writing the read object again covers the fields that are not compared one by one above.
    EXPECT_EQ(Written(read), bytes);

    const Bytes defaults = Written(OBParagraphSpec());
    // The right indent starts at byte 22: 4 for the count, 10 for the style sheet ID, then 4 each
    // for the first and left indents.
    EXPECT_EQ(Bytes(defaults.begin() + 22, defaults.begin() + 26), (Bytes{0, 0, 0x02, 0x64})); // 612
}

TEST(OBValueStreams, ParagraphDescFlagsHaveAStreamOrderOfTheirOwn)
{
    const OBParagraphDesc desc = OBParagraphDescLeading(3);
    const std::vector<std::string> names = FieldNames(desc);
    // Twelve names belong to the paragraph spec, nested ones included, and nine to the flags. The
    // flags put RightIndent before FirstIndent and PageBreak before Alignment, unlike the spec's
    // own fields, so one order cannot be derived from the other.
    ASSERT_EQ(names.size(), 21u);
    EXPECT_THAT(std::vector<std::string>(names.begin() + 12, names.end()),
                ElementsAre("StyleSheetIDValid", "LeftIndentValid", "RightIndentValid", "FirstIndentValid",
                            "SpaceBeforeValid", "SpacingValid", "PageBreakValid", "AlignmentValid",
                            "LeadingValid"));
    const Bytes bytes = Written(desc);
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0, 0, 0, 1})); // only Leading valid, last
    const auto read = ReadBack<OBParagraphDesc>(bytes);
    EXPECT_EQ(read, desc);
    EXPECT_TRUE(read.IsLeadingValid());
    EXPECT_FALSE(read.IsAlignmentValid());
}

TEST(OBValueStreams, SmartRangesAreModeCountAndPairs)
{
    // An empty list still takes six bytes: two for the mode and four for the count.
    EXPECT_EQ(Written(OBRangeRegion()), (Bytes{0, 0, 0, 0, 0, 0}));
    const OBSmartRanges<Range> list({{10, 12}, {3, 4}}, OBSmartRangesMode::Dropping);
    const Bytes bytes = Written(list);
    EXPECT_EQ(bytes, (Bytes{0, 1, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0, 4}));

    // Starting in Merging mode shows that Read replaces the mode as well as the ranges.
    auto read = ReadBack(bytes, OBSmartRanges<Range>(OBSmartRangesMode::Merging));
    EXPECT_EQ(read.GetMode(), OBSmartRangesMode::Dropping);
    EXPECT_EQ(read.GetRanges(), (std::vector<Range>{{10, 12}, {3, 4}})); // stored order kept
    // Adding after a read does not sort the list: {5, 9} goes in front of {10, 12}, while {3, 4}
    // stays last.
    read.Add({5, 9});
    EXPECT_EQ(read.GetRanges(), (std::vector<Range>{{5, 9}, {10, 12}, {3, 4}}));
}

TEST(OBValueStreams, DamagedRangeListsAreRefused)
{
    const std::vector<Bytes> damaged = {
        {0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2},                   // fewer pairs than counted
        {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1},                   // a huge count
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0},                         // a pair cut short
    };
    for (const Bytes& bytes : damaged) {
        // ReadBack works on its own copy, so region still holds {1, 2} whatever Read did before it
        // threw.
        OBRangeRegion region(std::vector<Range>{{1, 2}});
        EXPECT_THROW(ReadBack(bytes, region), OBException);
    }
}
