/*
 * Builds files of the older binary generation in memory, reads them into documents and checks what
 * arrives. The fixture's script supplies the engine text, records are added as items under numeric
 * keys, and the finished bytes go through the document's ordinary Read. Sound files are compared
 * by their parts, and some are saved again as binary or XML and reopened to show that nothing
 * shifts. Damaged files must be refused as a whole with a message and leave no handler behind in
 * the engine's global list. The last test compares the written bytes with files kept on disk.
 */
#include "tests/support/TestPaths.h"
#include "Common/elements/OBElementList.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Common/file-formats/older-binary/O4DeletionDataObject.h"
#include "Common/file-formats/older-binary/O4DocumentPref.h"
#include "Common/file-formats/older-binary/O4DualDialogObject.h"
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/file-formats/older-binary/O4HeaderEmbeddedRef.h"
#include "Common/file-formats/older-binary/O4HeaderText.h"
#include "Common/file-formats/older-binary/O4LockedDataObject.h"
#include "Common/file-formats/older-binary/O4MacroName.h"
#include "Common/file-formats/older-binary/O4MoreContinued.h"
#include "Common/file-formats/older-binary/O4NameObject.h"
#include "Common/file-formats/older-binary/O4NoteMarker.h"
#include "Common/file-formats/older-binary/O4OmbrelData.h"
#include "Common/file-formats/older-binary/O4PageLayout.h"
#include "Common/file-formats/older-binary/O4ParDataObject.h"
#include "Common/file-formats/older-binary/O4RevisionObject.h"
#include "Common/file-formats/older-binary/O4ScriptNoteEmbeddedRef.h"
#include "Common/file-formats/older-binary/O4TitlePageObject.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBFourFileReader.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/embedded/OBEmbedCallback.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/text/OBTxeEngine.h"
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
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keys of the items in an older file. A record is read by the key it stands under, so these
// numbers have to agree with the ones the reader uses.
constexpr std::int16_t kParagraphs = 1797;
constexpr std::int16_t kElements = 1798;
constexpr std::int16_t kCharacters = 1799;
constexpr std::int16_t kMacros = 1800;
constexpr std::int16_t kTitlePage = 1803;
constexpr std::int16_t kPageLayout = 1804;
constexpr std::int16_t kLockedPages = 1807;
// An item the reader passes over, whatever records it holds.
constexpr std::int16_t kIgnored = 1810;
constexpr std::int16_t kNoteMarkers = 1801;
constexpr std::int16_t kRevisions = 1802;
constexpr std::int16_t kMoreContinued = 1805;
constexpr std::int16_t kHeader = 1808;
constexpr std::int16_t kDeletions = 1813;
constexpr std::int16_t kDocumentPref = 1806;
constexpr std::int16_t kDisplayColours = 1809;
// This one lies outside the run of the other keys, 1797 to 1813.
constexpr std::int16_t kDualDialogues = 10000;
constexpr std::int32_t kPageNumberField = 1;
// The one field kind whose data the engine's file keeps.
constexpr std::int32_t kNamedField = 5;

// A record whose fields a test writes as it likes, to damage them.
class HandPacked : public O4Record<HandPacked> {
public:
    // Must be set before the record is packed, as calling an empty std::function throws.
    std::function<void(txeFileWalker*)> write;
    void WriteFields(txeFileWalker* walker) const override { write(walker); }
};

HandPacked Packed(std::function<void(txeFileWalker*)> write)
{
    HandPacked record;
    record.write = std::move(write);
    return record;
}

// A note as the older generation embedded it, holding the text's image.
O4ScriptNoteEmbeddedRef OlderNote(const OBTxeWrapper& text, std::int32_t id)
{
    O4ScriptNoteEmbeddedRef note;
    note.kind = kO4ScriptNoteKind;
    // The image is a whole engine file of the note's own text, so a note can hold further notes
    // inside it.
    note.image = O4TestFile::EngineFile(text.EngineDocument());
    note.c = 'A';
    note.d = id;
    // The sides are stored in another order than OBGenericRect takes them: these read back as (20,
    // 10, 220, 110).
    note.bounds = {10, 20, 110, 220};
    return note;
}

// An older note whose text holds the next note down, as many levels as asked.
O4ScriptNoteEmbeddedRef NestedNotes(int levels)
{
    OBTxeText text(nullptr, nullptr);
    text.InsertString("level " + std::to_string(levels), OBRangeSpec(0));
    // Recursion ends at level 1, the innermost note. The inner note goes behind the words, so
    // inside "level 2" it stands at offset 7.
    if (levels > 1)
        O4TestFile::Embed(text, text.TextLength(), kOBEmbedItemKind, NestedNotes(levels - 1));
    // The level doubles as the ID, so a test can tell from the ID how deep a note was.
    return OlderNote(text, levels);
}

// The header as the older generation stored it: the words, then a page-number field when asked.
O4HeaderText HeaderRecord(const std::string& words, bool withField)
{
    OBTxeText header(nullptr, nullptr);
    header.InsertString(words, OBRangeSpec(0));
    if (withField) {
        // One record serves both fields, with the name changed in between. After "PAGE " the first
        // field stands at offset 5 and takes two characters, so the second is found at 7.
        O4HeaderEmbeddedRef field;
        field.fieldName = "Page #";
        O4TestFile::Embed(header, header.TextLength(), kPageNumberField, field);
        field.fieldName = "Named";
        O4TestFile::Embed(header, header.TextLength(), kNamedField, field);
    }
    O4HeaderText record;
    record.image = O4TestFile::EngineFile(header.EngineDocument());
    return record;
}

