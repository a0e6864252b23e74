/*
 * Pins the binary form of a script document by saving to memory, cutting the bytes into records
 * and comparing them with literal values, and by reading the bytes back into a second document.
 * Save and Load go through the document's own Write and Read, while Records, Word and PutWord take
 * the bytes apart independently of it. Refusal tests alter or shorten a saved file and check both
 * the quick IsReadableFile test and the full read. The last test compares files on disk with the
 * same in-memory bytes.
 */
#include "Common/OBOmbrel5_7TemplateFormat.h"
#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Core/Common/OBException.h"
#include "Core/Common/OBFile.h"
#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/Streams/OBIDataStream.h"
#include "Core/Common/Streams/OBMemObject.h"
#include "Core/Common/Streams/OBODataStream.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes two digits per byte; a single digit left at the end is ignored.
Bytes Hex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(index, 2), nullptr, 16)));
    return bytes;
}

// Reads four bytes, most significant first: 00 00 01 F4 gives 500. The at calls throw when a file
// is too short, so a test fails instead of reading past the end.
std::uint32_t Word(const Bytes& bytes, std::size_t offset)
{
    return std::uint32_t{bytes.at(offset)} << 24 | std::uint32_t{bytes.at(offset + 1)} << 16 |
           std::uint32_t{bytes.at(offset + 2)} << 8 | bytes.at(offset + 3);
}

// Overwrites four bytes in place in the order Word reads them; the length of the file does not
// change.
void PutWord(Bytes& bytes, std::size_t offset, std::uint32_t word)
{
    for (int index = 0; index < 4; ++index)
        bytes.at(offset + index) = static_cast<std::uint8_t>(word >> (24 - 8 * index));
}

// The bodies of the records after the stream header; each record must carry neither link nor identifier.
std::vector<Bytes> Records(const Bytes& file)
{
    std::vector<Bytes> bodies;
    // Records begin behind an 8-byte stream header. Each has 12 bytes of its own header, namely
    // link, identifier and body length, so a record with a 4-byte body moves the offset on by 16.
    for (std::size_t offset = 8; offset < file.size();) {
        EXPECT_EQ(Word(file, offset), 0xFFFFFFFFu) << "link of record " << bodies.size();
        EXPECT_EQ(Word(file, offset + 4), 0xFFFFFFFFu) << "identifier of record " << bodies.size();
        const std::uint32_t length = Word(file, offset + 8);
        offset += 12;
        bodies.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(offset),
                            file.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    }
    return bodies;
}

// Where the header record's kind, newest and oldest reader versions lie in a written file.
constexpr std::size_t kKindOffset = 20 + 16 + 10 + 2;
// The kind lies at 48: 20 bytes of stream and record header, a 4-byte length with 12 characters,
// another with 6 characters, and a 2-byte flag. The two versions follow as 4-byte words at 52 and
// 56.
constexpr std::size_t kNewestOffset = kKindOffset + 4;
constexpr std::size_t kOldestOffset = kKindOffset + 8;

// A platform half that counts the window states it is asked to apply.
class WindowPlatform : public FakePlatformDocument {
public:
    void SetWindowState(const OBWindowState&) override { ++mWindowStatesApplied; }
    int mWindowStatesApplied = 0;
};

// Saves, loads and probes documents through memory. The document to be saved comes from the base
// fixture, the one that reads is made in each test.
class OBSPDocumentStreamTest : public SPDocumentFixture {
protected:
    static Bytes Save(OBSPDocument& document)
    {
        OBMemObject memory;
        OBODataStream stream(memory);
        document.Write(stream);
        return Bytes(memory.GetData(), memory.GetData() + memory.GetSize());
    }
    static OBMemObject Memory(const Bytes& bytes)
    {
        OBMemObject memory;
        memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        return memory;
    }
    static void Load(OBSPDocument& document, const Bytes& bytes)
    {
        OBMemObject memory = Memory(bytes);
        OBIDataStream stream(memory);
        document.Read(stream);
    }
    // Asks the static check alone; no document is built or changed.
    static bool IsReadable(const Bytes& bytes)
    {
        OBMemObject memory = Memory(bytes);
        OBIDataStream stream(memory);
        return OBSPDocument::IsReadableFile(stream);
    }
    static Bytes ReadFile(const std::string& path)
    {
        const std::string bytes = TemporaryFolder::Read(path);
        return Bytes(bytes.begin(), bytes.end());
    }

