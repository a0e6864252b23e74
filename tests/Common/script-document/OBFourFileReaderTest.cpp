#include "Common/elements/OBElementList.h"
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/file-formats/older-binary/O4LockedDataObject.h"
#include "Common/file-formats/older-binary/O4MacroName.h"
#include "Common/file-formats/older-binary/O4NameObject.h"
#include "Common/file-formats/older-binary/O4PageLayout.h"
#include "Common/file-formats/older-binary/O4ParDataObject.h"
#include "Common/file-formats/older-binary/O4TitlePageObject.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBFourFileReader.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/OBTxeEngine.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/support/O4TestFile.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int16_t kParagraphs = 1797;
constexpr std::int16_t kElements = 1798;
constexpr std::int16_t kCharacters = 1799;
constexpr std::int16_t kMacros = 1800;
constexpr std::int16_t kTitlePage = 1803;
constexpr std::int16_t kPageLayout = 1804;
constexpr std::int16_t kLockedPages = 1807;
constexpr std::int16_t kIgnored = 1810;

template <class Record, class Fill> std::unique_ptr<O4PackObject> Made(Fill fill)
{
    auto record = std::make_unique<Record>();
    fill(*record);
    return record;
}

O4PackObjectArray Names(const std::vector<std::string>& names)
{
    O4PackObjectArray records;
    for (const std::string& name : names)
        records.Append(Made<O4NameObject>([&](O4NameObject& record) { record.SetName(name); }));
    return records;
}

O4PackObjectArray Macros(std::size_t count)
{
    O4PackObjectArray records;
    for (std::size_t index = 0; index < count; ++index)
        records.Append(Made<O4MacroName>([&](O4MacroName& record) {
            record.SetName("M" + std::to_string(index));
            record.strings = {"text", "Slug line", "Paren", "alias", "0001", "Action", "unused"};
        }));
    return records;
}

class OBFourFileReaderTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        mDocument->GetSPText()->InsertString("INT. KITCHEN - NIGHT\rBOB\rHello.", OBRangeSpec(0));
    }

    // The elements of the script being written, as the older generation stored them: scene headings and
    // parentheticals under their older names, every left indent 7 points further in.
    O4PackObjectArray OldElements(const std::function<void(std::size_t, O4Element&)>& change = {})
    {
        return O4TestFile::Elements(mDocument->GetSPText()->Elements().GetElements(),
                                    [&](std::size_t index, O4Element& record) {
                                        if (record.GetName() == "Scene Heading")
                                            record.SetName("Slug line");
                                        if (record.returnName == "Parenthetical")
                                            record.returnName = "Paren";
                                        record.values[O4Element::kLeftIndent] += 7;
                                        if (change)
                                            change(index, record);
                                    });
    }

    O4TestFile File() { return O4TestFile(*mDocument->GetSPText()); }

    static void Load(OBSPDocument& document, const Bytes& bytes)
    {
        OBMemObject memory;
        memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        memory.SetPosition(0);
        OBIDataStream stream(memory);
        document.Read(stream);
    }

    // The document read from the bytes; null, with the refusal's message kept, when they are refused.
    std::unique_ptr<OBSPDocument> Read(const Bytes& bytes)
    {
        auto document = std::make_unique<OBSPDocument>(&mReadPlatform);
        try {
            Load(*document, bytes);
        } catch (const OBException& error) {
            mRefusal = error.GetMessage();
            return nullptr;
        }
        return document;
    }

    std::unique_ptr<OBSPDocument> ReadWith(std::int16_t key, const O4PackObjectArray& records)
    {
        O4TestFile file = File();
        file.Add(key, records);
        return Read(file.File());
    }

    static std::string Text(OBSPDocument& document)
    {
        return document.GetSPText()->GetText(OBDocumentRangeSpec(), false, false);
    }

    static bool HandlerInstalled(std::int16_t key)
    {
        std::int32_t index = 0;
        txeGlobals* globals = OBTxeEngineGlobals();
        if (!txeFindFileHandler(globals->handlerList, key, &index))
            return false;
        txeUnuseMemory(globals->handlerList);
        return true;
    }

    FakePlatformDocument mReadPlatform;
    std::string mRefusal;
};

