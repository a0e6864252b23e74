/*
 * Writes scripts to bytes in memory or to files, reads them back, and checks both the layout of
 * the bytes and the state of the document read. The helpers at the top take a file apart into
 * records and change single words in it; the fixture's Save and Load carry a document to bytes and
 * back. From there the tests follow locking, stationery, window and split states, progress
 * reports, prefixed, foreign and shortened files, templates, and repeated saving. Documents read
 * in a test mostly share the fixture's second platform, apart from the one behind the fixture's
 * own script.
 */
#include "Common/rich-text/OBRTText.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/file-formats/OBOmbrel5_7TemplateFormat.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Common/split-view/OBSplitViewHost.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/streams/OBStreamProgress.h"
#include "tests/support/TestPaths.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes two digits at a time, so "0001" gives the bytes 0 and 1. An odd digit at the end is
// dropped.
Bytes Hex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(index, 2), nullptr, 16)));
    return bytes;
}

// Reads four bytes with the highest first: 00 00 01 F4 gives 500. An offset too near the end
// throws from at() instead of reading past the bytes.
std::uint32_t Word(const Bytes& bytes, std::size_t offset)
{
    return std::uint32_t{bytes.at(offset)} << 24 | std::uint32_t{bytes.at(offset + 1)} << 16 |
           std::uint32_t{bytes.at(offset + 2)} << 8 | bytes.at(offset + 3);
}

// The reverse of Word: the shifts run 24, 16, 8, 0, so 499 is stored as 00 00 01 F3. It overwrites
// in place and never lengthens the file.
void PutWord(Bytes& bytes, std::size_t offset, std::uint32_t word)
{
    for (int index = 0; index < 4; ++index)
        bytes.at(offset + index) = static_cast<std::uint8_t>(word >> (24 - 8 * index));
}

// The bodies of the records after the stream header; each record must carry neither link nor identifier.
std::vector<Bytes> Records(const Bytes& file)
{
    std::vector<Bytes> bodies;
    // Starts behind the 8-byte stream header. Each record has three words, link, identifier and
    // body length, and then its body, so a body of two bytes moves the offset on by 12 + 2 = 14.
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
// The first record's body starts at 20, after the 8-byte stream header and the record's own 12
// bytes. Strings of 4 + 12 and 4 + 6 bytes and two more bytes put the kind at 48, so this word
// lies at 52 and the oldest version at 56.
constexpr std::size_t kNewestOffset = kKindOffset + 4;
constexpr std::size_t kOldestOffset = kKindOffset + 8;

// A platform half that counts the window states it is asked to apply.
class WindowPlatform : public FakePlatformDocument {
public:
    void SetWindowState(const OBWindowState&) override { ++mWindowStatesApplied; }
    int mWindowStatesApplied = 0;
};

// A window's split view that takes only valid states.
class SplitHost : public OBSplitViewHost {
public:
    explicit SplitHost(const OBSplitViewState& state) : mState(state) {}
    bool HasWindow() const override { return true; }
    OBSplitViewState GetSplitViewState() const override { return mState; }
    void SetSplitViewState(const OBSplitViewState& state) override
    {
        if (state.IsValid())
            mState = state;
    }
    void SetPanel(OBPanel, std::uint16_t, std::int32_t) override {}
    void SetActivePanel(OBPanel) override {}
    OBOutlinePanelOptions GetOutlineOptions(OBPanel) const override { return {}; }
    void SetOutlineOptions(OBPanel, const OBOutlinePanelOptions&) override {}

    OBSplitViewState mState;
};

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
        // Declared before the stream that is built on it, so it is destroyed after it.
        OBMemObject memory = Memory(bytes);
        OBIDataStream stream(memory);
        document.Read(stream);
    }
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
        // A new document for each call, so whatever a refused file has left half read cannot
        // affect the next one. An exception of another type is not caught and fails the test.
        OBSPDocument read(&mReadPlatform);
        try {
            Load(read, bytes);
        } catch (const OBException& error) {
            return error.GetMessage();
        }
        return {};
    }

    // Shared by the documents a test reads, so its count of window states adds up over them; the
    // test that checks the count brings a platform of its own.
    WindowPlatform mReadPlatform;
};