// Makes a record, lets the caller fill it while its real type is known, and hands it over as the
// base pointer that an array of mixed records owns.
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
            // The second and third strings are older element names that the reader must translate.
            // They are followed by the alias, the key and the element the macro is active in. The
            // last string is not looked at by these tests.
            record.strings = {"text", "Slug line", "Paren", "alias", "0001", "Action", "unused"};
        }));
    return records;
}

class OBFourFileReaderTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        // The paragraphs start at 0, 21 and 25: the heading has 20 characters and a return, the
        // name 3 and a return. Records below use 21 as the end of the heading.
        mDocument->GetSPText()->InsertString("INT. KITCHEN - NIGHT\rBOB\rHello.", OBRangeSpec(0));
    }

    // The elements of the script being written, as the older generation stored them: scene headings and
    // parentheticals under their older names, every left indent 7 points further in.
    O4PackObjectArray OldElements(const std::function<void(std::size_t, O4Element&)>& change = {})
    {
        // The renaming and the shift come first and the test's own change last, so a test can
        // override either of them.
        return O4TestFile::Elements(mDocument->GetSPText()->Elements().GetElements(),
                                    [&](std::size_t index, O4Element& record) {
                                        if (record.GetName() == "Scene Heading")
                                            record.SetName("Slug line");
                                        if (record.returnName == "Parenthetical")
                                            record.returnName = "Paren";
                                        // The shift makes the stored indents differ from the
                                        // program's own, so a reader that kept its defaults would
                                        // be noticed.
                                        record.values[O4Element::kLeftIndent] += 7;
                                        // Without an argument the function is empty and is not
                                        // called.
                                        if (change)
                                            change(index, record);
                                    });
    }

    // Tests that alter the script's text or its encoding do so before they ask for the file.
    O4TestFile File() { return O4TestFile(*mDocument->GetSPText()); }

    static void Load(OBSPDocument& document, const Bytes& bytes)
    {
        OBMemObject memory;
        memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        // Writing leaves the position at the end; reading has to start from the first byte.
        memory.SetPosition(0);
        OBIDataStream stream(memory);
        document.Read(stream);
    }

    // The document read from the bytes; null, with the refusal's message kept, when they are refused.
    std::unique_ptr<OBSPDocument> Read(const Bytes& bytes)
    {
        auto document = std::make_unique<OBSPDocument>(&mReadPlatform);
        // Only OBException counts as a refusal. Another exception passes through and fails the
        // test.
        try {
            Load(*document, bytes);
        } catch (const OBException& error) {
            // Kept until the next refusal and not cleared by a successful read, so loops over
            // damaged files clear it themselves.
            mRefusal = error.GetMessage();
            return nullptr;
        }
        return document;
    }

    // For tests that need one item besides the text.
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

    // What a reader must carry over, one line a part.
    static std::string Parts(OBSPDocument& document)
    {
        // Everything goes into one string, so two documents are compared at once and a failure
        // prints both in full.
        OBSPText& text = *document.GetSPText();
        OBSPTextData::Stored& stored = text.Data().Data();
        std::ostringstream parts;
        parts << "text: " << Text(document) << "\nelements:";
        for (const OBElement& element : text.Elements().GetElements())
            parts << " " << element.GetName() << "/" << element.GetReturnKey() << "/"
                  << element.GetParagraphSpec().GetLeftIndent();
        // A paragraph without a number is as one without a run.
        parts << "\nscene numbers:";
        // Runs that only carry a label are left out, as only the number is looked at.
        for (const OBSPParagraphRun& run : stored.mParagraphDataMgr.GetRuns())
            if (!run.GetNumber().empty())
                parts << " " << run.GetNumber();
        parts << "\nmacros:";
        for (const OBMacroObject& macro : stored.mMacros)
            parts << " " << macro.GetName() << "=" << macro.GetKey();
        parts << "\nrevisions:";
        for (const OBRevisionObject& revision : stored.mRevisionMgr.GetRevisions())
            parts << " " << revision.GetName();
        parts << "\nlocked:";
        for (const OBPageRun& run : stored.mLockedPageMgr.GetRuns())
            parts << " " << run.GetPosition() << "/" << run.GetLevelIndex();
        parts << "\ndeleted:";
        for (const OBDeletionRun& run : text.DeletionMgr().GetRuns())
            parts << " " << run.GetOffset() << "/" << run.GetRevisionID();
        parts << "\nnotes:";
        // Raised before each search, so the first one starts at 0.
        std::int32_t offset = -1;
        for (OBEmbeddedRef note = text.FindEmbeddedRef(OBSearchDirection::Forward, ++offset, OBScriptNote::kType);
             !note.IsEmpty(); note = text.FindEmbeddedRef(OBSearchDirection::Forward, ++offset, OBScriptNote::kType)) {
            // The note's text is an object of its own with offsets starting at 0, so its whole
            // length is asked for.
            const OBScriptNote read(note.Item());
            parts << " note " << read.GetID() << ": "
                  << read.Text()->GetText(OBRangeSpec(0, read.Text()->TextLength()), false, false);
        }
        OBTxeText& header = text.HeaderMgr().HeaderText();
        parts << "\nheader: " << header.GetText(OBRangeSpec(0, header.TextLength()), false, false)
              << "\ntitle page: " << document.GetTitlePage().GetText(OBDocumentRangeSpec(), false, false);
        return parts.str();
    }

    // Tells whether a handler for the key is still in the engine's global list. A read installs
    // handlers there, so one found after the read has been left behind.
    static bool HandlerInstalled(std::int16_t key)
    {
        std::int32_t index = 0;
        txeGlobals* globals = OBTxeEngineGlobals();
        if (!txeFindFileHandler(globals->handlerList, key, &index))
            return false;
        // The list is released only after a successful find; the other path returns without doing
        // so.
        txeUnuseMemory(globals->handlerList);
        return true;
    }

    // The documents that Read returns point to this platform. As a member it outlives the ones
    // held by a test's locals.
    FakePlatformDocument mReadPlatform;
    std::string mRefusal;
};

