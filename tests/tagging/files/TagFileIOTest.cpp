/*
 * Checks how tag documents are written, read and imported, in a binary form with three generations
 * and in an XML form. Most tests fill a document, send it through a file in a temporary folder and
 * compare its lists, serialized, with those from before. The same comparison shows that a refused
 * file leaves the open document untouched. Alerts are answered from a script, so an answer has to
 * be queued before the call that asks. The reader and the test share one generation variable,
 * which a successful binary load or import sets and a refused one leaves alone.
 */
#include "tests/support/TestPaths.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/tagging/files/RecordingProgress.h"
#include "tests/tagging/model/TagModelTestSupport.h"

#include "platform/rbframework/BinaryStream.h"
#include "platform/rbframework/Color.h"
#include "platform/rbframework/FolderItem.h"
#include "tagging/files/TagFileIO.h"
#include "tagging/model/Document.h"
#include "tests/tagging/model/CountedListProgress.h"
#include "tagging/model/TagFormatException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using TagModelTest::Hex;
using TagModelTest::Long;
using Kind = OBQuestion::Kind;

namespace {

// Shown for a wrong mark in the binary form and for XML that holds no tag document; unlike the
// other refusals it does not name the file.
constexpr const char* kNotAQuendarFile = "This is not a quendar file.";

// "é" in Mac OS Roman, as the model holds texts.
const std::string kEAcute = "\x8E";

// A record in every list, the names with an accented letter, a quotation mark and an ampersand.
void FillEveryList(Document& document)
{
    // The identifiers in the records below fit together: categories 0 and 1 are the two added
    // here, and formats 2 and 3 are the types of the two paragraphs.
    document.ZAZCategoryList.AddCategory("Props " + kEAcute, Color(163, 99, 57), 1, 0, 1);
    document.ZAZCategoryList.AddCategory("\"Quoted\" & Co", Color(1, 2, 3), 0, 1, 0);
    const std::int32_t hat = document.ZAZElementList.AddElement(0, "Caf" + kEAcute + " hat");
    const std::int32_t cane = document.ZAZElementList.AddElement(1, "Cane & \"stick\"");
    // A link between the two elements, so that the link lists of the element records are not all
    // empty in the round trip.
    document.ZAZElementList.AddLink(hat, cane);
    document.ScriptElementList.AddElement("Scene Heading", 2, 108, 540);
    document.ScriptElementList.SetElementParams(2, 1, 108, 540, 22);
    document.ScriptElementList.AddElement("Action", 3, 72, 500);
    document.ParagraphList.AddParagraph("12A", "1", "1 2/8", 0, 2, "INT. CAF" + kEAcute + " - DAY");
    document.ParagraphList.AddParagraph("", "", "", 1, 3, "He takes the \"hat\" & leaves.");
    document.ElementInstanceList.AddInstance(0, 1, hat, 0, 13, 3);
    // A start of -1 with length 0 is an instance that covers no text; the sign has to survive both
    // forms.
    document.ElementInstanceList.AddInstance(1, 1, cane, 0, -1, 0);
    document.ElementSceneList.Add(0, 0, hat);
    document.ElementSceneList.Add(0, 1, cane);
    // The negative length and the start "3 & 4", which is no plain number, would be lost by a form
    // that stored them unsigned or as a number.
    document.SceneInfoList.ReadXML(*TagModelTest::Parsed(
        "<QuendarDocument><SceneInfoList count=\"1\"><SceneInfo Eighths=\"2\" Pages=\"1\" SceneID=\"0\" "
        "SceneLength=\"-5\" Start=\"3 &amp; 4\"/></SceneInfoList></QuendarDocument>"));
}

template <typename List>
std::string BinaryOf(const List& list)
{
    BinaryStream stream;
    list.Write(stream);
    return stream.Bytes();
}

// The instance list spells its method in lower case, so the template above does not fit it. For
// this type overload resolution prefers the plain function.
std::string BinaryOf(const ElementInstanceListManager& list)
{
    BinaryStream stream;
    list.write(stream);
    return stream.Bytes();
}

// Each list in both forms, which together hold every field of every record.
template <typename List>
void AddForms(std::vector<std::string>& forms, const List& list)
{
    // The order is fixed, binary first and XML second, because tests pick single entries out of
    // the result by index.
    forms.push_back(BinaryOf(list));
    RecordingProgress progress;
    // Some lists report progress while writing XML and take it as an argument, others take none.
    // The branch that does not fit the list is not instantiated, so one template serves both.
    if constexpr (requires { list.WriteXML(progress); })
        forms.push_back(list.WriteXML(progress)->GetXMLString());
    else
        forms.push_back(list.WriteXML()->GetXMLString());
}

// Gives 14 strings: the list at place n, counted from zero, has its binary form at 2n and its XML
// form at 2n + 1. So 2 is the element list, and 12 and 13 are the scene information. Adding or
// moving a list here shifts the indexes used in the tests.
std::vector<std::string> Forms(const Document& document)
{
    std::vector<std::string> forms;
    AddForms(forms, document.ZAZCategoryList);
    AddForms(forms, document.ZAZElementList);
    AddForms(forms, document.ScriptElementList);
    AddForms(forms, document.ParagraphList);
    AddForms(forms, document.ElementInstanceList);
    AddForms(forms, document.ElementSceneList);
    AddForms(forms, document.SceneInfoList);
    return forms;
}

// The sizes come in the same order as the lists in Forms.
std::vector<std::size_t> ListSizes(const Document& document)
{
    return {document.ZAZCategoryList.List().size(),     document.ZAZElementList.List().size(),
            document.ScriptElementList.List().size(),   document.ParagraphList.List().size(),
            document.ElementInstanceList.List().size(), document.ElementSceneList.List().size(),
            document.SceneInfoList.List().size()};
}

// Round brackets make seven zeros; braces would make a vector of the two numbers 7 and 0.
const std::vector<std::size_t> kSevenEmptyLists(7, 0);

// The seven lists after the mark, in hex: empty but the two given.
std::string Lists(const std::string& categories = "FFFF", const std::string& sceneInfo = "FFFF")
{
    // A list begins with the index of its last record in two bytes, not with its count: FFFF
    // stands for -1, an empty list, and 0000 announces one record.
    return Hex(categories + "FFFF FFFF FFFF FFFF FFFF" + sceneInfo);
}

class TagFileIOTest : public ::testing::Test {
protected:
    FolderItem File(const std::string& name, const std::string& bytes) const
    {
        return FolderItem(folder.Write(name, bytes));
    }
    // Nothing is created here, so the result serves both as a file that cannot be read and as the
    // target of a save.
    FolderItem Missing(const std::string& name) const { return FolderItem(folder.Path() + name); }
    std::string Bytes(const FolderItem& file) const { return file.ReadAll(TagFileIO::kMaximumBytes); }
    // The message of the next refusal, answered.
    void ExpectMessage() { responder.Then(Kind::Alert, OBAnswer::kOK); }
    std::string Message() const { return responder.LastAsked().mMessage; }

