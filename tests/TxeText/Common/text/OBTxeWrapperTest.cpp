/*
 * Checks a text wrapper around an engine document: whether its content survives a stream, who owns
 * the document, how offsets and ranges are answered, and how coordinates, colors, scales and click
 * modifiers turn into engine values. The stream tests fill one wrapper, write it into a memory
 * object, set the position back to 0 and read into a second wrapper. A marker number written
 * behind the text shows whether reading consumed exactly what writing produced.
 */
#include "tests/support/TestPaths.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

namespace {

// If the text's reader stops a byte too early or too late, the four bytes read next no longer form
// this value.
constexpr std::int32_t kNextField = 0x0BADCAFE;

// Counts what the stream brackets did.
class CountingWrapper : public OBTxeWrapper {
public:
    using OBTxeWrapper::OBTxeWrapper;
    using OBTxeWrapper::GetCharAt;

    // Mutable because BeginWrite is const: a text being written, such as the source of Assign, is
    // not changed by it.
    mutable int writes = 0;
    int reads = 0;

protected:
    void BeginWrite() const override { ++writes; }
    void BeginRead() override { ++reads; }
};

class OBTxeWrapperTest : public OBTxeTextFixture {
protected:
    // Two paragraphs, the second word of the first in another font.
    void FillStyled(CountingWrapper& wrapper)
    {
        // Offsets run from 0 to 12: the return is at 7, the second paragraph starts at 8, and the
        // length is 13.
        Insert(wrapper.EngineDocument(), "One two\rThree");
        // The first byte is the length, 8 for the letters that follow. The hex escape ends by
        // itself before P, which is no hex digit.
        const std::uint8_t palatino[] = "\x08Palatino";
        // The end is exclusive: 4, 5 and 6 are the letters of "two", and 7 is the return, which
        // keeps its font.
        const txeOffsetPair word{4, 7};
        txeSetFontByName(wrapper.EngineDocument(), palatino, &word, kTxeDrawNone);
    }

