/*
 * Checks the functions that the text layer hooks into the engine: line heights under a document
 * leading, conversion of files in the Windows character set, replacement of missing fonts and the
 * page background. Most tests let the engine reach the hooks by laying out or reading a document;
 * a few call a hook directly to control its arguments. Files are made by writing one OBTxeWrapper
 * to a string and reading that string into another. Expected line heights come from a plain engine
 * document laid out with the same text.
 */
#include "tests/TxeText/Common/OBTxeTextFixture.h"
#include "tests/TxeText/Common/TestSurfaces.h"

#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "TxeText/Common/text/OBTxeFileHooks.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <cstring>
#include <vector>

namespace {

// The first four of these bytes have their counterparts in kStoredText. The fifth has none and
// turns into the engine's substitute character, which the test appends itself.
constexpr char kWindowsText[] = "\x92\x93\xE9\xAD\x80";
constexpr char kStoredText[] = "\xD5\xD2\x8E\x1F";

class OBTxeHooksTest : public OBTxeTextFixture {
protected:
    // The heights of the laid-out lines of the first block.
    static std::vector<std::int32_t> LineHeights(txeMemory document)
    {
        txeMemoryUse<txeDocument> record(document);
        // The layout has to be brought up to date first, since the heights are read from the line
        // records it leaves behind.
        txeUpdateDocumentHeight(record.get(), txeLayOutLast::Yes);
        txeTextBlock block;
        txeGetRecord(record->blocks, 0, &block);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        std::vector<std::int32_t> heights;
        // The line array has no count to go by here; a record with the end flags closes it and
        // isn't a line.
        for (std::int32_t index = 0; lines[index].flags != kTxeEndRecordFlags; ++index)
            heights.push_back(lines[index].bounds.bottom - lines[index].bounds.top);
        return heights;
    }
    static void SetParagraphLeading(txeMemory document, std::int32_t leading)
    {
        txeParRecord values{};
        // The mask is zero except for the leading, whose bits are all set by -1, so the other
        // paragraph values stay as they are.
        txeParRecord mask{};
        values.leading = leading;
        mask.leading = -1;
        const txeOffsetPair whole{0, txeTextSize(document)};
        txeSetParInfo(document, &whole, &values, &mask, kTxeDrawNone);
    }
    // What the engine lays out without the text's hooks, on a page as wide as a new text's.
    static std::vector<std::int32_t> EngineHeights(const std::string& text, std::int32_t leading)
    {
        const txeMemory plain = txeNewDocument(OBTxeEngineGlobals());
        const txeRect frame{0, 0, 100, 100};
        const txeMemory page = txeNewShape(txeGetMemoryOwner(plain), &frame);
        txeSetAreas(kTxeNoMemory, page, kTxeNoMemory, plain);
        txeDisposeShape(page);
        Insert(plain, text);
        SetParagraphLeading(plain, leading);
        // The heights are copied out before the document they were measured in is disposed of.
        const std::vector<std::int32_t> heights = LineHeights(plain);
        txeDisposeDocument(plain);
        return heights;
    }
    static std::vector<std::int32_t> Shifted(std::vector<std::int32_t> heights, std::int32_t by)
    {
        for (std::int32_t& height : heights)
            height += by;
        return heights;
    }
    // A file written in the Windows character set, in several blocks.
    std::string WindowsFile(std::int32_t repeats)
    {
        OBTxeWrapper source;
        for (std::int32_t block = 0; block < repeats; ++block)
            Insert(source.EngineDocument(), std::string(kWindowsText) + std::string(40, 'x'));
        // This field alone marks the file as Windows text. AnOrdinaryFileIsUntouchedAndNotFlagged
        // writes the same bytes without setting it and gets them back unchanged.
        txeMemoryUse<txeDocument>(source.EngineDocument())->textEncoding = 0x04E4;
        return Written(source);
    }
    static std::string Written(const OBTxeWrapper& wrapper)
    {
        OBMemObject memory;
        OBODataStream output(memory);
        wrapper.Write(output);
        return std::string(reinterpret_cast<const char*>(memory.GetData()), memory.GetSize());
    }
    static void ReadInto(OBTxeWrapper& wrapper, const std::string& bytes)
    {
        OBMemObject memory;
        memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        // Writing left the position at the end, so it goes back to the start before reading.
        memory.SetPosition(0);
        OBIDataStream input(memory);
        wrapper.Read(input);
    }
};

TEST_F(OBTxeHooksTest, LineHeightsFollowTheDocumentLeading)
{
    struct Case {
        OBDocumentLeading leading;
        std::int32_t paragraphLeading;
        // Counted from the heights the engine itself gives for the same paragraph leading. With
        // Tight and a paragraph leading of -3, each line must come out 4 lower than the engine
        // alone makes it with that -3.
        std::int32_t change;
    };
    const std::string text = "Line one\rLine two";
    for (const Case& c : {Case{OBDocumentLeading::Normal, 0, 0}, Case{OBDocumentLeading::Loose, 0, 1},
                          Case{OBDocumentLeading::VeryTight, 0, -2}, Case{OBDocumentLeading::Tight, -3, -4}}) {
        SCOPED_TRACE(static_cast<int>(c.leading));
        OBTxeText styled(nullptr, nullptr);
        styled.SetDocumentLeading(c.leading);
        Insert(styled.EngineDocument(), text);
        SetParagraphLeading(styled.EngineDocument(), c.paragraphLeading);
        EXPECT_EQ(LineHeights(styled.EngineDocument()), Shifted(EngineHeights(text, c.paragraphLeading), c.change));
    }
}

TEST_F(OBTxeHooksTest, AWindowsFileIsConvertedInEveryBlockAndFlagged)
{
    txeGlobals* globals = OBTxeEngineGlobals();
    // Each repeat adds 5 + 40 = 45 characters, so the four repeats make 180, far more than one
    // block of 64 may hold. The conversion must then work across block borders.
    globals->maximumBlockSize = 64;
    const std::string bytes = WindowsFile(4);
    OBTxeWrapper read;
    ReadInto(read, bytes);

    const std::string text = Text(read);
    // Taken from the engine's own table, so the test holds whichever substitute is set there.
    const char substitute = static_cast<char>(globals->specialCharacters[16][0]);
    const std::string expected = std::string(kStoredText) + substitute + std::string(40, 'x');
    // The converted text keeps its length: 4 stored bytes, the substitute and 40 x make 45 again.
    // The loop therefore compares at 0, 45, 90 and 135.
    for (std::size_t at = 0; at < text.size(); at += expected.size())
        EXPECT_EQ(text.substr(at, expected.size()), expected) << at;
    EXPECT_EQ(text.size(), 4 * expected.size());
    // Makes sure that the text really was split; with one block the test would not cover its own
    // name.
    EXPECT_GT(txeGetRecordCount(txeMemoryUse<txeDocument>(read.EngineDocument())->blocks), 1);
    EXPECT_TRUE(read.WasTranslatedOnRead());
}

TEST_F(OBTxeHooksTest, AnOrdinaryFileIsUntouchedAndNotFlagged)
{
    OBTxeWrapper source;
    Insert(source.EngineDocument(), kWindowsText);
    OBTxeWrapper read;
    ReadInto(read, Written(source));

    EXPECT_EQ(Text(read), kWindowsText);
    EXPECT_FALSE(read.WasTranslatedOnRead());
}

class FontMappingTest : public OBTxeHooksTest {
protected:
    void SetUp() override
    {
        OBTxeHooksTest::SetUp();
        mMapping.SetFontTable(&mInstalled);
        // Helvetica is not among the installed fonts below but Palatino is, so the mapping applies
        // and has a usable target.
        mMapping.AddMapping(OBFontMapObject("Helvetica", "Palatino"));
    }