    TemporaryFolder folder;
    ScriptedResponder responder;
    RecordingProgress progress;
    // Declared before the reader, which is constructed with it, since members are initialized in
    // the order they are declared.
    TagFileType generation = TagFileType::TG2;
    TagFileIO io{progress, generation};
    Document document;
};

// Three bytes of mark and seven empty lists of two bytes each make the 17.
TEST_F(TagFileIOTest, AnEmptyDocumentIsSeventeenBytesAndLoadsAsSevenEmptyLists)
{
    document.SetDirty(true);
    const FolderItem file = Missing("Empty.tag");
    ASSERT_TRUE(io.Save(file, document));
    EXPECT_EQ(Bytes(file), "TG2" + std::string(14, '\xFF'));
    EXPECT_FALSE(document.FileDirty());
    const std::vector<std::string> steps{"show Saving File...|Saving File|6", "update 1", "update 1", "update 1",
                                         "update 1", "update 1", "update 1", "close"};
    EXPECT_EQ(progress.calls, steps);

    // Starts out full, so that the empty lists found after the load must come from the file and
    // not from a new document.
    Document full;
    FillEveryList(full);
    full.SetDirty(true);
    ASSERT_TRUE(io.Load(file, full));
    EXPECT_EQ(ListSizes(full), kSevenEmptyLists);
    EXPECT_EQ(full.FileName, "Empty.tag");
    // A save clears the modified flag, but Load does not touch it; clearing it is left to the
    // caller.
    EXPECT_TRUE(full.FileDirty());
}

TEST_F(TagFileIOTest, AnEmptyDocumentsXMLFormIsTheSevenListsWithCountZero)
{
    const FolderItem file = Missing("Empty.xml");
    ASSERT_TRUE(io.SaveXML(file, document));
    // The bytes are compared whole, so the order of the lists, the quotes of the declaration and
    // the absence of line breaks are all part of the expected form.
    EXPECT_EQ(Bytes(file), "<?xml version='1.0'?><QuendarDocument><CategoryList count=\"0\"/><ElementList count=\"0\"/>"
                           "<ScriptElementList count=\"0\"/><ParagraphList count=\"0\"/><ElementInstanceList count=\"0\"/>"
                           "<ElementSceneList count=\"0\"/><SceneInfoList count=\"0\"/></QuendarDocument>");
    Document full;
    FillEveryList(full);
    ASSERT_TRUE(io.LoadXML(file, full));
    EXPECT_EQ(ListSizes(full), kSevenEmptyLists);
    EXPECT_EQ(full.FileName, "Empty.xml");
}

TEST_F(TagFileIOTest, EveryListRoundTripsInBothFormsFieldByField)
{
    FillEveryList(document);
    document.SetDirty(true);
    const std::vector<std::string> before = Forms(document);
    // Guards the test itself: a list left empty by FillEveryList would round-trip without proving
    // anything.
    ASSERT_EQ(ListSizes(document), (std::vector<std::size_t>{2, 2, 2, 2, 2, 2, 1}));
    const FolderItem binary = Missing("Pilot.tag");
    const FolderItem xml = Missing("Pilot.xml");
    ASSERT_TRUE(io.Save(binary, document));
    document.SetDirty(true);
    // Drops the calls of the binary save, so that the recording begins with those of SaveXML.
    progress.calls.clear();
    ASSERT_TRUE(io.SaveXML(xml, document));
    EXPECT_FALSE(document.FileDirty());
    // The category, paragraph, instance, element-scene and scene lists show each record, every list a step:
    // the bar's one maximum is all of them, so it fills once.
    std::vector<std::string> creating{"show Creating XML||16"};
    // The 16 steps are 2 categories, 2 paragraphs, 2 instances, 2 element-scene records and 1
    // scene, which is 9, and one for each of the 7 lists.
    creating.insert(creating.end(), 16, "update 1");
    creating.emplace_back("close");
    // Only the beginning is compared, as writing the file may report further calls; the size check
    // keeps the range below inside the vector.
    ASSERT_GE(progress.calls.size(), creating.size());
    EXPECT_EQ(std::vector<std::string>(progress.calls.begin(), progress.calls.begin() + creating.size()), creating);
    EXPECT_EQ(Forms(document), before) << "a save changed what it saved";
    // The accented letter is the one byte 8E in the model and has to become the two bytes C3 A9 in
    // the file.
    EXPECT_NE(Bytes(xml).find("Props \xC3\xA9"), std::string::npos) << "the XML form is UTF-8";

    for (const FolderItem& file : {binary, xml}) {
        SCOPED_TRACE(file.Name());
        Document read;
        // Set to a generation the files do not have, so that the change to TG2 by the binary load
        // shows, and so does the XML load leaving it alone.
        generation = TagFileType::TAG;
        ASSERT_TRUE(file.Name() == "Pilot.tag" ? io.Load(file, read) : io.LoadXML(file, read));
        EXPECT_EQ(Forms(read), before);
        EXPECT_EQ(read.ZAZCategoryList.List()[1]->GetText(), "\"Quoted\" & Co");
        EXPECT_EQ(read.ParagraphList.List()[0]->GetText(), "INT. CAF" + kEAcute + " - DAY");
        EXPECT_EQ(read.FileName, file.Name());
        EXPECT_EQ(generation, file.Name() == "Pilot.tag" ? TagFileType::TG2 : TagFileType::TAG)
            << "only the binary form has generations";
    }
}

TEST_F(TagFileIOTest, AnUnknownMarkIsNoQuendarFileAndChangesNothing)
{
    FillEveryList(document);
    const std::vector<std::string> before = Forms(document);
    generation = TagFileType::TG1;
    // The lists after the mark are well formed, so the mark alone is the reason for the refusal.
    const FolderItem file = File("Other.tag", Hex("54 47 33") + Lists());
    ExpectMessage();
    EXPECT_FALSE(io.Load(file, document));
    EXPECT_EQ(Message(), kNotAQuendarFile);
    // Each refusal asks once and uses up one answer, so Import needs its own.
    ExpectMessage();
    EXPECT_FALSE(io.Import(file, document));
    EXPECT_EQ(Message(), kNotAQuendarFile);
    EXPECT_EQ(Forms(document), before);
    EXPECT_EQ(generation, TagFileType::TG1);
}

TEST_F(TagFileIOTest, EachGenerationReadsItsOwnWidthsAndTheCategoryFileStaysAtTheLast)
{
    // Marks compare ignoring case; the first generation's numbers are unsigned 16 bits.
    ASSERT_TRUE(io.Load(File("Old.tag", "tag" + Lists("0000 0001 41 FFFF 0002 00A3 0063 0039 0001 0000 0000")), document));
    // The mark was written as "tag" in lower case and still selects the first generation.
    EXPECT_EQ(generation, TagFileType::TAG);
    ASSERT_EQ(document.ZAZCategoryList.List().size(), 1U);
    // FFFF is read as 65535 in an identifier, while the same bytes as a list's bound mean -1.
    EXPECT_EQ(document.ZAZCategoryList.List()[0]->ID(), 65535);
    EXPECT_EQ(document.ZAZElementList.List().size(), 0U) << "a bound FF FF is still an empty list";

    // The category file has neither mark nor generation. Its numbers take 32 bits even though the
    // document came from 16-bit fields, so the identifier goes out as 0000FFFF.
    const FolderItem categories = Missing("Categories");
    ASSERT_TRUE(io.SaveCategoryList(categories, document));
    EXPECT_EQ(Bytes(categories),
              Hex("0000 0001 41 0000FFFF 00000002 000000A3 00000063 00000039 00000001 00000000 00000000"));
    Document read;
    ASSERT_TRUE(io.LoadCategoryList(&categories, read));
    EXPECT_EQ(Forms(read)[0], Forms(document)[0]) << "read with 32-bit fields after a first-generation file";
    EXPECT_EQ(generation, TagFileType::TAG) << "a category file has no generation";
    // No answer is queued: a null file is turned down without a message.
    EXPECT_FALSE(io.LoadCategoryList(nullptr, read));

    // Eighths, pages, scene, length, then a start of 12 as a number.
    ASSERT_TRUE(io.Load(File("Middle.tag", "TG1" + Lists("FFFF", "0000 00000001 00000002 00000003 00000004 0000000C")),
                        document));
    EXPECT_EQ(generation, TagFileType::TG1);
    ASSERT_EQ(document.SceneInfoList.List().size(), 1U);
    // In this generation the start is stored as the number 0C, and the reader turns it into the
    // text "12" that the model holds.
    EXPECT_EQ(document.SceneInfoList.List()[0]->Start(), "12");
    EXPECT_EQ(document.ZAZCategoryList.List().size(), 0U) << "every list is replaced";

    ASSERT_TRUE(io.Load(File("New.tag", "TG2" + Lists("FFFF", "0000 00000001 00000002 00000003 00000004 0002 3132")),
                        document));
    // In the last generation the start is itself a text, a length of 2 and then the two
    // characters, and it gives the same value.
    EXPECT_EQ(document.SceneInfoList.List()[0]->Start(), "12");
}

// The strings are first read directly, where damage appears as an exception, and then through
// files, where the same damage becomes a message and a false result.
TEST_F(TagFileIOTest, EveryProperPrefixOfEitherFormIsRefusedAndTheDocumentStays)
{
    Document full;
    FillEveryList(full);
    const std::string binary = io.WriteBinary(full);
    const std::string xml = io.WriteXMLText(full);
    // The loop stops one byte short of the whole, the one length that can be read. Each cut gets a
    // new document, so nothing read from one can affect the next.
    for (std::size_t size = 0; size < binary.size(); ++size) {
        Document read;
        EXPECT_THROW(TagFileIO::ReadBinary(binary.substr(0, size), read), TagFormatException) << size << " bytes";
    }
    for (std::size_t size = 0; size < xml.size(); ++size) {
        Document read;
        EXPECT_THROW(io.ReadXMLText(xml.substr(0, size), "Cut", read), TagFormatException) << size << " bytes";
    }
    // Through the files, a sample of them.
    FillEveryList(document);
    const std::vector<std::string> before = Forms(document);
    for (const std::string* form : {&binary, &xml}) {
        // The step keeps the sample to at most 16 files: for 320 bytes it is 1 + 20 = 21, giving
        // the sizes 0, 21 and so on up to 315.
        for (std::size_t size = 0; size < form->size(); size += 1 + form->size() / 16) {
            const FolderItem file = File("Cut", form->substr(0, size));
            ExpectMessage();
            ASSERT_FALSE(form == &binary ? io.Load(file, document) : io.LoadXML(file, document)) << size << " bytes";
        }
    }
    EXPECT_EQ(Forms(document), before);
    EXPECT_EQ(generation, TagFileType::TG2);
}

TEST_F(TagFileIOTest, DamagedFilesAreRefusedNamingTheFileAndTheReason)
{
    // One element "X" of ID 1 in category 0, linking to 2, linked from none.
    const std::string element = "0001 58 00000001 00000000 0000 00000002 FFFF";
    // An empty category list, the given element list, then the five lists that follow it. Passing
    // an empty rest makes the file end inside the elements.
    const auto tagFile = [](const std::string& elements, const std::string& rest = "FFFF FFFF FFFF FFFF FFFF") {
        return "TG2" + Hex("FFFF" + elements + rest);
    };
    // The undamaged file has to be readable, otherwise the cases below could fail for a reason
    // they do not name.
    ASSERT_NO_THROW(TagFileIO::ReadBinary(tagFile("0000" + element), document));
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // A bound of 0001 announces a second element that is not there. A text length of 7FFF asks for
    // 32767 bytes where only a few follow, and the same value as a link bound announces 32768
    // links where one is given.
    const std::vector<Case> cases{
        {"a raised count", tagFile("0001" + element), "The tag file ends inside the element list."},
        {"a length past the end", tagFile("0000 7FFF 58 00000001"), "The tag file ends inside the element list."},
        {"a link bound past the end", tagFile("0000 0001 58 00000001 00000000 7FFF 00000002", ""),
         "The tag file ends inside the element list."},
        {"bytes after the last list", tagFile("0000" + element) + "\x01", "There are 1 bytes after the last list."},
        {"a cut mark", "TG", kNotAQuendarFile},
    };
    FillEveryList(document);
    const std::vector<std::string> before = Forms(document);
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        ExpectMessage();
        EXPECT_FALSE(io.Load(File("Pilot.tag", damaged.bytes), document));
        // One side is made a string so that the characters are compared; two character pointers
        // would be compared as addresses.
        const std::string expected = damaged.reason == std::string(kNotAQuendarFile)
                                         ? kNotAQuendarFile
                                         : "Pilot.tag cannot be read: " + std::string(damaged.reason);
        EXPECT_EQ(Message(), expected);
    }
    EXPECT_EQ(Forms(document), before);
}