TEST_F(OBFourFileReaderTest, OnlyATwentyByteHeaderBeforeAnEngineFileIsTheOlderGeneration)
{
    const Bytes good = File().File();
    // The first 20 bytes are those of a good file and the rest is filler, so the header alone must
    // not be enough.
    Bytes noEngine(good.begin(), good.begin() + 20);
    noEngine.resize(200, 'x');
    // The length of the header is in byte 3, which the second and third cases set to one less and
    // one more than 20. The last case ends before the header does.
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
        // Asking what a file is must not use up the stream, since the same stream is read
        // afterwards.
        const std::int32_t rewound = stream.GetPosition();
        EXPECT_EQ(OBSPDocument::IsReadableFile(stream), row.older) << row.name;
        EXPECT_EQ(stream.GetPosition(), rewound) << row.name << ": the stream is rewound";
        if (!row.older) {
            // A file that is not recognised is also refused by Read, here with the message about
            // the header and not the one about damage.
            EXPECT_EQ(Read(row.bytes), nullptr) << row.name;
            EXPECT_EQ(mRefusal, "File header indicates that this is not a Ombrel file.") << row.name;
        }
    }
}

TEST_F(OBFourFileReaderTest, TheTextAndItsElementsComeThroughUnderTheirNewNames)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements([](std::size_t index, O4Element& record) {
        // Only element 1 names another element to paginate as; element 0 keeps the value it was
        // written with.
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
    // The older name has to be gone, not just joined by the new one.
    EXPECT_EQ(elements.FindByName("Slug line"), nullptr);
    const std::vector<OBElement>& all = elements.GetElements();
    const std::vector<OBElement>& source = mDocument->GetSPText()->Elements().GetElements();
    for (std::size_t index = 0; index < source.size(); ++index) {
        EXPECT_EQ(all[index].GetReturnKey(), source[index].GetReturnKey()) << index;
        // The 7 points added by OldElements must arrive for each element of the source.
        EXPECT_EQ(all[index].GetParagraphSpec().GetLeftIndent(), source[index].GetParagraphSpec().GetLeftIndent() + 7);
    }
    // The number is an index from 0, but 0 itself means no other element, so element 0 paginates
    // as its own type. The 2 is used unchanged and leads to the third element, all[2].
    EXPECT_EQ(all[0].GetPaginateAsTypeCode(), OBElement::GetTypeCode(&all[0])) << "index 0 names nothing";
    EXPECT_EQ(all[1].GetPaginateAsTypeCode(), OBElement::GetTypeCode(&all[2])) << "index 2 names record 2";
    // Every paragraph takes its converted element's formats.
    const OBElement first = read->GetSPText()->ElementAt(OBRangeSpec(0));
    EXPECT_EQ(first.GetName(), "Scene Heading");
    // The paragraph must follow the converted element, shift included, and not the formats the
    // program starts with.
    EXPECT_EQ(first.GetParagraphSpec().GetLeftIndent(), heading->GetParagraphSpec().GetLeftIndent());
}

// Files written under the other character set marked function keys and need their names translated.
TEST_F(OBFourFileReaderTest, TheFileEncodingDecidesFunctionKeysAndTheTranslationOfMacroNames)
{
    // Under the first encoding names and shortcuts come through byte for byte. Under the second
    // the low byte 4 becomes the key F5, counting from 0, and the accented letter moves from E9 to
    // 8E.
    const struct {
        std::uint32_t encoding;
        std::string shortcut;
        std::string macroName;
    } cases[] = {{0x10000001, std::string("F") + '\x04', "Caf\xE9"}, {0x100, "F5", "Caf\x8E"}};
    // Names are translated only when the text's characters were.
    mDocument->GetSPText()->InsertString("Caf\xE9 ", OBRangeSpec(0));
    for (const auto& row : cases) {
        // Set in the engine's document itself, before the file is built from it. Both rows use the
        // same document, and each overwrites the value of the row before.
        txeMemoryUse<txeDocument>(mDocument->GetSPText()->EngineDocument())->textEncoding = row.encoding;
        O4TestFile file = File();
        file.Add(kElements, OldElements([](std::size_t index, O4Element& record) {
            // The letter F goes into the high byte and the number 4 into the low byte of one
            // 16-bit shortcut.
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
        // The accented word opens the text as well, so its first four characters must match the
        // macro's name: both were translated or neither was.
        EXPECT_EQ(Text(*read).substr(0, 4), row.macroName) << row.encoding;
    }
}

// The older generation stored a dual dialogue as its two speeches with the first cue's offset beside them.
TEST_F(OBFourFileReaderTest, DualDialoguesAreRebuiltWhereTwoSpeechesStandAndOtherPositionsChangeNothing)
{
    OBSPText& written = *mDocument->GetSPText();
    // The fixture's own text goes first, so that the offsets below start from 0.
    written.DeleteText(OBRangeSpec(0, written.TextLength()));
    const std::vector<std::pair<std::int32_t, std::string>> paragraphs{
        {OBElement::kSceneHeading, "INT. HALL - DAY"}, {OBElement::kCharacter, "ANN"}, {OBElement::kDialogue, "Go."},
        {OBElement::kCharacter, "BOB"},  {OBElement::kDialogue, "No."},    {OBElement::kAction, "They leave."},
        {OBElement::kCharacter, "CARL"}, {OBElement::kDialogue, "Hm."}};
    std::string characters;
    for (const auto& [type, words] : paragraphs)
        characters += (characters.empty() ? "" : "\r") + words;
    written.InsertString(characters, OBRangeSpec(0));
    std::vector<std::int32_t> starts;
    for (std::int32_t start = 0; const auto& [type, words] : paragraphs) {
        mDocument->GetScript().SetElementOfRange(*written.Elements().FindByType(type), OBRangeSpec(start), true);
        starts.push_back(start);
        // One more than the words for the return. The starts come out as 0, 16, 20, 24, 28, 32, 44
        // and 49.
        start += static_cast<std::int32_t>(words.size()) + 1;
    }
    O4PackObjectArray positions;
    // ANN's speech and BOB's; an action; CARL's speech with no second; past the text; ANN's again.
    for (const std::int32_t position : {starts[1], starts[5], starts[6], 999, starts[1]})
        positions.Append(Made<O4DualDialogObject>([&](O4DualDialogObject& record) { record.offset = position; }));

    const auto read = ReadWith(kDualDialogues, positions);
    ASSERT_NE(read, nullptr) << mRefusal;
    OBSPText& text = *read->GetSPText();
    // ANN's and BOB's four paragraphs have become one object at 16 that takes two characters, so
    // the return before the action is at 18.
    EXPECT_EQ(Text(*read).substr(starts[1] + 2), "\rThey leave.\rCARL\rHm.");
    // The place is named twice in the records. The second time there are no speeches left to take,
    // and there must still be only one object.
    const OBEmbeddedRef ref = text.EmbeddedRefAt(starts[1]);
    ASSERT_FALSE(ref.IsEmpty());
    const OBEmbeddedDualDialogue dual(&text, ref.Item());
    const auto all = [](OBTxeText& column) { return column.GetText(OBRangeSpec(0, column.TextLength()), false, false); };
    // Each column keeps the cue with its dialogue, and neither ends in an extra return.
    EXPECT_EQ(all(dual.GetLeftText()), "ANN\rGo.");
    EXPECT_EQ(all(dual.GetRightText()), "BOB\rNo.");
    // The object's two characters and its return make 3, so this is the first character of the
    // action, which must keep its own type.
    EXPECT_EQ(text.ElementTypeAt(OBRangeSpec(starts[1] + 3)), OBElement::kAction);
}

TEST_F(OBFourFileReaderTest, APaginateAsIndexOutsideTheArrayIsDamage)
{
    O4TestFile file = File();
    file.Add(kElements, OldElements([](std::size_t index, O4Element& record) {
        // No element has index 99, so the file is refused instead of the index being dropped.
        if (index == 0)
            record.values[O4Element::kPaginateAs] = 99;
    }));
    EXPECT_EQ(Read(file.File()), nullptr);
    EXPECT_EQ(mRefusal, "Corrupted file");
}

TEST_F(OBFourFileReaderTest, ExactlyTwentyMacrosTakeTheKeysOfTheFixedTable)
{
    // One fewer and one more than 20 show that the fixed keys depend on the exact count and not on
    // a minimum.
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
            // The stored key stays. In the fixed table the macro at index 9 would have "0110".
            EXPECT_EQ(macros[9].GetKey(), "0001") << count;
            continue;
        }
        // The last digit runs from 1 to 9 and then 0, first for ten keys starting with 01, then
        // for ten starting with 11.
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
    // Two records are too few to fill the three places, so the title page keeps the text it had.
    const auto two = ReadWith(kTitlePage, titles({"CONTACT", "AUTHOR"}));
    ASSERT_NE(two, nullptr) << mRefusal;
    const std::string untouched = two->GetTitlePage().GetText(OBDocumentRangeSpec(), false, false);
    EXPECT_EQ(untouched.find("AUTHOR"), std::string::npos);

    // Counted from the end, the records are title, author and contact. A fourth one in front of
    // them is left out.
    const auto four = ReadWith(kTitlePage, titles({"IGNORED", "CONTACT", "AUTHOR", "TITLE"}));
    ASSERT_NE(four, nullptr) << mRefusal;
    const std::string page = four->GetTitlePage().GetText(OBDocumentRangeSpec(), false, false);
    // The page shows them in the reverse of the stored order. A title that is missing altogether
    // fails here too, since npos is larger than any position.
    EXPECT_LT(page.find("TITLE"), page.find("AUTHOR"));
    EXPECT_LT(page.find("AUTHOR"), page.find("CONTACT"));
    EXPECT_EQ(page.find("IGNORED"), std::string::npos);
}

TEST_F(OBFourFileReaderTest, HeaderAndFooterMarginsBothZeroRead36)
{
    // Only the pair of zeros counts as unset and becomes 36 and 36. A single zero beside a real
    // margin is kept as a zero.
    const struct {
        std::int16_t header, footer, expectedHeader, expectedFooter;
    } cases[] = {{0, 0, 36, 36}, {0, 10, 0, 10}, {20, 0, 20, 0}};
    for (const auto& row : cases) {
        O4PageLayout layout;
        // Slots 8 and 9 are the top and bottom margins, 10 and 11 those of the header and footer.
        // The first two differ, so a mix-up would show.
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
    // With each second value 0 the pages are numbered by their order: 0, 1 and 2.
    const auto numbered = ReadWith(kLockedPages, locked({{0, 0}, {10, 0}, {25, 0}}));
    ASSERT_NE(numbered, nullptr) << mRefusal;
    const std::vector<OBPageRun>& runs = numbered->GetSPText()->Data().Data().mLockedPageMgr.GetRuns();
    ASSERT_EQ(runs.size(), 3u) << "the end run is the manager's own";
    for (std::size_t index = 0; index < runs.size(); ++index) {
        EXPECT_EQ(runs[index].GetLevelIndex(), static_cast<std::int32_t>(index));
        EXPECT_EQ(runs[index].GetLockLevel(), 0);
    }
    EXPECT_EQ(runs[2].GetPosition(), 25);

    // A single second value that is not 0 is enough for all of them to be taken as stored, so the
    // second page keeps its 4.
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
        // The run covers the heading with its return, characters 0 to 20.
        record.start = 0;
        record.end = 21;
        // Eight characters too many: the first 32 are kept and the file is still accepted.
        record.first = std::string(40, '7');
        record.second = "LABEL";
    }));
    file.Add(kParagraphs, runs);
    // An array that is present but empty clears the list, so no macros of the program's own may
    // remain.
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
    // The items follow the order of these calls, so items[1] is where the macros begin.
    O4TestFile file = File();
    file.Add(kElements, OldElements());
    file.Add(kMacros, Macros(3));
    file.Add(kCharacters, Names({"BOB"}));
    const Bytes good = file.File();
    const std::vector<std::size_t> items = file.ItemOffsets();
    ASSERT_EQ(items.size(), 3u);
    const auto cut = [&](std::size_t at) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(at)); };
    // Works on a copy, so that the good bytes serve each case and the final read.
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes.at(at) = value;
        return bytes;
    };
    // An item's data opens with its count: a short number's code, then its two bytes.
    const std::size_t macroCount = items[1] + kTxeItemHeaderBytes + 1;
    // The count of 3 is stored with its high byte first, as 00 03. Changing the low byte to 70
    // claims 112 records where 3 follow. Changing the high byte to FF gives FF03, which is -253 as
    // a signed short.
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
        // Emptied first, so that a message from the case before cannot pass for this one's.
        mRefusal.clear();
        EXPECT_EQ(Read(row.bytes), nullptr) << row.name;
        EXPECT_EQ(mRefusal, "Corrupted file") << row.name;
        // The handler list belongs to the whole engine, so a refused read has to take its handlers
        // out on the way, wherever it stopped.
        EXPECT_FALSE(HandlerInstalled(kElements)) << row.name;
    }
    // A good file still reads after all the refusals, and success leaves no handler behind either.
    ASSERT_NE(Read(good), nullptr) << mRefusal;
    EXPECT_FALSE(HandlerInstalled(kElements));
}