TEST_F(OBSPDocumentStreamTest, ANewScriptWritesItsSevenRecordsInOrder)
{
    const Bytes file = Save(*mDocument);
    // The first-record word leads to the identified records inside the screenplay text.
    EXPECT_EQ(Word(file, 0), 0x0B0B0B0Bu);
    const std::vector<Bytes> records = Records(file);
    // Asserted, not just expected, because the checks below index up to record 6.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0], Hex("0000000C4F6D6272656C2C20496E632E"
                              "000000064F6D6272656C"
                              "0000"
                              "00000001000001F4000001F4"));
    EXPECT_EQ(records[4], Hex("0000")) << "security: not locked";
    // An empty record still has its 12 header bytes and its place in the order, which is why the
    // split state is found at index 6.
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
    mDocument->SetFlagOnTexts(true);
    const Bytes file = Save(*mDocument);
    EXPECT_EQ(Word(file, 0), 0x0B999999u);
    // The lock shows twice in the file: in the first word, and in the security record, which is
    // 0000 for an unlocked script.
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
    mDocument->SetStationery(true);
    const Bytes first = Save(*mDocument);

    OBSPDocument read(&mReadPlatform);
    Load(read, first);
    EXPECT_TRUE(read.IsStationery());
    EXPECT_EQ(read.GetSPText()->GetText(OBDocumentRangeSpec(), false, false), "INT. KITCHEN - NIGHT");
    const std::vector<Bytes> before = Records(first);
    const std::vector<Bytes> after = Records(Save(read));
    ASSERT_EQ(after.size(), before.size());
    // Records 1 and 2 are left out: for them the test asks only that the number of records stays
    // the same, not that their bytes do.
    for (const std::size_t record : {0u, 3u, 4u, 5u, 6u})
        EXPECT_EQ(after[record], before[record]) << record;
}

TEST_F(OBSPDocumentStreamTest, OpeningALockedFileSaysSoOnceAndReadingAloneSaysNothing)
{
    TemporaryFolder folder;
    const OBFile file{OBFileSpec(folder.Path() + "Pilot.obr")};
    for (const bool locked : {false, true}) {
        mDocument->SetFlagOnTexts(locked);
        mDocument->SaveToFile(file);
        ScriptedResponder responder;
        if (locked)
            responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        OBSPDocument read(&mReadPlatform);
        read.ReadFromFile(file);
        // Reads the same bytes once more through a bare stream. Had this asked anything, the
        // locked pass would count two questions instead of one.
        Load(read, ReadFile(file.GetPath()));
        EXPECT_EQ(responder.Asked().size(), locked ? 1u : 0u) << locked;
        if (locked) {
            EXPECT_EQ(responder.LastAsked().mMessage, OBGetResString({"Ombrel", 252}));
        }
    }
}

TEST_F(OBSPDocumentStreamTest, AScriptWithLockedPagesSavedInSpeedViewReopensInNormalView)
{
    const OBSplitViewState speed(300, 2, OBSplitViewState::kScriptPanel, OBSplitViewState::kScriptPanel, 1,
                                 OBSplitViewState::kSpeedView, 0);
    SplitHost window(speed);
    mDocument->SetSplitViewHost(&window);
    // The unlocked pass has to come first: the pages locked in the second pass are never unlocked
    // again.
    for (const bool lockedPages : {false, true}) {
        if (lockedPages)
            mDocument->GetSPText()->Data().Data().mLockedPageMgr.LockPages();
        ASSERT_EQ(mDocument->GetScript().HasLockedPages(), lockedPages);
        // Starts from a default state, so the modes checked below come from the file. It is
        // declared before the document that points to it and so outlives it.
        SplitHost reopened(OBSplitViewState{});
        OBSPDocument read(&mReadPlatform);
        read.SetSplitViewHost(&reopened);
        Load(read, Save(*mDocument));
        EXPECT_EQ(reopened.mState.GetFirstDisplayMode(),
                  lockedPages ? OBSplitViewState::kNormalView : OBSplitViewState::kSpeedView);
        EXPECT_EQ(reopened.mState.GetSecondDisplayMode(), 0) << "page view stays";
    }
    // The window is local to this test while the document belongs to the fixture, so the pointer
    // is taken back before the window goes.
    mDocument->SetSplitViewHost(nullptr);
}