    // Declared before the manager, which holds a pointer to it, and so destroyed after it.
    OBFontTable mInstalled{{"Courier Ombrel", "Palatino"}};
    OBFontMappingMgr mMapping;
};

TEST_F(FontMappingTest, AMissingFontIsReplacedByItsMappingOnReading)
{
    OBTxeWrapper source;
    Insert(source.EngineDocument(), "Mapped");
    // A Pascal string: the first byte, 9, is the length of the name that follows.
    const std::uint8_t helvetica[] = "\x09Helvetica";
    const txeOffsetPair whole{0, 6};
    txeSetFontByName(source.EngineDocument(), helvetica, &whole, kTxeDrawNone);
    OBTxeWrapper read;
    ReadInto(read, Written(source));

    EXPECT_EQ(FontNameAt(read.EngineDocument(), 2), "Palatino");
}

TEST_F(FontMappingTest, AFontIsReplacedOnlyOnce)
{
    OBTxeWrapper wrapper;
    txeFontRecord font{};
    // Ten bytes are the length byte and the nine letters; the rest of the record is already zero.
    std::memcpy(font.fontName, "\x09Helvetica", 10);
    txeMemoryUse<txeDocument> document(wrapper.EngineDocument());
    OBSubstituteMissingFont(document.get(), &font);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(font.fontName + 1), font.fontName[0]), "Palatino");
    // This flag marks the record as dealt with. The name is put back below but the flag stays, so
    // the second call must leave Helvetica alone.
    EXPECT_TRUE(font.fontFlags & 0x20);

    std::memcpy(font.fontName, "\x09Helvetica", 10);
    OBSubstituteMissingFont(document.get(), &font);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(font.fontName + 1), font.fontName[0]), "Helvetica");
}