TEST_F(OBFourFileReaderTest, OnlyATwentyByteHeaderBeforeAnEngineFileIsTheOlderGeneration)
{
    const Bytes good = File().File();
    Bytes noEngine(good.begin(), good.begin() + 20);
    noEngine.resize(200, 'x');
    const struct {
        const char* name;
        Bytes bytes;
        bool older;
    } cases[] = {
        {"header of 20", good, true},
        {"header of 19", [&] { Bytes b = good; b[3] = 19; return b; }(), false},
        {"header of 21", [&] { Bytes b = good; b[3] = 21; return b; }(), false},
        {"no engine file behind", noEngine, false},
        {"shorter than a header", Bytes(good.begin(), good.begin() + 12), false},
    };
    for (const auto& row : cases) {
        OBMemObject memory;
        memory.Write(row.bytes.data(), static_cast<std::int32_t>(row.bytes.size()));
        memory.SetPosition(0);
        OBIDataStream stream(memory);
        const std::int32_t rewound = stream.GetPosition();
        EXPECT_EQ(OBSPDocument::IsReadableFile(stream), row.older) << row.name;
        EXPECT_EQ(stream.GetPosition(), rewound) << row.name << ": the stream is rewound";
        if (!row.older) {
            EXPECT_EQ(Read(row.bytes), nullptr) << row.name;
            EXPECT_EQ(mRefusal, "File header indicates that this is not a Ombrel file.") << row.name;
        }
    }
}

TEST_F(OBFourFileReaderTest, TheTextAndItsElementsComeThroughUnderTheirNewNames)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements([](std::size_t index, O4Element& record) {
        if (index == 1)
            record.values[O4Element::kPaginateAs] = 2;
    }));
    file.Add(kIgnored, Names({"anything"}));
    const auto read = Read(file.File());
    ASSERT_NE(read, nullptr) << mRefusal;
    EXPECT_EQ(Text(*read), "INT. KITCHEN - NIGHT\rBOB\rHello.");
    OBElementList& elements = read->GetSPText()->Elements();
    const OBElement* heading = elements.FindByName("Scene Heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(elements.FindByName("Slug line"), nullptr);
    const std::vector<OBElement>& all = elements.GetElements();
    const std::vector<OBElement>& source = mDocument->GetSPText()->Elements().GetElements();
    for (std::size_t index = 0; index < source.size(); ++index) {
        EXPECT_EQ(all[index].GetReturnKey(), source[index].GetReturnKey()) << index;
        EXPECT_EQ(all[index].GetParagraphSpec().GetLeftIndent(), source[index].GetParagraphSpec().GetLeftIndent() + 7);
    }
    EXPECT_EQ(all[0].GetPaginateAsTypeCode(), OBElement::GetTypeCode(&all[0])) << "index 0 names nothing";
    EXPECT_EQ(all[1].GetPaginateAsTypeCode(), OBElement::GetTypeCode(&all[2])) << "index 2 names record 2";
    // Every paragraph takes its converted element's formats.
    const OBElement first = read->GetSPText()->ElementAt(OBRangeSpec(0));
    EXPECT_EQ(first.GetName(), "Scene Heading");
    EXPECT_EQ(first.GetParagraphSpec().GetLeftIndent(), heading->GetParagraphSpec().GetLeftIndent());
}