TEST_F(TagFileIOTest, FilesTooLargeOrUnreadableAreRefusedWithTheReason)
{
    FillEveryList(document);
    const std::vector<std::string> before = Forms(document);
    const FolderItem large = File("Large.tag", "TG2");
    // Growing the file to one byte past the limit is enough, without the test having to build that
    // much content.
    std::filesystem::resize_file(large.Path(), TagFileIO::kMaximumBytes + 1);
    const FolderItem xml = File("Large.xml", "<");
    std::filesystem::resize_file(xml.Path(), TagFileIO::kMaximumBytes + 1);
    const FolderItem missing = Missing("Gone.tag");
    // The first two rounds meet the size limit, in the binary and the XML form. The last two meet
    // a missing file, by way of Import and of the category file.
    for (int which = 0; which < 4; ++which) {
        ExpectMessage();
        const bool read = which == 0   ? io.Load(large, document)
                          : which == 1 ? io.LoadXML(xml, document)
                          : which == 2 ? io.Import(missing, document)
                                       : io.LoadCategoryList(&missing, document);
        EXPECT_FALSE(read);
        const std::string message = Message();
        EXPECT_NE(message.find(which < 2 ? "too large" : "Gone.tag cannot be read"), std::string::npos) << message;
    }
    EXPECT_EQ(Forms(document), before);
}

