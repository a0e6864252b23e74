/*
 * Moves tag documents and category lists between files and Documents, in binary and XML form. The
 * table kStoredLists drives both forms, so one loop over it writes or reads the lists in a fixed
 * order. Loading goes through Read, which hands a file's bytes to a reader filling a fresh
 * Document and turns exceptions into messages; after that the operation takes the lists it wants.
 * Saving goes through Write, which makes the bytes before it touches the file. Import additionally
 * converts paragraph IDs into positions, so that tags can move to the open script's paragraphs.
 */
#include "tagging/files/TagFileIO.h"

#include "platform/rbframework/BinaryStream.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RBString.h"
#include "tagging/files/FileProgress.h"
#include "tagging/model/Document.h"
#include "tagging/model/TagFormatException.h"
#include "tagging/model/TagXMLForm.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLPInstruction.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kNotAQuendarFile = "This is not a quendar file.";
constexpr std::string_view kErrorSavingFile = "error saving file";
constexpr std::string_view kReadAsQuestionMarks = "Some characters of this file cannot be shown here and read as \"?\".";
constexpr std::string_view kTagDocumentElement = "QuendarDocument";
// Another program's name for the same document, around it.
constexpr std::string_view kTagFileElement = "QuendarFile";
constexpr std::string_view kXMLDeclaration = "xml version='1.0'";

// Each mark's place is its generation.
constexpr std::array<std::string_view, 3> kTagMarks{"TAG", "TG1", "TG2"};
constexpr std::size_t kTagMarkLength = 3;

// One list of the tag document in both forms. The element instances name their binary operations apart.
template <typename List>
void WriteBinaryList(const List& list, BinaryStream& stream)
{
    list.Write(stream);
}
// For this list type the plain overload wins over the template, which is how its lower-case write
// and read are reached from the shared table.
void WriteBinaryList(const ElementInstanceListManager& list, BinaryStream& stream)
{
    list.write(stream);
}
template <typename List>
void ReadBinaryList(List& list, BinaryStream& stream, TagFileType generation)
{
    list.Read(stream, generation);
}
void ReadBinaryList(ElementInstanceListManager& list, BinaryStream& stream, TagFileType generation)
{
    list.read(stream, generation);
}

// One row per list: its XML element, its Document flag and the functions that store it. The save
// and load loops know the lists only through these rows, so a row's place is also its place in the
// binary file; moving one changes the format.
struct StoredList {
    std::string_view element;
    unsigned flag;
    void (*write)(const Document&, BinaryStream&);
    void (*read)(Document&, BinaryStream&, TagFileType);
    obXMLElement::Ref (*writeXML)(const Document&, ListWriteProgress&);
    // The steps its XML writer shows on the bar.
    std::size_t (*xmlSteps)(const Document&);
    void (*readXML)(Document&, const obXMLElement&);
};

// Only some lists show their records on the bar.
template <typename List>
concept ShowsRecords = requires(const List& list, ListWriteProgress& progress) { list.WriteXML(progress); };

// Takes the list as a pointer to a Document member in the template argument. The lambdas then
// capture nothing, convert to plain function pointers and can sit in a constexpr table.
template <auto kList>
constexpr StoredList Stored(std::string_view element, unsigned flag)
{
    return {element, flag, [](const Document& document, BinaryStream& stream) { WriteBinaryList(document.*kList, stream); },
            [](Document& document, BinaryStream& stream, TagFileType generation) {
                ReadBinaryList(document.*kList, stream, generation);
            },
            [](const Document& document, ListWriteProgress& progress) {
                const auto& list = document.*kList;
                // Decided at compile time, as a list without the progress overload would not
                // compile in the first branch.
                if constexpr (ShowsRecords<decltype(list)>)
                    return list.WriteXML(progress);
                else
                    return list.WriteXML();
            },
            [](const Document& document) -> std::size_t {
                const auto& list = document.*kList;
                if constexpr (ShowsRecords<decltype(list)>)
                    return list.List().size();
                else
                    return 0;
            },
            [](Document& document, const obXMLElement& parent) { (document.*kList).ReadXML(parent); }};
}

// In the order both forms store them.
constexpr std::array kStoredLists{
    Stored<&Document::ZAZCategoryList>("CategoryList", Document::kCategories),
    Stored<&Document::ZAZElementList>("ElementList", Document::kElements),
    Stored<&Document::ScriptElementList>("ScriptElementList", Document::kScriptElements),
    Stored<&Document::ParagraphList>("ParagraphList", Document::kParagraphs),
    Stored<&Document::ElementInstanceList>("ElementInstanceList", Document::kElementInstances),
    Stored<&Document::ElementSceneList>("ElementSceneList", Document::kElementScenes),
    Stored<&Document::SceneInfoList>("SceneInfoList", Document::kSceneInfo),
};