TEST_F(OBFourFileReaderTest, NotesInTheTextAndFieldsInTheHeaderBecomeTheProgramsObjects)
{
    // Placed at the very start of the script, so the outer note is found at offset 0.
    O4TestFile::Embed(*mDocument->GetSPText(), 0, kOBEmbedItemKind, NestedNotes(2));
    // The indent of a fresh text, measured here so that the 36 points checked at the end do not
    // depend on the program's default.
    const std::int32_t leftIndent = OBTxeText(nullptr, nullptr).GetParagraphDesc(OBRangeSpec(0)).GetLeftIndent();
    O4TestFile file = File();
    file.Add(kHeader, HeaderRecord("PAGE ", true));
    const auto read = Read(file.File());
    ASSERT_NE(read, nullptr) << mRefusal;

    OBScriptNote outer(read->GetSPText()->EmbeddedRefAt(0).Item());
    // The outermost of two levels has ID 2, the one inside it ID 1.
    EXPECT_EQ(outer.GetID(), 2);
    EXPECT_EQ(outer.GetMarker(), 'A');
    // The stored sides 10, 20, 110, 220 change places in pairs on the way in.
    EXPECT_EQ(outer.Rect(), OBGenericRect<int>(20, 10, 220, 110));
    OBTxeText& outerText = *outer.Text();
    EXPECT_EQ(outerText.GetText(OBRangeSpec(0, 7), false, false), "level 2");
    // "level 2" is seven characters long and the inner note was put right behind them.
    OBScriptNote inner(outerText.EmbeddedRefAt(7).Item());
    EXPECT_EQ(inner.GetID(), 1);
    EXPECT_EQ(inner.Text()->GetText(OBRangeSpec(0, inner.Text()->TextLength()), false, false), "level 1");

    OBTxeText& readHeader = read->GetSPText()->HeaderMgr().HeaderText();
    // "PAGE " fills offsets 0 to 4, so the first field is at 5. It takes two characters, which
    // puts the named one at 7.
    const OBEmbeddedRef page = readHeader.EmbeddedRefAt(5);
    EXPECT_EQ(page.Type(), OBEmbeddedHeaderObject::kType);
    EXPECT_EQ(page.Value1(), kPageNumberField);
    const OBEmbeddedRef named = readHeader.EmbeddedRefAt(7);
    ASSERT_EQ(named.Type(), OBEmbeddedHeaderObject::kType);
    EXPECT_EQ(named.Value1(), kNamedField);
    // The name is checked for the named field only, as that is the kind whose data the engine's
    // file keeps.
    EXPECT_EQ(OBEmbeddedHeaderObject(named.Item()).Name(), "Named");
    const OBParagraphDesc moved = readHeader.GetParagraphDesc(OBRangeSpec(0));
    EXPECT_EQ(moved.GetLeftIndent(), leftIndent + 36);
    EXPECT_EQ(moved.GetFirstIndent(), 0);
}