TEST_F(TagFileIOTest, TheXMLFormTakesWhatIsThereAndRefusesOtherFiles)
{
    FillEveryList(document);
    const std::vector<std::string> before = Forms(document);
    // No scene information: the document keeps its own.
    const std::string withoutSceneInfo =
        "<?xml version='1.0'?><QuendarDocument><CategoryList count=\"1\"><Category><Text>Wardrobe</Text><ID>7</ID>"
        "</Category></CategoryList></QuendarDocument>";
    // Lists the XML form does not mention stay as they are, unlike in the binary form, where all
    // seven are present and replaced.
    ASSERT_TRUE(io.LoadXML(File("Partial.xml", withoutSceneInfo), document));
    ASSERT_EQ(document.ZAZCategoryList.List().size(), 1U);
    EXPECT_EQ(document.ZAZCategoryList.List()[0]->GetText(), "Wardrobe");
    EXPECT_EQ(Forms(document)[2], before[2]) << "the element list stays as it was";
    EXPECT_EQ(Forms(document)[13], before[13]) << "the scene information stays as it was";

    // The lists are also found when QuendarDocument is not the root but stands inside another
    // element.
    const std::string wrapped = "<QuendarFile><QuendarDocument><ElementList count=\"0\"/></QuendarDocument></QuendarFile>";
    ASSERT_TRUE(io.LoadXML(File("Wrapped.xml", wrapped), document));
    EXPECT_TRUE(document.ZAZElementList.List().empty());

    // Taken again here, because the two loads above succeeded and changed the document.
    const std::vector<std::string> kept = Forms(document);
    struct Case {
        const char* bytes;
        const char* message;
    };
    // XML of another kind and an empty file get the general message. A tag document with an
    // unclosed element gets the file's name and the line of the error.
    const std::vector<Case> refused{
        {"<?xml version=\"1.0\"?>\n<Ombrel Version=\"1\" DocumentType=\"Script\"><Content/></Ombrel>\n", kNotAQuendarFile},
        {"", kNotAQuendarFile},
        {"<QuendarDocument><CategoryList count=\"1\"></QuendarDocument>", "Other.xml cannot be read: Line 1: "},
    };
    for (const Case& other : refused) {
        SCOPED_TRACE(other.bytes);
        ExpectMessage();
        EXPECT_FALSE(io.LoadXML(File("Other.xml", other.bytes), document));
        // Only the beginning is compared, since what follows the line number is the parser's own
        // wording.
        EXPECT_EQ(Message().substr(0, std::string(other.message).size()), other.message);
    }
    EXPECT_EQ(Forms(document), kept);
    // The name still comes from the last load that succeeded; a refused file must not rename the
    // document.
    EXPECT_EQ(document.FileName, "Wrapped.xml");
}