// Files written under the other character set marked function keys and need their names translated.
TEST_F(OBFourFileReaderTest, TheFileEncodingDecidesFunctionKeysAndTheTranslationOfMacroNames)
{
    const struct {
        std::uint32_t encoding;
        std::string shortcut;
        std::string macroName;
    } cases[] = {{0x10000001, std::string("F") + '\x04', "Caf\xE9"}, {0x100, "F5", "Caf\x8E"}};
    // Names are translated only when the text's characters were.
    mDocument->GetSPText()->InsertString("Caf\xE9 ", OBRangeSpec(0));
    for (const auto& row : cases) {
        txeMemoryUse<txeDocument>(mDocument->GetSPText()->EngineDocument())->textEncoding = row.encoding;
        O4TestFile file = File();
        file.Add(kElements, OldElements([](std::size_t index, O4Element& record) {
            if (index == 2)
                record.values[O4Element::kShortcut] = static_cast<std::int16_t>('F' << 8 | 4);
        }));
        O4PackObjectArray named;
        named.Append(Made<O4MacroName>([](O4MacroName& record) { record.SetName("Caf\xE9"); }));
        file.Add(kMacros, named);
        const auto read = Read(file.File());
        ASSERT_NE(read, nullptr) << mRefusal;
        EXPECT_EQ(read->GetSPText()->Elements().GetElements()[2].GetShortcut(), row.shortcut) << row.encoding;
        ASSERT_EQ(read->GetSPText()->Data().Data().mMacros.size(), 1u);
        EXPECT_EQ(read->GetSPText()->Data().Data().mMacros[0].GetName(), row.macroName) << row.encoding;
        EXPECT_EQ(Text(*read).substr(0, 4), row.macroName) << row.encoding;
    }
}

TEST_F(OBFourFileReaderTest, APaginateAsIndexOutsideTheArrayIsDamage)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements([](std::size_t index, O4Element& record) {
        if (index == 0)
            record.values[O4Element::kPaginateAs] = 99;
    }));
    EXPECT_EQ(Read(file.File()), nullptr);
    EXPECT_EQ(mRefusal, "Corrupted file");
}

TEST_F(OBFourFileReaderTest, ExactlyTwentyMacrosTakeTheKeysOfTheFixedTable)
{
    for (const std::size_t count : {19u, 20u, 21u}) {
        const auto read = ReadWith(kMacros, Macros(count));
        ASSERT_NE(read, nullptr) << mRefusal;
        const std::vector<OBMacroObject>& macros = read->GetSPText()->Data().Data().mMacros;
        ASSERT_EQ(macros.size(), count);
        EXPECT_EQ(macros[0].GetThirdString(), "Scene Heading");
        EXPECT_EQ(macros[0].GetFourthString(), "Parenthetical");
        EXPECT_EQ(macros[0].GetAliasText(), "alias");
        EXPECT_EQ(macros[0].GetActivateIn(), "Action");
        if (count != 20) {
            EXPECT_EQ(macros[9].GetKey(), "0001") << count;
            continue;
        }
        const std::vector<std::string> expected{"0111", "0112", "0113", "0114", "0115", "0116", "0117",
                                                "0118", "0119", "0110", "1111", "1112", "1113", "1114",
                                                "1115", "1116", "1117", "1118", "1119", "1110"};
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_EQ(macros[index].GetKey(), expected[index]) << index;
    }
}

TEST_F(OBFourFileReaderTest, TheLastThreeTitlePageRecordsFillTheTitleAuthorAndContact)
{
    const auto titles = [](std::vector<std::string> texts) {
        O4PackObjectArray records;
        for (const std::string& text : texts)
            records.Append(Made<O4TitlePageObject>([&](O4TitlePageObject& record) { record.text = text; }));
        return records;
    };
    const auto two = ReadWith(kTitlePage, titles({"CONTACT", "AUTHOR"}));
    ASSERT_NE(two, nullptr) << mRefusal;
    const std::string untouched = two->GetTitlePage().GetText(OBDocumentRangeSpec(), false, false);
    EXPECT_EQ(untouched.find("AUTHOR"), std::string::npos);

    const auto four = ReadWith(kTitlePage, titles({"IGNORED", "CONTACT", "AUTHOR", "TITLE"}));
    ASSERT_NE(four, nullptr) << mRefusal;
    const std::string page = four->GetTitlePage().GetText(OBDocumentRangeSpec(), false, false);
    EXPECT_LT(page.find("TITLE"), page.find("AUTHOR"));
    EXPECT_LT(page.find("AUTHOR"), page.find("CONTACT"));
    EXPECT_EQ(page.find("IGNORED"), std::string::npos);
}