    OBMemObject mMemory;
};

TEST_F(OBTxeWrapperTest, TextReadBackHasItsCharactersStylesAndParagraphsAndTheNextFieldFollows)
{
    CountingWrapper source;
    FillStyled(source);
    {
        // The inner block ends the output stream before the same memory object is rewound and
        // read.
        OBODataStream output(mMemory);
        output.WriteObject(source);
        output.WriteLong(kNextField);
    }
    CountingWrapper copy;
    mMemory.SetPosition(0);
    OBIDataStream input(mMemory);
    input.ReadObject(copy);
    std::int32_t next = 0;
    input.ReadLong(next);

    EXPECT_EQ(Text(copy), "One two\rThree");
    EXPECT_EQ(FontNameAt(copy.EngineDocument(), 5), "Palatino");
    // The font outside the styled word is whatever the engine starts with, so it is compared with
    // the source and not with a fixed name.
    EXPECT_EQ(FontNameAt(copy.EngineDocument(), 1), FontNameAt(source.EngineDocument(), 1));
    // A paragraph's range includes its closing return, so offset 2 gives 0 to 8 and offset 9 gives
    // 8 to 13.
    EXPECT_EQ(copy.GetParagraphRange(2), (OBGenericRange<int>{0, 8}));
    EXPECT_EQ(copy.GetParagraphRange(9), (OBGenericRange<int>{8, 13}));
    EXPECT_EQ(next, kNextField);
}

// The paragraph formats of a text are records of one table, and a record holds as many tabs as its paragraphs have:
// a format stored after one with tabs reads back as it was, and so does the one with tabs.
TEST_F(OBTxeWrapperTest, ParagraphFormatsAfterOneWithTabsReadBackAsTheyWere)
{
    OBTxeText source(nullptr, nullptr);
    // The paragraphs start at 0, 4 and 8. The first keeps its format, the second gets a tab and
    // the third an indent, so the indent's record has to be found behind one that is longer by a
    // tab.
    source.InsertString("One\rTwo\rThree", OBRangeSpec(0));
    source.SetTab(OBValueTriple(54, 2, 1), OBRangeSpec(4));
    source.SetParagraphDesc(OBParagraphDescLeftIndent(30), OBRangeSpec(8));
    {
        OBODataStream output(mMemory);
        output.WriteObject(source);
    }
    OBTxeText copy(nullptr, nullptr);
    mMemory.SetPosition(0);
    OBIDataStream input(mMemory);
    input.ReadObject(copy);

    for (const std::int32_t offset : {0, 4, 8}) {
        EXPECT_TRUE(copy.GetParagraphDesc(OBRangeSpec(offset)) == source.GetParagraphDesc(OBRangeSpec(offset)))
            << offset;
        EXPECT_EQ(copy.TabsAt(OBRangeSpec(offset)).size(), source.TabsAt(OBRangeSpec(offset)).size()) << offset;
    }
}

TEST_F(OBTxeWrapperTest, UnframedEngineDataEndsExactlyWhereTheNextFieldBegins)
{
    CountingWrapper source;
    Insert(source.EngineDocument(), "Scene");
    {
        OBODataStream output(mMemory);
        // Write and Read are called directly here, not through WriteObject and ReadObject, so the
        // reader has to find the end of the text from the engine's data alone.
        source.Write(output);
        output.WriteLong(kNextField);
    }
    CountingWrapper copy;
    mMemory.SetPosition(0);
    OBIDataStream input(mMemory);
    copy.Read(input);
    std::int32_t next = 0;
    input.ReadLong(next);

    EXPECT_EQ(next, kNextField);
    // The marker was the last thing written, so a correct read leaves nothing behind it.
    EXPECT_TRUE(input.AtEnd());
}

TEST_F(OBTxeWrapperTest, AssigningATextToItselfWritesAndReadsNothing)
{
    CountingWrapper wrapper;
    Insert(wrapper.EngineDocument(), "Kept");
    // Streaming a text into itself would replace the content while it is the source, so neither
    // bracket may run.
    wrapper.Assign(wrapper);

    EXPECT_EQ(wrapper.writes, 0);
    EXPECT_EQ(wrapper.reads, 0);
    EXPECT_EQ(Text(wrapper), "Kept");
}

TEST_F(OBTxeWrapperTest, AssignCopiesTheWholeContentThroughTheStreamBrackets)
{
    CountingWrapper source;
    FillStyled(source);
    CountingWrapper target;
    target.Assign(source);

    EXPECT_EQ(source.writes, 1);
    EXPECT_EQ(target.reads, 1);
    EXPECT_EQ(Text(target), Text(source));
}

TEST_F(OBTxeWrapperTest, BorrowedDocumentIsNeitherReownedNorDisposedAlsoAfterARead)
{
    CountingWrapper source;
    Insert(source.EngineDocument(), "Borrowed");
    {
        OBODataStream output(mMemory);
        output.WriteObject(source);
    }
    // No wrapper creates this document, so the test has to dispose it, after the borrowing wrapper
    // is gone.
    const txeMemory document = txeNewDocument(OBTxeEngineGlobals());
    // Only the address of this variable matters: it is a value no wrapper would store as owner, so
    // a change of the field shows.
    int realOwner = 0;
    txeMemoryUse<txeDocument>(document)->owner = &realOwner;
    {
        CountingWrapper borrowing(document, OBTxeOwnership::Borrowed);
        mMemory.SetPosition(0);
        OBIDataStream input(mMemory);
        input.ReadObject(borrowing);
        EXPECT_EQ(txeMemoryUse<txeDocument>(document)->owner, &realOwner);
    }
    // By now the wrapper's destructor has run too. The document must still be usable, with the 8
    // characters of "Borrowed" read into it.
    EXPECT_EQ(txeMemoryUse<txeDocument>(document)->owner, &realOwner);
    EXPECT_EQ(txeTextSize(document), 8);
    txeDisposeDocument(document);
}

TEST_F(OBTxeWrapperTest, OwnedDocumentNamesItsWrapperAsOwner)
{
    CountingWrapper wrapper;
    // The cast takes the address of the OBTxeWrapper part, the form in which the owner is stored;
    // in a derived class that address may differ from the object's own.
    EXPECT_EQ(txeMemoryUse<txeDocument>(wrapper.EngineDocument())->owner, static_cast<OBTxeWrapper*>(&wrapper));
}

TEST_F(OBTxeWrapperTest, HooksFindAStyledTextOnlyWhereItOwnsTheDocument)
{
    const auto textOf = [](const OBTxeWrapper& wrapper) {
        return OBTxeTextOf(txeMemoryUse<txeDocument>(wrapper.EngineDocument()).get());
    };
    CountingWrapper plain;
    OBTxeText text(nullptr, nullptr);
    EXPECT_EQ(textOf(plain), nullptr);
    EXPECT_EQ(textOf(text), &text);
    // A wrapper made where a text stood, after the text was found, is no text.
    alignas(OBTxeText) alignas(CountingWrapper) std::byte storage[std::max(sizeof(OBTxeText), sizeof(CountingWrapper))];
    // Both objects are built in one buffer, so they get the same address. A lookup that went by
    // remembered addresses alone would take the second object for the destroyed text.
    auto* gone = new (storage) OBTxeText(nullptr, nullptr);
    ASSERT_EQ(textOf(*gone), gone);
    // Objects made by placement new need their destructor called by hand, since the buffer only
    // gives back bytes.
    gone->~OBTxeText();
    auto* successor = new (storage) CountingWrapper;
    // Without equal addresses the next check would prove nothing about a reused place.
    EXPECT_EQ(static_cast<void*>(successor), static_cast<void*>(gone));
    EXPECT_EQ(textOf(*successor), nullptr);
    successor->~CountingWrapper();
}

TEST_F(OBTxeWrapperTest, DamagedEngineDataThrowsTheCorruptedFileErrorAndLeavesTheTextEmpty)
{
    const std::filesystem::path failing = std::filesystem::path(TestPaths::DataFolder()) / "fuzz/EngineFile/fail";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(failing)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        OBMemObject memory;
        memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        memory.SetPosition(0);
        CountingWrapper wrapper;
        // The wrapper starts with text, so a length of 0 afterwards shows that the failed read
        // emptied it.
        Insert(wrapper.EngineDocument(), "Earlier text");
        OBIDataStream input(memory);
        try {
            wrapper.Read(input);
            // This records a failure without leaving the loop, so the remaining files are still
            // tried.
            ADD_FAILURE() << "a damaged document was read";
        } catch (const OBException& error) {
            EXPECT_EQ(error.GetMessage(), "Corrupted file");
        }
        EXPECT_EQ(wrapper.TextLength(), 0);
        ++files;
    }
    // A folder without files would otherwise let the test pass with nothing checked.
    EXPECT_GT(files, 0);
}