TEST_F(TagFileIOTest, AFailedSaveSaysWhyKeepsTheFileAndLeavesTheDocumentModified)
{
    document.SetDirty(true);
    // The folder does not exist, so the write itself fails, whatever the document holds.
    const FolderItem nowhere = Missing("No folder/Pilot.tag");
    ExpectMessage();
    EXPECT_FALSE(io.Save(nowhere, document));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the text. The rest is the reason given for the failed write.
    EXPECT_EQ(Message().rfind("Pilot.tag cannot be written: ", 0), 0U) << Message();
    ExpectMessage();
    EXPECT_FALSE(io.SaveXML(nowhere, document));
    EXPECT_EQ(Message().rfind("error saving file: Pilot.tag cannot be written: ", 0), 0U) << Message();
    ExpectMessage();
    EXPECT_FALSE(io.SaveCategoryList(nowhere, document));
    EXPECT_TRUE(document.FileDirty());
    // The progress window has to be closed after a failure as well, or it would stay open.
    EXPECT_EQ(progress.calls.back(), "close");

    // A text longer than its 16-bit length can count.
    const FolderItem kept = File("Kept.tag", "old");
    // The length field is a signed 16-bit number, so 32767 bytes is the most a text can have, and
    // 40000 is refused.
    document.ParagraphList.AddParagraph("", "", "", 0, 1, std::string(40000, 'a'));
    ExpectMessage();
    EXPECT_FALSE(io.Save(kept, document));
    EXPECT_EQ(Message(), "Kept.tag cannot be written: A tag file cannot store a text of more than 32767 bytes in the "
                         "paragraph list.");
    // The refusal must come before the existing file is emptied or partly overwritten.
    EXPECT_EQ(Bytes(kept), "old");
    EXPECT_TRUE(document.FileDirty());
}