TEST_F(OBFourFileReaderTest, DamagedRecordsAreRefusedWhole)
{
    // Filler long enough for the longest run written below, 257 bytes. The hand-written records
    // refer to it, so it has to live until they are packed.
    const std::vector<std::uint8_t> run(300, 'x');
    const auto withItem = [&](std::int16_t key, const auto& record) {
        O4TestFile file = File();
        file.Add(key, record);
        return file.File();
    };
    const auto withObject = [](const O4PackObject& record) {
        OBTxeText script(nullptr, nullptr);
        script.InsertString("BOB\rHello.", OBRangeSpec(0));
        // Offset 4 is the start of "Hello.", behind the three letters and the return.
        O4TestFile::Embed(script, 4, kOBEmbedItemKind, record);
        return O4TestFile(script).File();
    };
    O4PackObjectArray longName;
    longName.Append(std::make_unique<HandPacked>(Packed([&](txeFileWalker* walker) {
        // The bytes are packed directly instead of going through a name record, which makes a name
        // of 257 bytes, more than the reader's buffer takes.
        txePackBytes(walker, run.data(), 257);
    })));
    O4MoreContinued longMark;
    // Only one of the marks is too long; that must be enough to refuse the file.
    longMark.marks[1] = std::string(40, 'M');
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a name longer than its buffer", withItem(kCharacters, longName)},
        {"a mark longer than its buffer", withItem(kMoreContinued, longMark)},
        {"a note's text shorter than its length", withObject(Packed([&](txeFileWalker* walker) {
             txePackNumber(walker, kTxeShort, kO4ScriptNoteKind);
             // The record announces 1000 bytes of text and delivers 10. The reader has to notice
             // that the data ends early instead of reading on.
             txePackNumber(walker, kTxeLong, 1000);
             txePackBytes(walker, run.data(), 10);
         }))},
        {"notes nested three deep", withObject(NestedNotes(3))},
    };
    for (const auto& row : cases) {
        mRefusal.clear();
        EXPECT_EQ(Read(row.bytes), nullptr) << row.name;
        EXPECT_EQ(mRefusal, "Corrupted file") << row.name;
    }
    // Two levels are accepted by the same route, so the refusal above comes from the third level
    // and not from nesting as such.
    EXPECT_NE(Read(withObject(NestedNotes(2))), nullptr) << mRefusal;
}