TEST_F(OBTxeWrapperTest, CharactersAreSignedBytesAndNothingOutsideTheText)
{
    CountingWrapper wrapper;
    Insert(wrapper.EngineDocument(), std::string("a") + static_cast<char>(200));

    EXPECT_EQ(wrapper.GetCharAt(0), 'a');
    // Byte 200 read as a signed char is 200 - 256 = -56. Offsets 2 and -1 lie just outside the two
    // characters and give 0.
    EXPECT_EQ(wrapper.GetCharAt(1), -56);
    EXPECT_EQ(wrapper.GetCharAt(2), 0);
    EXPECT_EQ(wrapper.GetCharAt(-1), 0);
}

TEST_F(OBTxeWrapperTest, WordDelimitersAreBlanksReturnsAndPunctuationInsideTheText)
{
    CountingWrapper wrapper;
    Insert(wrapper.EngineDocument(), "a b,\rc");
    // The blank is at 1, the comma at 3 and the return at 4. Offsets -1 and 6 lie outside the six
    // characters and count as no delimiter.
    const std::vector<std::pair<std::int32_t, bool>> cases = {{-1, false}, {0, false}, {1, true}, {3, true},
                                                              {4, true},   {5, false}, {6, false}};
    for (const auto& [offset, delimiter] : cases)
        EXPECT_EQ(OBIsWordDelimiterAt(wrapper, offset), delimiter) << offset;
}