// The open script of the import: paragraphs numbered from 0, with their texts.
void AddScriptParagraphs(Document& script, const std::vector<std::string>& texts)
{
    // The first paragraph gets type 2, a heading, and the others type 3, the same numbers the tag
    // document uses for its formats.
    for (std::size_t number = 0; number < texts.size(); ++number)
        script.ParagraphList.AddParagraph("", "", "", static_cast<std::int32_t>(number), number == 0 ? 2 : 3,
                                          texts[number]);
    // Gives the script scene information of its own, which the tag document lacks, so that the
    // tests can see the import keep it.
    script.SceneInfoList.ReadXML(*TagModelTest::Parsed(
        "<D><SceneInfoList count=\"1\"><SceneInfo SceneID=\"0\" Pages=\"4\"/></SceneInfoList></D>"));
}

// The example of the import: paragraphs 10 (a heading), 20 and 30; instances on 20 and on 25.
std::string TagDocumentOfThreeParagraphs(TagFileIO& io)
{
    Document tags;
    tags.ZAZCategoryList.AddCategory("Props", Color(0, 0, 0), 1, 0, 0);
    const std::int32_t cane = tags.ZAZElementList.AddElement(0, "cane");
    tags.ScriptElementList.AddElement("Scene Heading", 2, 108, 540);
    tags.ScriptElementList.SetElementParams(2, 0, 108, 540, 24);
    tags.ScriptElementList.AddElement("Action", 3, 72, 500);
    tags.ScriptElementList.SetElementParams(3, 0, 72, 500, 12);
    // The identifiers 10, 20 and 30 differ from the script's 0, 1 and 2 on purpose: an import that
    // matched identifiers instead of positions would find no paragraph.
    tags.ParagraphList.AddParagraph("", "", "", 10, 2, "INT. HALL - DAY");
    tags.ParagraphList.AddParagraph("", "", "", 20, 3, "A cane.");
    tags.ParagraphList.AddParagraph("", "", "", 30, 3, "Nothing else.");
    // Start 2 and length 4 cover "cane" in "A cane."; the 10 is the identifier of the scene's
    // heading.
    tags.ElementInstanceList.AddInstance(0, 20, cane, 10, 2, 4);
    // No paragraph has the identifier 25, so this instance has no position to carry over.
    tags.ElementInstanceList.AddInstance(0, 25, cane, 30, 0, 4);
    // Scene 99 does not exist. The record is there to show that the import does not copy this
    // list.
    tags.ElementSceneList.Add(99, 0, cane);
    return io.WriteBinary(tags);
}