TEST_F(OBFourFileReaderTest, HeaderAndFooterMarginsBothZeroRead36)
{
    const struct {
        std::int16_t header, footer, expectedHeader, expectedFooter;
    } cases[] = {{0, 0, 36, 36}, {0, 10, 0, 10}, {20, 0, 20, 0}};
    for (const auto& row : cases) {
        O4PageLayout layout;
        layout.SetL(8, 72);
        layout.SetL(9, 60);
        layout.SetL(10, row.header);
        layout.SetL(11, row.footer);
        O4TestFile file = File();
        file.Add(kPageLayout, layout);
        const auto read = Read(file.File());
        ASSERT_NE(read, nullptr) << mRefusal;
        const OBMultiPageData& page = read->GetSPText()->PageData();
        EXPECT_EQ(page.mHeaderMargin, row.expectedHeader) << row.header << "/" << row.footer;
        EXPECT_EQ(page.mFooterMargin, row.expectedFooter) << row.header << "/" << row.footer;
        EXPECT_EQ(page.mTopMargin, 72);
        EXPECT_EQ(page.mBottomMargin, 60);
    }
}

TEST_F(OBFourFileReaderTest, LockedPagesWithoutSecondValuesAreNumberedInOrder)
{
    const auto locked = [](std::vector<std::pair<std::int32_t, std::int16_t>> pages) {
        O4PackObjectArray records;
        for (const auto& [start, second] : pages)
            records.Append(Made<O4LockedDataObject>([&](O4LockedDataObject& record) {
                record.pageStart = start;
                record.a = second;
            }));
        return records;
    };
    const auto numbered = ReadWith(kLockedPages, locked({{0, 0}, {10, 0}, {25, 0}}));
    ASSERT_NE(numbered, nullptr) << mRefusal;
    const std::vector<OBPageRun>& runs = numbered->GetSPText()->Data().Data().mLockedPageMgr.GetRuns();
    ASSERT_EQ(runs.size(), 3u) << "the end run is the manager's own";
    for (std::size_t index = 0; index < runs.size(); ++index) {
        EXPECT_EQ(runs[index].GetLevelIndex(), static_cast<std::int32_t>(index));
        EXPECT_EQ(runs[index].GetLockLevel(), 0);
    }
    EXPECT_EQ(runs[2].GetPosition(), 25);

    const auto kept = ReadWith(kLockedPages, locked({{0, 0}, {10, 4}}));
    ASSERT_NE(kept, nullptr) << mRefusal;
    const std::vector<OBPageRun>& asRead = kept->GetSPText()->Data().Data().mLockedPageMgr.GetRuns();
    ASSERT_EQ(asRead.size(), 2u);
    EXPECT_EQ(asRead[1].GetLevelIndex(), 4);
}

TEST_F(OBFourFileReaderTest, ParagraphStringsAreCutTo32AndEmptyArraysEmptyTheirLists)
{
    O4TestFile file = File();
    O4PackObjectArray runs;
    runs.Append(Made<O4ParDataObject>([](O4ParDataObject& record) {
        record.start = 0;
        record.end = 21;
        record.first = std::string(40, '7');
        record.second = "LABEL";
    }));
    file.Add(kParagraphs, runs);
    file.Add(kMacros, O4PackObjectArray());
    file.Add(kCharacters, Names({"BOB", "ALICE"}));
    const auto read = Read(file.File());
    ASSERT_NE(read, nullptr) << mRefusal;
    OBSPTextData::Stored& stored = read->GetSPText()->Data().Data();
    ASSERT_FALSE(stored.mParagraphDataMgr.GetRuns().empty());
    EXPECT_EQ(stored.mParagraphDataMgr.GetRuns()[0].GetNumber(), std::string(32, '7'));
    EXPECT_EQ(stored.mParagraphDataMgr.GetRuns()[0].GetLabel(), "LABEL");
    EXPECT_TRUE(stored.mMacros.empty());
    ASSERT_EQ(stored.mSmartTypeCharacters.size(), 2u);
    EXPECT_EQ(stored.mSmartTypeCharacters[1].GetName(), "ALICE");
}