// Records what a stream tells of its progress.
class ProgressLog : public OBStreamProgress {
public:
    // Writes into the caller's list, because each transfer gets a new log from the maker and their
    // entries have to end up in one sequence.
    explicit ProgressLog(std::vector<std::string>& log) : mLog(log) {}
    void Start(std::string_view, std::int32_t, std::int32_t total) override
    {
        mLog.push_back("start " + std::to_string(total));
    }
    void Increment(std::int32_t) override {}
    void Stop() override { mLog.push_back("stop"); }

private:
    std::vector<std::string>& mLog;
};

TEST_F(OBSPDocumentStreamTest, SavingExpectsTheSizeOfTheLastTransferAndReadingTheBytesLeft)
{
    std::vector<std::string> log;
    OBStreamProgress::SetMaker([&] { return std::make_unique<ProgressLog>(log); });
    const Bytes first = Save(*mDocument);
    const Bytes second = Save(*mDocument);
    OBSPDocument read(&mReadPlatform);
    // The prefix must not count towards the total. For a file of 1000 bytes the three transfers
    // announce 0, then 1000, then 992: what is left once the prefix and the 8-byte stream header
    // have been read.
    Bytes prefixed(128, 0);
    prefixed.insert(prefixed.end(), second.begin(), second.end());
    Load(read, prefixed);
    // The maker holds a reference to the local list, so it is removed before the list goes out of
    // scope.
    OBStreamProgress::SetMaker(nullptr);
    const std::string size = std::to_string(first.size());
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "stop", "start " + size, "stop",
                                             "start " + std::to_string(second.size() - 8), "stop"}));
}