TEST_F(TagFileIOTest, AnImportPutsEachInstanceOnTheParagraphAtItsPosition)
{
    // The heading differs from the tag document's only in case, and the question asked is still
    // the plain one about replacing, not the one about another script.
    AddScriptParagraphs(document, {"int. hall - day", "A cane.", "Nothing else."});
    document.ZAZCategoryList.LoadDefaultCategories();
    generation = TagFileType::TAG;
    // Holds the forms of all the lists despite its name; the scene information at index 12 is the
    // one compared later.
    const std::vector<std::string> paragraphsBefore = Forms(document);
    const std::size_t formatsBefore = document.ScriptElementList.List().size();
    const std::int32_t topExtraBefore = document.ParagraphList.List()[1]->TopExtra();
    responder.Then(Kind::Alert, OBAnswer::kOK);
    ASSERT_TRUE(io.Import(File("Hall.tag", TagDocumentOfThreeParagraphs(io)), document));
    EXPECT_EQ(responder.LastAsked().mMessage, "Importing Hall.tag replaces every category, element and tag of this "
                                              "script with those of the tag document.  Import it?");
    EXPECT_TRUE(document.FileDirty());
    EXPECT_EQ(generation, TagFileType::TG2);

    std::vector<std::vector<std::int32_t>> anchors;
    for (const auto& instance : document.ElementInstanceList.List())
        anchors.push_back({instance->ParagraphID(), instance->SceneID(), instance->Start(), instance->Length()});
    // Paragraph 20 is second in its document, so its instance moves to paragraph 1, and scene 10,
    // the first, becomes 0. The instance on 25 is kept with -1 for both its paragraph and its
    // scene, its start and length unchanged.
    EXPECT_EQ(anchors, (std::vector<std::vector<std::int32_t>>{{1, 0, 2, 4}, {-1, -1, 0, 4}}));
    EXPECT_EQ(document.ZAZCategoryList.List().size(), 1U);
    EXPECT_EQ(document.ZAZElementList.List().size(), 1U);
    // The tag document brings two formats of its own, and neither may replace or join those of the
    // script.
    EXPECT_EQ(document.ScriptElementList.List().size(), formatsBefore) << "the script's formats stay";
    const auto& paragraphs = document.ParagraphList.List();
    EXPECT_EQ(paragraphs[0]->GetText(), "int. hall - day") << "the script's texts stay";
    EXPECT_EQ(paragraphs[1]->TopExtra(), topExtraBefore) << "and so does their layout";
    EXPECT_EQ(Forms(document)[12], paragraphsBefore[12]) << "the scene information stays";
    std::vector<std::vector<std::int32_t>> scenes;
    for (const auto& entry : document.ElementSceneList.List())
        scenes.push_back({entry->GetSceneID(), entry->GetCategoryID(), entry->GetElementID()});
    // One record for each instance, as scene, category and element: the anchored one gives scene
    // 0, the other -1, and the record for scene 99 is gone.
    EXPECT_EQ(scenes, (std::vector<std::vector<std::int32_t>>{{0, 0, 1}, {-1, 0, 1}})) << "rebuilt from the instances";
}