// A script with every part the older generation stored, saved in the binary and in the XML format: both read back
// into the script that was read. An item the program leaves unread changes nothing.
TEST_F(OBFourFileReaderTest, AReadScriptSavesAndReopensAsItWasRead)
{
    // Offset 21 is the start of the name under the heading, so a note stands in the middle of the
    // script and not at its edge.
    O4TestFile::Embed(*mDocument->GetSPText(), 21, kOBEmbedItemKind, NestedNotes(1));
    O4PackObjectArray runs;
    runs.Append(Made<O4ParDataObject>([](O4ParDataObject& record) {
        record.end = 21;
        record.first = "12A";
    }));
    O4PackObjectArray markers;
    markers.Append(Made<O4NoteMarker>([](O4NoteMarker& record) {
        record.SetName("Idea");
        record.marker = 'A';
    }));
    O4PackObjectArray revisions;
    revisions.Append(Made<O4RevisionObject>([](O4RevisionObject& record) {
        record.SetName("Blue");
        record.colour = {0, 0, 0xFFFF, 0};
        record.identifier = 1;
    }));
    O4PackObjectArray locked;
    // The page starts are 0 and 21, with no second values, so these pages are numbered in order.
    for (const std::int32_t start : {0, 21})
        locked.Append(Made<O4LockedDataObject>([&](O4LockedDataObject& record) { record.pageStart = start; }));
    O4PackObjectArray deletions;
    deletions.Append(Made<O4DeletionDataObject>([](O4DeletionDataObject& record) {
        record.offset = 5;
        // The same number as the revision's identifier above, so the deletion belongs to Blue.
        record.revision = 1;
    }));
    O4PackObjectArray titles;
    for (const char* title : {"CONTACT", "AUTHOR", "TITLE"})
        titles.Append(Made<O4TitlePageObject>([&](O4TitlePageObject& record) { record.text = title; }));
    const O4HeaderText headerRecord = HeaderRecord("THE HEADER", false);

    // Builds the file from the same records each time, so the two results differ only in the item
    // that is to be ignored.
    const auto older = [&](bool withIgnoredItem) {
        O4TestFile file = File();
        file.Add(kElements, OldElements());
        file.Add(kParagraphs, runs);
        file.Add(kMacros, Macros(20));
        file.Add(kCharacters, Names({"BOB"}));
        file.Add(kNoteMarkers, markers);
        file.Add(kRevisions, revisions);
        file.Add(kTitlePage, titles);
        file.Add(kLockedPages, locked);
        file.Add(kHeader, headerRecord);
        file.Add(kDeletions, deletions);
        if (withIgnoredItem)
            file.Add(kIgnored, Names({"anything"}));
        return file.File();
    };
    const auto read = Read(older(true));
    ASSERT_NE(read, nullptr) << mRefusal;
    // Reading must leave the text ready to be drawn.
    EXPECT_FALSE(read->GetSPText()->IsDrawingSuppressed());
    // The script as first read is the yardstick: each later copy is compared with it and not with
    // the older file.
    const std::string parts = Parts(*read);
    const auto withoutIgnored = Read(older(false));
    ASSERT_NE(withoutIgnored, nullptr) << mRefusal;
    EXPECT_EQ(Parts(*withoutIgnored), parts) << "the unread item changed the script";

    OBMemObject binary;
    OBODataStream stream(binary);
    read->Write(stream);
    // The saved bytes take the same road as an older file, so Read has to tell the two formats
    // apart.
    const auto reopened = Read(Bytes(binary.GetData(), binary.GetData() + binary.GetSize()));
    ASSERT_NE(reopened, nullptr) << mRefusal;
    EXPECT_EQ(Parts(*reopened), parts) << "binary";

    const std::string xml = OBXMLDocumentFactory::Instance().CreateFor(read->GetXMLParts())->SaveToBytes();
    OBSPDocument fromXML(&mReadPlatform);
    // Read into a fresh document, so nothing can be left over from the one that was saved.
    OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(fromXML.GetXMLParts(), "Script");
    EXPECT_EQ(Parts(fromXML), parts) << "XML";
    // If the note or the header were lost in the first read, all the copies would still agree.
    // These two checks rule that out.
    EXPECT_NE(parts.find("note 1: level 1"), std::string::npos) << parts;
    EXPECT_NE(parts.find("header: THE HEADER"), std::string::npos) << parts;
}