// The mark's index becomes the generation, "TG1" giving 1, so kTagMarks must stay in the order of
// TagFileType's values. Bytes shorter than a mark fail the size test and are refused like any
// unknown mark.
TagFileType MarkedGeneration(std::string_view bytes)
{
    const std::string_view mark = bytes.substr(0, kTagMarkLength);
    for (std::size_t generation = 0; generation < kTagMarks.size(); ++generation)
        if (mark.size() == kTagMarkLength && RBString::Equal(mark, kTagMarks[generation]))
            return static_cast<TagFileType>(generation);
    throw TagFormatException(std::string(kNotAQuendarFile), TagFormatException::kNotATagFile);
}

// Bytes left over mean that the lists were not read as they were written, so the file is refused:
// a stream of 100 bytes read up to 96 reports 4.
void CheckReadToTheEnd(const BinaryStream& stream)
{
    if (!stream.AtEnd())
        throw TagFormatException("There are " + std::to_string(stream.Length() - stream.Position()) +
                                 " bytes after the last list.");
}

// The tag document's element: at the top, or inside another program's wrapper.
obXMLElement::Ref TagDocumentElement(const obXMLContainer& container)
{
    if (obXMLElement::Ref root = container.GetElement(kTagDocumentElement))
        return root;
    const obXMLElement::Ref wrapper = container.GetElement(kTagFileElement);
    return wrapper ? wrapper->GetElement(kTagDocumentElement) : nullptr;
}

// Whether the tag document was made from the script: as many paragraphs, and each tagged one of the same
// text as the script's at its position.
bool MadeFromScript(const Document& tagDocument, const Document& script)
{
    const auto& theirs = tagDocument.ParagraphList.List();
    const auto& ours = script.ParagraphList.List();
    // Equal counts also make each position found in the tag document a valid index into the
    // script's list below.
    if (theirs.size() != ours.size())
        return false;
    for (const ElementInstanceListManager::Ref& instance : tagDocument.ElementInstanceList.List()) {
        // A tag whose paragraph is not in the tag document gives a negative position and says
        // nothing about the script, so it is passed over. Paragraphs without tags are not compared
        // at all.
        const std::int32_t position = tagDocument.ParagraphList.GetParagraphOffsetByID(instance->ParagraphID());
        if (position >= 0 && !RBString::Equal(theirs[static_cast<std::size_t>(position)]->GetText(),
                                              ours[static_cast<std::size_t>(position)]->GetText()))
            return false;
    }
    return true;
}

// Asked before anything is replaced, whichever script the tag document was made from.
bool ImportConfirmed(const FolderItem& file, bool madeFromScript)
{
    std::string question = "Importing " + file.Name() +
                           " replaces every category, element and tag of this script with those of the tag document.";
    if (!madeFromScript)
        question += "  Its paragraphs are not this script's, so its tags may land on other words.";
    return MsgBox(question + "  Import it?", {"Import", "Cancel", ""}) == MsgBoxChoice::Default;
}

// Each instance on the position of its paragraph in the tag document, in the scene of the nearest heading
// there at or before it; -1 for both when the tag document has no such paragraph.
void AnchorByPosition(Document& tagDocument)
{
    const ScriptParagraphListManager& paragraphs = tagDocument.ParagraphList;
    for (const ElementInstanceListManager::Ref& instance : tagDocument.ElementInstanceList.List()) {
        // Kept aside because SetParagraphID overwrites the ID that the scene lookup still needs.
        const std::int32_t paragraphID = instance->ParagraphID();
        instance->SetParagraphID(paragraphs.GetParagraphOffsetByID(paragraphID));
        instance->SetSceneID(paragraphs.GetSceneOffsetByID(paragraphID));
    }
}

// A span that the script's paragraph does not hold anchors nowhere, as when the script is read.
void CheckImportedSpans(Document& script)
{
    const auto& paragraphs = script.ParagraphList.List();
    for (const ElementInstanceListManager::Ref& instance : script.ElementInstanceList.List()) {
        const std::int32_t position = instance->ParagraphID();
        if (position < 0)
            continue;
        // The position is tested first, so the list is not indexed past its end. In a script of 10
        // paragraphs a tag at position 12 does not fit and gets start -1.
        const bool fits = std::cmp_less(position, paragraphs.size()) &&
                          instance->SpanFits(static_cast<std::int32_t>(
                              paragraphs[static_cast<std::size_t>(position)]->GetText().size()));
        if (!fits)
            instance->SetStart(-1);
    }
}

} // namespace

TagFileIO::TagFileIO(FileProgress& progress, TagFileType& generation) : mProgress(progress), mGeneration(generation)
{
}