    // The message of the exception that reading the bytes throws; empty when they are read.
    std::string Refusal(const Bytes& bytes)
    {
        // A fresh document for each attempt, so nothing from an earlier failed read remains.
        // Exceptions of other types pass through and fail the test.
        OBSPDocument read(&mReadPlatform);
        try {
            Load(read, bytes);
        } catch (const OBException& error) {
            return error.GetMessage();
        }
        return {};
    }

    // A member, so it outlives the documents that the tests create with a pointer to it.
    WindowPlatform mReadPlatform;
};

TEST_F(OBSPDocumentStreamTest, ANewScriptWritesItsSevenRecordsInOrder)
{
    const Bytes file = Save(*mDocument);
    // The first-record word leads to the identified records inside the screenplay text.
    EXPECT_EQ(Word(file, 0), 0x0B0B0B0Bu);
    const std::vector<Bytes> records = Records(file);
    // Stops the test here on a wrong count, as the lines below index up to record 6.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0], Hex("0000000C4F6D6272656C2C20496E632E"
                              "000000064F6D6272656C"
                              "0000"
                              "00000001000001F4000001F4"));
    EXPECT_EQ(records[4], Hex("0000")) << "security: not locked";
    EXPECT_TRUE(records[5].empty()) << "page format";
    EXPECT_EQ(records[6], Hex("53706C7400000001"
                              "0000"
                              "0010"
                              "00010000"
                              "0000000000000000"))
        << "split state: one script panel in page view, the first active";
}

TEST_F(OBSPDocumentStreamTest, ALockedScriptStartsWithTheLockedMagicAndReopensLocked)
{
    // The lock shows in two places of the file, the first word and record 4, and must come back in
    // three: the document, its screenplay text and its title page.
    mDocument->SetFlagOnTexts(true);
    const Bytes file = Save(*mDocument);
    EXPECT_EQ(Word(file, 0), 0x0B999999u);
    EXPECT_EQ(Records(file)[4], Hex("0001"));

    OBSPDocument read(&mReadPlatform);
    Load(read, file);
    EXPECT_TRUE(read.IsLocked());
    EXPECT_TRUE(read.GetSPText()->IsLocked());
    EXPECT_TRUE(read.GetTitlePage().IsLocked());
}

TEST_F(OBSPDocumentStreamTest, AReadScriptSavesItsOwnRecordsAsItReadThem)
{
    mDocument->GetSPText()->InsertString("INT. KITCHEN - NIGHT", OBRangeSpec(0));
    // Sets the header flag, so that record 0 is compared with a value other than the one a new
    // script has.
    mDocument->SetStationery(true);
    const Bytes first = Save(*mDocument);

    OBSPDocument read(&mReadPlatform);
    Load(read, first);
    EXPECT_TRUE(read.IsStationery());
    EXPECT_EQ(read.GetSPText()->GetText(OBDocumentRangeSpec(), false, false), "INT. KITCHEN - NIGHT");
    const std::vector<Bytes> before = Records(first);
    const std::vector<Bytes> after = Records(Save(read));
    // The counts must agree before the same index is used in both lists.
    ASSERT_EQ(after.size(), before.size());
    // Records 1 and 2 are not compared byte for byte; the script's text is compared as a string
    // above.
    for (const std::size_t record : {0u, 3u, 4u, 5u, 6u})
        EXPECT_EQ(after[record], before[record]) << record;
}

TEST_F(OBSPDocumentStreamTest, TheStoredWindowIsAppliedUnlessTheHeaderFlagIsSet)
{
    // The flag is off in the first round, where the window state is applied once, and on in the
    // second, where it is not applied at all.
    for (const bool keepWindow : {false, true}) {
        mDocument->SetStationery(keepWindow);
        // A new platform for each round, so that its count starts at 0.
        WindowPlatform platform;
        OBSPDocument read(&platform);
        Load(read, Save(*mDocument));
        EXPECT_EQ(platform.mWindowStatesApplied, keepWindow ? 0 : 1) << keepWindow;
    }
}