// Settings the older generation kept beside the text must stay with the script once it is saved in its own format.
TEST_F(OBFourFileReaderTest, OlderDisplayAndPageSettingsAreKeptThroughASave)
{
    // Slot 1 hides the header, slot 2 lets it stand on the first page and slot 3 gives the first
    // page the number 5.
    O4PageLayout layout;
    layout.SetL(1, 0);
    layout.SetL(2, 1);
    layout.SetL(3, 5);
    layout.SetL(8, 72);
    layout.SetL(9, 72);
    O4DocumentPref preferences;
    // Turns off splitting at sentences, which is shown as "splits 0" below.
    preferences.values[10] = 0;
    O4OmbrelData colours;
    // The first three values are the red, green and blue parts, four hex digits each when printed:
    // FFFF, 0 and 0 give #FFFF00000000.
    colours.first = {0xFFFF, 0, 0, 0};
    colours.second = {0, 0, 0x8000, 0};
    O4PackObjectArray markers;
    markers.Append(Made<O4NoteMarker>([&](O4NoteMarker& record) {
        record.SetName("Off");
        record.marker = 'B';
        // The marker is switched off, which differs from the value the other tests leave in place.
        record.active = 0;
    }));
    O4TestFile file = File();
    file.Add(kPageLayout, layout);
    file.Add(kDocumentPref, preferences);
    file.Add(kDisplayColours, colours);
    file.Add(kNoteMarkers, markers);
    const auto read = Read(file.File());
    ASSERT_NE(read, nullptr) << mRefusal;

    const auto settings = [](OBSPDocument& document) {
        OBSPText& text = *document.GetSPText();
        const OBHeaderMgr& header = text.HeaderMgr();
        std::ostringstream shown;
        // The number is kept as an offset, so a first page of 5 is stored as 4 and the 1 is added
        // back for printing. The background is asked of OBTxeText by name, past a version of
        // OBSPText's own.
        shown << "header " << header.IsHeaderVisible() << "/" << header.IsHeaderOnFirstPage() << " first page "
              << header.PageNumberOffset() + 1 << "; splits " << text.SplitsAtSentences() << "; colours "
              << OBXMLValues::FormatColor(text.ForegroundColor()) << " on "
              << OBXMLValues::FormatColor(text.OBTxeText::BackgroundColor()) << "; markers";
        for (const OBNoteMarker& marker : text.Data().Data().mScriptNoteMgr.GetDefinitions())
            shown << " " << marker.GetName() << "=" << marker.IsActive();
        return shown.str();
    };
    const std::string expected =
        "header 0/1 first page 5; splits 0; colours #FFFF00000000 on #000000008000; markers Off=0";
    EXPECT_EQ(settings(*read), expected);

    const std::string xml = OBXMLDocumentFactory::Instance().CreateFor(read->GetXMLParts())->SaveToBytes();
    OBSPDocument fromXML(&mReadPlatform);
    OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(fromXML.GetXMLParts(), "Script");
    // The same text has to come out after the save, so each of these settings must also be written
    // to and read from XML.
    EXPECT_EQ(settings(fromXML), expected);
}

// The older records carry no IDs and every note the same one: each definition keeps its own identity, and each
// note the definition its marker shows, through a save in the program's own format.
TEST_F(OBFourFileReaderTest, EachNoteDefinitionAndTheNotesOfItStayApartThroughASave)
{
    O4PackObjectArray markers;
    // The order gives the IDs 1, 2 and 3 after reading, although the records themselves carry
    // none.
    for (const auto& [name, marker] : {std::pair{"Idea", '!'}, {"Question", '?'}, {"Later", '*'}})
        markers.Append(Made<O4NoteMarker>([&](O4NoteMarker& record) {
            record.SetName(name);
            record.marker = marker;
        }));
    // Each note goes in at offset 0 and pushes the earlier ones back, so the script holds them as
    // ?, * and !. This differs from the order of the definitions, so matching them up by position
    // would fail.
    for (const char marker : {'!', '*', '?'}) {
        OBTxeText noteText(nullptr, nullptr);
        noteText.InsertString(std::string(1, marker), OBRangeSpec(0));
        // All three notes get the ID 1. Only the marker can lead each of them to its definition.
        O4ScriptNoteEmbeddedRef note = OlderNote(noteText, 1);
        note.c = marker;
        O4TestFile::Embed(*mDocument->GetSPText(), 0, kOBEmbedItemKind, note);
    }
    const auto read = ReadWith(kNoteMarkers, markers);
    ASSERT_NE(read, nullptr) << mRefusal;

    const auto notes = [](OBSPDocument& document) {
        OBSPText& text = *document.GetSPText();
        std::ostringstream shown;
        for (const OBNoteMarker& definition : text.Data().Data().mScriptNoteMgr.GetDefinitions())
            shown << definition.GetID() << definition.Marker() << definition.GetName() << " ";
        shown << "notes";
        std::int32_t offset = -1;
        for (OBEmbeddedRef note = text.FindEmbeddedRef(OBSearchDirection::Forward, ++offset, OBScriptNote::kType);
             !note.IsEmpty(); note = text.FindEmbeddedRef(OBSearchDirection::Forward, ++offset, OBScriptNote::kType)) {
            const OBScriptNote read(note.Item());
            shown << " " << read.GetID() << read.GetMarker();
        }
        return shown.str();
    };
    // The three definitions come first, then the notes in the order of the text. Each note has
    // taken the ID of the definition with its marker: ? is 2, * is 3 and ! is 1.
    const std::string expected = "1!Idea 2?Question 3*Later notes 2? 3* 1!";
    EXPECT_EQ(notes(*read), expected);

    const std::string xml = OBXMLDocumentFactory::Instance().CreateFor(read->GetXMLParts())->SaveToBytes();
    OBSPDocument fromXML(&mReadPlatform);
    OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(fromXML.GetXMLParts(), "Script");
    EXPECT_EQ(notes(fromXML), expected);
}