bool TagFileIO::Save(const FolderItem& file, Document& document)
{
    // Seven lists give a maximum of 6, matching WriteBinary, which does not step for the first
    // list.
    mProgress.Show("Saving File...", "Saving File", static_cast<int>(kStoredLists.size()) - 1);
    // The bytes are made inside Write, so a list that the binary form cannot hold is reported
    // there and the window is still closed below.
    const bool saved = Write(file, "", [&] { return WriteBinary(document); });
    mProgress.Close();
    if (saved)
        document.SetDirty(false);
    return saved;
}

bool TagFileIO::SaveCategoryList(const FolderItem& file, const Document& document)
{
    // The modified flag is left alone, since the file holds the categories only.
    return Write(file, "", [&] { return WriteCategoryList(document); });
}

bool TagFileIO::SaveXML(const FolderItem& file, Document& document)
{
    // The text is complete before the writing window opens; WriteXMLText shows and closes a window
    // of its own.
    std::string text = WriteXMLText(document);
    mProgress.Show("Writing File", "", 0);
    const bool saved = Write(file, kErrorSavingFile, [&] { return std::move(text); });
    if (saved)
        document.SetDirty(false);
    mProgress.Close();
    return saved;
}

bool TagFileIO::Load(const FolderItem& file, Document& document)
{
    Document read;
    const std::optional<TagFileType> generation = ReadBinaryFile(file, read);
    if (!generation)
        return false;
    document.TakeLists(read, Document::kAllLists);
    document.FileName = file.Name();
    mGeneration = *generation;
    return true;
}

bool TagFileIO::LoadCategoryList(const FolderItem* file, Document& document)
{
    Document read;
    // The null test comes first, so no file means false without a message and without a
    // dereference.
    if (file == nullptr || !Read(*file, read, [&](std::string_view bytes) { ReadCategoryList(bytes, read); }))
        return false;
    document.TakeLists(read, Document::kCategories);
    return true;
}

// The order of steps matters. MadeFromScript looks paragraphs up by ID, so it must run before
// AnchorByPosition replaces the IDs, and that in turn needs the paragraph list of the tag
// document. Spans can be checked only once the instances are in the script. For example, a tag on
// paragraph ID 57, fifth in the tag document, gets position 4 and lands on the script's fifth
// paragraph.
bool TagFileIO::Import(const FolderItem& file, Document& document)
{
    // The whole file is checked, though the element-scene list and scene information are not taken.
    Document read;
    const std::optional<TagFileType> generation = ReadBinaryFile(file, read);
    if (!generation)
        return false;
    if (!ImportConfirmed(file, MadeFromScript(read, document)))
        return false;
    AnchorByPosition(read);
    // The script's own formats stay: its paragraphs are laid out as the script says, whatever layout the tag
    // document was made with.
    document.TakeLists(read, Document::kCategories | Document::kElements | Document::kElementInstances);
    mGeneration = *generation;
    CheckImportedSpans(document);
    // The scene list of the tag document was not taken, so the script's is built anew now that its
    // elements and instances have changed.
    document.CreateElementSceneList();
    document.SetDirty(true);
    return true;
}

bool TagFileIO::LoadXML(const FolderItem& file, Document& document)
{
    Document read;
    unsigned lists = 0;
    // The reader reports which lists the file had, and only those are taken below. The kept
    // generation is not set here, as it belongs to binary files.
    if (!Read(file, read, [&](std::string_view bytes) { lists = ReadXMLText(bytes, file.Name(), read); }))
        return false;
    document.TakeLists(read, lists);
    document.FileName = file.Name();
    return true;
}

// The mark of the newest generation comes first, then the lists one after another, with nothing
// added here to name or separate them.
std::string TagFileIO::WriteBinary(const Document& document)
{
    BinaryStream stream;
    stream.Write(kTagMarks[static_cast<std::size_t>(TagFileType::TG2)]);
    for (const StoredList& list : kStoredLists) {
        list.write(document, stream);
        // Compares addresses, which works because the loop variable is a reference into the table.
        if (&list != &kStoredLists.front())
            mProgress.Update(1);
    }
    return stream.Bytes();
}

// The mark decides the generation passed to each list's reader. The lists must be read in table
// order, each starting where the one before it stopped.
TagFileType TagFileIO::ReadBinary(std::string_view bytes, Document& lists)
{
    const TagFileType generation = MarkedGeneration(bytes);
    BinaryStream stream{std::string(bytes)};
    stream.SetPosition(static_cast<std::int32_t>(kTagMarkLength));
    for (const StoredList& list : kStoredLists)
        list.read(lists, stream, generation);
    CheckReadToTheEnd(stream);
    // Done after the lists are read, so that the characters replaced here are in the count when
    // Read decides whether to tell the user.
    lists.ReplaceRefusedControlsInNames();
    return generation;
}