TEST_F(TagFileIOTest, AnImportFromAnotherScriptAsksFirst)
{
    const std::string tags = TagDocumentOfThreeParagraphs(io);
    struct Case {
        const char* what;
        std::vector<std::string> texts;
    };
    // Each case differs in one way. The first has the same three paragraphs followed by seven
    // more. The second has the right number, but another text where the tagged paragraph should
    // be.
    const std::vector<Case> others{
        {"ten paragraphs", {"INT. HALL - DAY", "A cane.", "Nothing else.", "4", "5", "6", "7", "8", "9", "10"}},
        {"another tagged text", {"INT. HALL - DAY", "Hat.", "Nothing else."}},
    };
    for (const Case& other : others) {
        SCOPED_TRACE(other.what);
        Document script;
        AddScriptParagraphs(script, other.texts);
        // Differs from the generation of the tag document, so that a cancelled import which still
        // changed it would be noticed.
        generation = TagFileType::TG1;
        const std::vector<std::string> before = Forms(script);
        responder.Then(Kind::Alert, OBAnswer::kCancel);
        EXPECT_FALSE(io.Import(File("Hall.tag", tags), script));
        EXPECT_NE(responder.LastAsked().mMessage.find("Its paragraphs are not this script's"), std::string::npos);
        EXPECT_EQ(responder.LastAsked().mOKText, "Import");
        EXPECT_EQ(responder.LastAsked().mCancelText, "Cancel");
        // Cancelling has to leave every list as it was, so the question must come before anything
        // is replaced.
        EXPECT_EQ(Forms(script), before);
        EXPECT_EQ(generation, TagFileType::TG1);

        responder.Then(Kind::Alert, OBAnswer::kOK);
        ASSERT_TRUE(io.Import(File("Hall.tag", tags), script));
        EXPECT_EQ(script.ParagraphList.List().size(), other.texts.size());
        EXPECT_EQ(Forms(script)[12], before[12]) << "the scene information stays";
        // Once confirmed, the import still goes by position, even where the texts differ.
        EXPECT_EQ(script.ElementInstanceList.List()[0]->ParagraphID(), 1);
        // With ten paragraphs "A cane." is still there and the start stays 2. "Hat." has 4
        // characters, too few for a span from 2 to 6, so the start becomes -1.
        EXPECT_EQ(script.ElementInstanceList.List()[0]->Start(), other.texts.size() == 10 ? 2 : -1)
            << "a span the script's paragraph does not hold anchors nowhere";
    }
}

// The tagging road imports this kept file into a script it was not made from.
TEST_F(TagFileIOTest, TheKeptTagDocumentOfAnotherScriptIsWhatTheWriterWrites)
{
    // The kept file has to equal what the writer gives now, so a change to the binary form or to
    // the example calls for a new Hall.tag.
    const std::string written = TagDocumentOfThreeParagraphs(io);
    EXPECT_EQ(TemporaryFolder::Read(TestPaths::DataFolder() + "/tagging/Hall.tag"), written);
}

} // namespace

// No script can store a control character in a name: a tag document or category file holding one reads it as "?",
// and says so once.
TEST_F(TagFileIOTest, ControlCharactersInNamesAreReadAsQuestionMarksWithOneWarning)
{
    Document named;
    named.ZAZCategoryList.AddCategory("Wardrobe", {}, 1, 0, 0);
    named.ZAZCategoryList.List()[0]->SetText("Ward\x01robe\x1F");
    named.ZAZElementList.AddElement(0, "Coat");
    // The literal is split because a hex escape takes every hex digit that follows, and the "a"
    // would become part of it. The tab is allowed in XML and is expected back unchanged.
    named.ZAZElementList.List()[0]->SetText("Co\x02" "at\t");
    // Holds control characters both as references and as a raw byte, since the reader has to
    // replace them in either shape.
    const std::string xml = "<?xml version='1.0'?><QuendarDocument><CategoryList count=\"1\"><Category>"
                            "<Text>Ward&#x1;robe&#31;</Text><ID>0</ID></Category></CategoryList><ElementList "
                            "count=\"1\"><Element><Text>Co\x02" "at\t</Text><ID>1</ID></Element></ElementList>"
                            "</QuendarDocument>";
    struct Case {
        const char* form;
        std::function<bool(Document&)> load;
        const char* element;
    };
    // Each case writes its own content under the same file name, so one expected message serves
    // all three; the XML is read as such in spite of the suffix.
    const Case cases[] = {
        {"binary", [&](Document& into) { return io.Load(File("Named.tag", io.WriteBinary(named)), into); },
         "Co?at\t"},
        {"XML", [&](Document& into) { return io.LoadXML(File("Named.tag", xml), into); }, "Co?at\t"},
        {"category file",
         [&](Document& into) {
             // LoadCategoryList takes a pointer, so the file needs a variable that lives until the
             // call returns.
             const FolderItem file = File("Named.tag", TagFileIO::WriteCategoryList(named));
             return io.LoadCategoryList(&file, into);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Document read;
        // The responder keeps the questions of the earlier cases, so the count is taken first and
        // only the increase is checked. One more question, though several characters were
        // replaced, means a single warning.
        const std::size_t asked = responder.Asked().size();
        ExpectMessage();
        ASSERT_TRUE(c.load(read));
        ASSERT_EQ(responder.Asked().size(), asked + 1);
        EXPECT_EQ(Message(), "Named.tag: Some characters of this file cannot be shown here and read as \"?\".");
        EXPECT_EQ(read.ZAZCategoryList.List().at(0)->GetText(), "Ward?robe?");
        // A category file holds no elements, which the null in its case stands for.
        if (c.element != nullptr)
            EXPECT_EQ(read.ZAZElementList.List().at(0)->Text(), c.element);
    }
}