// Older files named header fields otherwise than their kinds, or not at all, and left fonts without a size: saved in
// the program's own format and opened, the script saves again as it was saved.
TEST_F(OBFourFileReaderTest, AnOlderHeaderAndPageLayoutSaveAsTheyReopen)
{
    O4TestFile file = File();
    file.Add(kHeader, HeaderRecord("PAGE ", true));
    // A layout with nothing set, so its fonts have no size.
    file.Add(kPageLayout, O4PageLayout());
    const auto read = Read(file.File());
    ASSERT_NE(read, nullptr) << mRefusal;
    // A missing size becomes 12 while reading, so a real size is what gets saved.
    EXPECT_EQ(read->GetSPText()->Data().Data().mSceneNumberMgr.GetFontSpec().GetSize(), 12);

    const std::string xml = OBXMLDocumentFactory::Instance().CreateFor(read->GetXMLParts())->SaveToBytes();
    OBSPDocument fromXML(&mReadPlatform);
    OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(fromXML.GetXMLParts(), "Script");
    OBTxeText& header = fromXML.GetSPText()->HeaderMgr().HeaderText();
    // The fields are told apart by their kind, since their stored names need not match it.
    for (const auto& [offset, kind] : {std::pair{5, kPageNumberField}, {7, kNamedField}})
        EXPECT_EQ(header.EmbeddedRefAt(offset).Value1(), kind) << offset;
    // Byte for byte the same, so opening and saving a script once more changes nothing.
    EXPECT_EQ(OBXMLDocumentFactory::Instance().CreateFor(fromXML.GetXMLParts())->SaveToBytes(), xml);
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
    // Ends 30 bytes into the second item, the macros, so the elements before it are complete.
    const Bytes damaged(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(file.ItemOffsets()[1] + 30));
    const auto withObjects = [&](int noteLevels) {
        OBTxeText script(nullptr, nullptr);
        script.InsertString("INT. BARN - DAY\rANN\rHi.", OBRangeSpec(0));
        // The heading and its return take 16 characters, so the note stands in front of ANN.
        O4TestFile::Embed(script, 16, kOBEmbedItemKind, NestedNotes(noteLevels));
        O4TestFile objects(script);
        objects.Add(kHeader, HeaderRecord("PAGE ", true));
        return objects.File();
    };
    const Bytes notes = withObjects(2);
    const Bytes tooDeep = withObjects(3);
    const std::filesystem::path data(TestPaths::DataFolder());
    // The rows refer to the arrays above instead of copying them, so those must live as long as
    // the table. The same bytes serve as a plain fixture and as a seed, and the folders pass and
    // fail say what the reader is to do with them.
    const struct {
        std::filesystem::path path;
        const Bytes& bytes;
    } kept[] = {
        {data / "older-binary" / "Script.obr", full},
        {data / "fuzz" / "OlderBinary" / "pass" / "script", full},
        {data / "fuzz" / "OlderBinary" / "fail" / "cut-inside-macros", damaged},
        {data / "fuzz" / "OlderBinary" / "pass" / "notes-and-header", notes},
        {data / "fuzz" / "OlderBinary" / "fail" / "notes-too-deep", tooDeep},
    };
    for (const auto& fixture : kept) {
        // Only the presence of the variable counts, so a value of 0 writes the files as well.
        if (std::getenv("OMBREL_WRITE_OLDER_FIXTURES")) {
            std::filesystem::create_directories(fixture.path.parent_path());
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete when it is read back below.
            std::ofstream(fixture.path, std::ios::binary)
                .write(reinterpret_cast<const char*>(fixture.bytes.data()),
                       static_cast<std::streamsize>(fixture.bytes.size()));
        }
        std::ifstream in(fixture.path, std::ios::binary);
        // A file that is missing or cannot be opened reads as no bytes and fails the comparison,
        // which names its path.
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), fixture.bytes)
            << fixture.path;
    }
    // Reads the bytes just built and not the kept files, so the pass and fail folders are
    // confirmed even when a fixture is out of date.
    EXPECT_NE(Read(full), nullptr) << mRefusal;
    EXPECT_NE(Read(notes), nullptr) << mRefusal;
    EXPECT_EQ(Read(damaged), nullptr);
    EXPECT_EQ(Read(tooDeep), nullptr);
}

} // namespace