std::string TagFileIO::WriteCategoryList(const Document& document)
{
    BinaryStream stream;
    document.ZAZCategoryList.Write(stream);
    return stream.Bytes();
}

// A category file has no mark to tell its generation, so the reader is given a fixed one.
void TagFileIO::ReadCategoryList(std::string_view bytes, Document& lists)
{
    BinaryStream stream{std::string(bytes)};
    lists.ZAZCategoryList.Read(stream, TagFileType::TG2);
    CheckReadToTheEnd(stream);
    lists.ReplaceRefusedControlsInNames();
}

std::string TagFileIO::WriteXMLText(const Document& document)
{
    // A step a list, and one a record of the lists that show them.
    std::size_t steps = kStoredLists.size();
    // With seven lists and 200 records among those that show them, the bar gets 207 steps.
    for (const StoredList& list : kStoredLists)
        steps += list.xmlSteps(document);
    mProgress.Show("Creating XML", "", static_cast<int>(steps));
    obXMLContainer container;
    container.AddObject(std::make_shared<obXMLPInstruction>(kXMLDeclaration));
    const auto root = std::make_shared<obXMLElement>(kTagDocumentElement);
    for (const StoredList& list : kStoredLists) {
        root->AddObject(list.writeXML(document, mProgress));
        mProgress.Update(1);
    }
    container.AddObject(root);
    mProgress.Close();
    return container.GetXMLString();
}

unsigned TagFileIO::ReadXMLText(std::string_view bytes, std::string_view fileName, Document& lists)
{
    mProgress.Show("Parsing XML", "", 0);
    // Held by pointer because the container is parsed inside the try block but used after it.
    std::unique_ptr<obXMLContainer> container;
    try {
        container = std::make_unique<obXMLContainer>(bytes);
    } catch (const obXMLParsingException& failure) {
        // The window is closed before the failure leaves, which goes on as a TagFormatException
        // because that is what Read catches and reports.
        mProgress.Close();
        throw TagFormatException(failure.GetMessage());
    }
    mProgress.Close();
    lists.ReplacedCharacters += container->ReplacedCharacters();
    const obXMLElement::Ref root = TagDocumentElement(*container);
    if (!root)
        throw TagFormatException(std::string(kNotAQuendarFile), TagFormatException::kNotATagFile);
    mProgress.Show("Opening : " + std::string(fileName), "", static_cast<int>(kStoredLists.size()));
    unsigned read = 0;
    for (const StoredList& list : kStoredLists) {
        // The flag follows the element's presence, not its content: an empty list in the file
        // replaces the document's, while a missing one does not. A file with only CategoryList and
        // ElementList returns kCategories | kElements.
        if (TagXMLForm::FindList(*root, list.element))
            read |= list.flag;
        list.readXML(lists, *root);
        mProgress.Update(1);
    }
    mProgress.Close();
    return read;
}

std::optional<TagFileType> TagFileIO::ReadBinaryFile(const FolderItem& file, Document& lists)
{
    // Only a starting value; Read returns true only after the lambda has set the real one.
    TagFileType generation = TagFileType::TG2;
    if (!Read(file, lists, [&](std::string_view bytes) { generation = ReadBinary(bytes, lists); }))
        return std::nullopt;
    return generation;
}

// The lists must be the same document that the reader fills, since its count of replaced
// characters is looked at after reading.
bool TagFileIO::Read(const FolderItem& file, const Document& lists, const std::function<void(std::string_view)>& read)
{
    try {
        read(file.ReadAll(kMaximumBytes));
    } catch (const IOException& failure) {
        MsgBox(failure.GetMessage());
        return false;
    } catch (const TagFormatException& refusal) {
        // A file of another kind gets the plain message; other refusals are put after the file's
        // name.
        MsgBox(refusal.IsNotATagFile() ? refusal.GetMessage() : file.Name() + " cannot be read: " + refusal.GetMessage());
        return false;
    }
    // Only a notice: the result is still true, and the caller goes on with the "?" characters in
    // place.
    if (lists.ReplacedCharacters > 0)
        MsgBox(file.Name() + ": " + std::string(kReadAsQuestionMarks));
    return true;
}

// Both failures are collected into one string, so the heading is applied in one place; SaveXML's
// gives "error saving file: " before the reason.
bool TagFileIO::Write(const FolderItem& file, std::string_view heading, const std::function<std::string()>& make)
{
    std::string failure;
    try {
        // make() runs before file.Write, so when it throws nothing has been written.
        file.Write(make());
        return true;
    } catch (const TagFormatException& refusal) {
        failure = file.Name() + " cannot be written: " + refusal.GetMessage();
    } catch (const IOException& error) {
        failure = error.GetMessage();
    }
    MsgBox(heading.empty() ? failure : std::string(heading) + ": " + failure);
    return false;
}