// The engine also hands the record key's handler items read from a file; their bytes are no font record.
TEST_F(FontMappingTest, OnlyTheDocumentsOwnFontRecordsAreReplaced)
{
    OBTxeWrapper wrapper;
    // This record lives on the stack, not in the document's font array. The hook still returns 1
    // but must not touch the name.
    txeFontRecord outside{};
    std::memcpy(outside.fontName, "\x09Helvetica", 10);
    std::int32_t phase = 2;
    txeMemoryUse<txeDocument> document(wrapper.EngineDocument());
    EXPECT_EQ(OBTxeFontHook(document.get(), 24, &outside, &phase, sizeof outside, nullptr), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(outside.fontName + 1), outside.fontName[0]), "Helvetica");
}

TEST_F(OBTxeHooksTest, APrintingDocumentGetsNoPageBackground)
{
    OBTxeText text(nullptr, nullptr);
    NoWindow window;
    text.SetPaintSurface(OBPaintSurface(std::make_unique<TestSurface>(&window)));
    // The visible area is set wide so that the page lies in view and there is a background to
    // paint.
    const txeRect wide{0, 0, 300, 300};
    const txeMemory visible = txeNewShape(txeGetMemoryOwner(text.EngineDocument()), &wide);
    txeSetAreas(visible, kTxeNoMemory, kTxeNoMemory, text.EngineDocument());
    txeDisposeShape(visible);
    txeMemoryUse<txeDocument> document(text.EngineDocument());
    const txePoint origin{};
    OBTxeTextPageHook(document.get(), document->pageArea, 1, 0, &origin, kTxeDrawDefault, -1);
    EXPECT_FALSE(mGraphics.filled.empty());

    // Emptied so that the second check sees nothing but what the printing call fills.
    mGraphics.filled.clear();
    document->attributes |= kTxePrinting;
    OBTxeTextPageHook(document.get(), document->pageArea, 1, 0, &origin, kTxeDrawDefault, -1);
    EXPECT_TRUE(mGraphics.filled.empty());
}

} // namespace