TEST_F(OBFourFileReaderTest, ADamagedFileIsRefusedWholeAndLeavesTheEngineAsItWas)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements());
    file.Add(kMacros, Macros(3));
    file.Add(kCharacters, Names({"BOB"}));
    const Bytes good = file.File();
    const std::vector<std::size_t> items = file.ItemOffsets();
    ASSERT_EQ(items.size(), 3u);
    const auto cut = [&](std::size_t at) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(at)); };
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes.at(at) = value;
        return bytes;
    };
    // An item's data opens with its count: a short number's code, then its two bytes.
    const std::size_t macroCount = items[1] + kTxeItemHeaderBytes + 1;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"cut at an item", cut(items[1])},
        {"cut inside an item's header", cut(items[1] + 7)},
        {"cut inside an item's data", cut(items[1] + kTxeItemHeaderBytes + 9)},
        {"cut before the closing item", cut(good.size() - kTxeItemHeaderBytes)},
        {"count raised", changed(macroCount + 1, 0x70)},
        {"count below zero", changed(macroCount, 0xFF)},
    };
    for (const auto& row : cases) {
        mRefusal.clear();
        EXPECT_EQ(Read(row.bytes), nullptr) << row.name;
        EXPECT_EQ(mRefusal, "Corrupted file") << row.name;
        EXPECT_FALSE(HandlerInstalled(kElements)) << row.name;
    }
    ASSERT_NE(Read(good), nullptr) << mRefusal;
    EXPECT_FALSE(HandlerInstalled(kElements));
}

TEST_F(OBFourFileReaderTest, AReadScriptSavesAndReopensAsItWasRead)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements());
    file.Add(kMacros, Macros(20));
    file.Add(kCharacters, Names({"BOB"}));
    const auto read = Read(file.File());
    ASSERT_NE(read, nullptr) << mRefusal;
    EXPECT_FALSE(read->GetSPText()->IsDrawingSuppressed());
    OBMemObject saved;
    OBODataStream stream(saved);
    read->Write(stream);
    const auto reopened = Read(Bytes(saved.GetData(), saved.GetData() + saved.GetSize()));
    ASSERT_NE(reopened, nullptr) << mRefusal;
    EXPECT_EQ(Text(*reopened), Text(*read));
    EXPECT_EQ(reopened->GetSPText()->Elements().GetElements(), read->GetSPText()->Elements().GetElements());
    const auto& macros = reopened->GetSPText()->Data().Data().mMacros;
    ASSERT_EQ(macros.size(), 20u);
    EXPECT_EQ(macros[19].GetKey(), "1110");
}

// The writer's fixtures are kept as files, so that a change to the writer or to the records shows; the accepted ones
// and a damaged one also seed the fuzzer. OMBREL_WRITE_OLDER_FIXTURES=1 writes them anew.
TEST_F(OBFourFileReaderTest, TheKeptFixturesAreWhatTheWriterWritesAndRead)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements());
    file.Add(kMacros, Macros(20));
    file.Add(kCharacters, Names({"BOB", "ALICE"}));
    O4PageLayout layout;
    file.Add(kPageLayout, layout);
    const Bytes full = file.File();
    const Bytes damaged(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(file.ItemOffsets()[1] + 30));
    const std::filesystem::path data(OMBREL_TEST_DATA_DIR);
    const struct {
        std::filesystem::path path;
        const Bytes& bytes;
    } kept[] = {
        {data / "older-binary" / "Script.obr", full},
        {data / "fuzz" / "OlderBinary" / "pass" / "script", full},
        {data / "fuzz" / "OlderBinary" / "fail" / "cut-inside-macros", damaged},
    };
    for (const auto& fixture : kept) {
        if (std::getenv("OMBREL_WRITE_OLDER_FIXTURES")) {
            std::filesystem::create_directories(fixture.path.parent_path());
            std::ofstream(fixture.path, std::ios::binary)
                .write(reinterpret_cast<const char*>(fixture.bytes.data()),
                       static_cast<std::streamsize>(fixture.bytes.size()));
        }
        std::ifstream in(fixture.path, std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), fixture.bytes)
            << fixture.path;
    }
    EXPECT_NE(Read(full), nullptr) << mRefusal;
    EXPECT_EQ(Read(damaged), nullptr);
}

} // namespace