TEST_F(OBTxeWrapperTest, PageRangePastTheLastPageRunsFromTheLastLineToTheEnd)
{
    CountingWrapper wrapper;
    Insert(wrapper.EngineDocument(), "First paragraph\rSecond\rThird and last");
    const std::int32_t length = wrapper.TextLength();
    // The end of a range is exclusive, so length - 1 is the last character and its line is the
    // last one.
    const std::int32_t lastLine = wrapper.GetLineRange(length - 1).mStart;

    EXPECT_EQ(wrapper.GetPageRange(0), (OBGenericRange<int>{0, length}));
    EXPECT_EQ(wrapper.GetPageRange(7), (OBGenericRange<int>{lastLine, length}));
    // If everything stood on one line, the last line would start at 0 and both page ranges would
    // be equal, whatever page was asked for.
    EXPECT_GT(lastLine, 0);
}

TEST_F(OBTxeWrapperTest, ASelectionOfSeveralRangesSpansFromTheLowestToTheHighestOffset)
{
    CountingWrapper wrapper;
    Insert(wrapper.EngineDocument(), "INT. HOUSE - DAY");
    // The ranges are given out of order, so taking the first start and the last end would give 5
    // to 3 instead of 1 to 10.
    const txeOffsetPair pairs[] = {{5, 10}, {1, 3}};
    const txeMemory ranges = txeNewMemoryFromBuffer(OBTxeEngineGlobals()->memory, pairs, sizeof(txeOffsetPair), 2);
    txeSetSelectionRanges(wrapper.EngineDocument(), ranges, 0);
    txeDisposeMemory(ranges);

    EXPECT_EQ(wrapper.GetSelectionRange(), (OBGenericRange<int>{1, 10}));
}

TEST(OBTxeConversionsTest, ClickModifiersAddCommandOptionAndClickCount)
{
    struct Case {
        bool command;
        bool option;
        int clicks;
        std::uint32_t bits;
    };
    // The bits add up: 514 is 512 + 2, and 517 is the 5 of Option with three clicks plus 512, so
    // five clicks count no differently from three. A plain single click gives 0.
    for (const Case& c : {Case{true, false, 2, 514}, Case{false, true, 3, 5}, Case{false, false, 1, 0},
                          Case{true, true, 5, 517}}) {
        const OBMouseEvent event(c.command, false, c.option, OBClock::Time{0}, c.clicks, {});
        EXPECT_EQ(OBTxeClickModifiers(event), c.bits) << c.clicks;
    }
}

TEST(OBTxeConversionsTest, ValuesCrossIntoAndOutOfEngineRecords)
{
    const OBGenericRect<int> rect(10, 20, 110, 70);
    // The engine's rectangle lists top, left, bottom, right, while the program's lists left, top,
    // right, bottom. Points swap in the same way, so {3, 4} becomes {4, 3}.
    EXPECT_EQ(OBToTxeRect(rect), (txeRect{20, 10, 70, 110}));
    EXPECT_EQ(OBFromTxeRect(OBToTxeRect(rect)), rect);
    EXPECT_EQ(OBToTxePoint({3, 4}), (txePoint{4, 3}));
    EXPECT_EQ(OBFromTxeColor(OBToTxeColor(OBColor::MidGray())), OBColor::MidGray());
    // A scale holds its numerator in the upper 16 bits and its denominator in the lower: 3 over 2
    // gives 1500 thousandths, and 1 over 4 gives 0.25.
    EXPECT_EQ(OBTxeScaleThousandths((3 << 16) | 2), 1500);
    EXPECT_DOUBLE_EQ(OBTxeScaleRatio((1 << 16) | 4), 0.25);
}

} // namespace