TEST_F(OBSPDocumentStreamTest, OnlyAScriptHeaderWhoseVersionsIncludeOursIsReadable)
{
    const Bytes file = Save(*mDocument);
    EXPECT_TRUE(IsReadable(file));
    // Each entry breaks one condition. A new script stores kind 1 and 500 for both versions; a
    // newest version of 499 ends below that, and an oldest of 501 begins above it.
    const struct {
        std::size_t offset;
        std::uint32_t value;
    } changes[] = {{kKindOffset, 2}, {kNewestOffset, 499}, {kOldestOffset, 501}};
    for (const auto& change : changes) {
        // Starts from the intact file each time, so that a refusal can be put down to the one
        // changed word.
        Bytes changed = file;
        PutWord(changed, change.offset, change.value);
        EXPECT_FALSE(IsReadable(changed)) << change.offset;
        OBSPDocument read(&mReadPlatform);
        // The full read must refuse what the quick check refuses, and with this exact kind of
        // exception.
        EXPECT_THROW(Load(read, changed), OBNotAOmbrelFileException) << change.offset;
    }
}

TEST_F(OBSPDocumentStreamTest, AFileBehindA128BytePrefixReadsLikeTheFileWithoutIt)
{
    mDocument->GetSPText()->InsertString("FADE IN:", OBRangeSpec(0));
    const Bytes file = Save(*mDocument);
    // The parentheses matter: they make 128 bytes of value 0x2A, where braces would make a list of
    // two bytes.
    Bytes prefixed(128, 0x2A);
    prefixed.insert(prefixed.end(), file.begin(), file.end());
    EXPECT_TRUE(IsReadable(prefixed));

    OBSPDocument read(&mReadPlatform);
    Load(read, prefixed);
    EXPECT_EQ(read.GetSPText()->GetText(OBDocumentRangeSpec(), false, false), "FADE IN:");
    // Records expects the first record at offset 8, so this comparison also shows that the prefix
    // is not written back when the script is saved.
    EXPECT_EQ(Records(Save(read))[0], Records(file)[0]);
}

TEST_F(OBSPDocumentStreamTest, AFileOfNeitherGenerationOrCutShortIsRefusedWithItsMessage)
{
    const Bytes other = Hex("7B5C727466317D0A00000000000000000000000000000000");
    EXPECT_FALSE(IsReadable(other));
    // Refusal pins the words of the message; the EXPECT_THROW below pins the type, which Refusal
    // does not tell apart from other exceptions of the same base.
    EXPECT_EQ(Refusal(other), "File header indicates that this is not a Ombrel file.");
    OBSPDocument read(&mReadPlatform);
    EXPECT_THROW(Load(read, other), OBNotAOmbrelFileException);

    Bytes file = Save(*mDocument);
    // Half of a genuine file still begins with the right first word, so it is reported as
    // corrupted and not as a foreign file.
    file.resize(file.size() / 2);
    EXPECT_EQ(Refusal(file), "Corrupted file");
}

TEST_F(OBSPDocumentStreamTest, ATemplateIsByteForByteTheBinaryDocumentAndLeavesTheDocumentAsItWas)
{
    TemporaryFolder folder;
    mDocument->GetSPText()->InsertString("EXT. ROOF - DAY", OBRangeSpec(0));
    const std::string document = folder.Path() + "Pilot.obr";
    const std::string stationery = folder.Path() + "Pilot.obt";
    mDocument->SaveToFile(OBFile{OBFileSpec(document)});
    OBOmbrel5_7TemplateFormat().Save(mDocument.get(), OBFileSpec(stationery), 0);

    EXPECT_EQ(ReadFile(stationery), ReadFile(document));
    // The document is saved to memory again after the template was written, so equality also shows
    // that writing the template did not change what the document stores.
    EXPECT_EQ(ReadFile(document), Save(*mDocument));
    // Neither the document nor, by the byte comparison above, the template file carries the
    // stationery flag; the extension is what sets the template apart.
    EXPECT_FALSE(mDocument->IsStationery());
    EXPECT_EQ(OBOmbrel5_7TemplateFormat().GetExtension(), "obt");
}

} // namespace