TEST_F(OBSPDocumentStreamTest, TheStoredWindowIsAppliedUnlessTheHeaderFlagIsSet)
{
    for (const bool keepWindow : {false, true}) {
        mDocument->SetStationery(keepWindow);
        // A new platform for each pass starts the count at zero, so the expected 1 or 0 belongs to
        // this reading alone.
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
    const struct {
        std::size_t offset;
        std::uint32_t value;
    } changes[] = {{kKindOffset, 2}, {kNewestOffset, 499}, {kOldestOffset, 501}};
    for (const auto& change : changes) {
        // Works on a copy, so the changes do not add up and each refusal has one cause.
        Bytes changed = file;
        PutWord(changed, change.offset, change.value);
        EXPECT_FALSE(IsReadable(changed)) << change.offset;
        OBSPDocument read(&mReadPlatform);
        EXPECT_THROW(Load(read, changed), OBNotAOmbrelFileException) << change.offset;
    }
}

TEST_F(OBSPDocumentStreamTest, AFileBehindA128BytePrefixReadsLikeTheFileWithoutIt)
{
    mDocument->GetSPText()->InsertString("FADE IN:", OBRangeSpec(0));
    const Bytes file = Save(*mDocument);
    // Filled with a value other than zero, unlike the prefix in the progress test, so the reader
    // cannot depend on the prefix being blank.
    Bytes prefixed(128, 0x2A);
    prefixed.insert(prefixed.end(), file.begin(), file.end());
    EXPECT_TRUE(IsReadable(prefixed));

    OBSPDocument read(&mReadPlatform);
    Load(read, prefixed);
    EXPECT_EQ(read.GetSPText()->GetText(OBDocumentRangeSpec(), false, false), "FADE IN:");
    // Records begins at offset 8, so this also fails if the prefix is written back with the
    // script.
    EXPECT_EQ(Records(Save(read))[0], Records(file)[0]);
}

TEST_F(OBSPDocumentStreamTest, AFileOfNeitherGenerationOrCutShortIsRefusedWithItsMessage)
{
    const Bytes other = Hex("7B5C727466317D0A00000000000000000000000000000000");
    EXPECT_FALSE(IsReadable(other));
    EXPECT_EQ(Refusal(other), "File header indicates that this is not a Ombrel file.");
    // Refusal catches the base class and returns only the message, so a second reading checks the
    // exact type.
    OBSPDocument read(&mReadPlatform);
    EXPECT_THROW(Load(read, other), OBNotAOmbrelFileException);

    Bytes file = Save(*mDocument);
    // Cutting off the second half leaves the header whole. The file is therefore recognised and
    // fails later, with a different message from the one above.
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
    // The file was written before the template and this save comes after it, so equal bytes also
    // show that saving the template changed nothing the document writes.
    EXPECT_EQ(ReadFile(document), Save(*mDocument));
    EXPECT_FALSE(mDocument->IsStationery());
    EXPECT_EQ(OBOmbrel5_7TemplateFormat().GetExtension(), "obt");
}

TEST_F(OBSPDocumentStreamTest, LoadSaveLoadSaveGivesTheSameBytes)
{
    OBSPText& text = *mDocument->GetSPText();
    text.InsertString("INT. HALL\rANN\rGo.\rBOB\rNo.\rRain.", OBRangeSpec(0));
    // Each offset is a paragraph's start, counting the return that ends the one before: "INT.
    // HALL" has 9 characters, so ANN starts at 10, "Go." at 14 and BOB at 18.
    const std::pair<std::int32_t, std::int32_t> elements[] = {
        {0, OBElement::kSceneHeading}, {10, OBElement::kCharacter}, {14, OBElement::kDialogue},
        {18, OBElement::kCharacter},   {22, OBElement::kDialogue},  {26, OBElement::kAction}};
    for (const auto& [offset, type] : elements)
        mDocument->GetScript().SetElementOfRange(*text.Elements().FindByType(type), OBRangeSpec(offset), true);
    // Offset 10 is ANN's cue, which is why the elements are set first. The steps after this one
    // use only offsets 0 and 3, in the heading ahead of the dialogue, so they hold whatever
    // happens to the text behind it.
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(text, 10));
    // InsertNote is given no position, so the caret is put inside the heading beforehand.
    text.SetSelectionRange(OBRangeSpec(3), 0);
    text.Data().Data().mScriptNoteMgr.InsertNote(text);
    OBAbstractParagraphRun* heading = text.ParagraphDataMgr().InsertRunAt(0);
    heading->SetRange(text.GetParagraphRange(0));
    dynamic_cast<OBSPParagraphRun&>(*heading).SetSceneSummary("They meet.");
    mDocument->ObserveTexts();
    // Clears the mark that the edits above may have left, so that a modified document at the end
    // can only come from the saving.
    mPlatform.SetModified(false);

    OBSPDocument first(&mReadPlatform);
    Load(first, Save(*mDocument));
    // The comparison starts with the first document read back. The bytes of the script built above
    // are not held against it, only its text, further down.
    const Bytes saved = Save(first);
    OBSPDocument second(&mReadPlatform);
    Load(second, saved);
    const Bytes again = Save(second);
    EXPECT_EQ(again, saved);
    EXPECT_EQ(second.GetSPText()->Data().Data().mParagraphDataMgr.GetRuns().at(0).GetSceneSummary(), "They meet.");
    EXPECT_EQ(second.GetSPText()->GetText(OBDocumentRangeSpec(), false, false),
              text.GetText(OBDocumentRangeSpec(), false, false));
    // Gives waiting time handlers their turn, so that a change reported late is seen by the check
    // below.
    OBTimeHandler::Dispatch();
    EXPECT_FALSE(mPlatform.IsModified()) << "saving changes nothing";
}

} // namespace

// A damaged byte gives a paragraph format of the file a tab it has no room for: the script opens, saves over a file,
// and what it saved reads back and saves the same.
TEST_F(OBSPDocumentStreamTest, AScriptWhoseFormatADamagedByteGaveATabSavesAsItReadsBack)
{
    TemporaryFolder folder;
    // The damaged script is copied into the temporary folder, so the test opens the copy and
    // leaves the file in the test data alone.
    const std::string damaged = folder.Write("Damaged.obr",
        TemporaryFolder::Read(TestPaths::DataFolder() + "/fuzz/ScriptBinary/pass/damaged-tab-count.obr"));
    const std::string target = folder.Path() + "Pilot.obr";
    // Puts a sound script at the target first, so the later save has a file to replace.
    mDocument->SaveToFile(OBFile{OBFileSpec(target)});

    OBSPDocument read(&mReadPlatform);
    ASSERT_NO_THROW(read.ReadFromFile(OBFile{OBFileSpec(damaged)}));
    ASSERT_NO_THROW(read.SaveToFile(OBFile{OBFileSpec(target)}));
    const Bytes saved = ReadFile(target);
    OBSPDocument reopened(&mReadPlatform);
    Load(reopened, saved);
    // The damaged file's own bytes are not the measure: what has to stay the same is the script as
    // first saved, through one more reading and saving.
    EXPECT_EQ(Save(reopened), saved);
}
