/*
 * Opens a screenplay XML file as a tagging document and saves the tags back into the same parsed
 * tree. Loading parses the file, fills the document's lists and keeps the tree in mContainer, with
 * mParagraphs pointing at its script paragraphs by number. Saving groups the document's instances
 * by paragraph number, swaps the program's sections in that tree and writes the whole tree through
 * a temporary file. WriteFile therefore needs a successful read first, and the element pointers
 * are good only while their container lives. File and version are remembered only once a load or
 * save has succeeded.
 */
#include "tagging/files/OBXFileIO.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBNameOccupant.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RuntimeException.h"
#include "tagging/files/FileProgress.h"
#include "tagging/files/OBXLayout.h"
#include "tagging/files/OBXParagraphWalk.h"
#include "tagging/model/Document.h"
#include "tagging/model/TagFormatException.h"
#include "tagging/xml/obXMLAttribute.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLTextSection.h"

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kInUse =
    "This file is in use by another application or is read only.  Quendar cannot open the file.";
constexpr std::string_view kCannotOpen = "Quendar cannot open the file.";
constexpr std::string_view kNotAScript = "This is not a Ombrel XML file.";
constexpr std::string_view kParseError = "An error occurred while parsing the XML/HTML file.";
constexpr std::string_view kDamaged = "This script's breakdown is damaged.  Quendar cannot open the file.";
constexpr std::string_view kCharactersReplaced =
    "Some characters of this file cannot be shown here and read as \"?\". Saving keeps them as they are.";
constexpr std::string_view kNoContainer = "Unable to read XML container data. File not saved";
constexpr std::string_view kNoContent = "Fatal Error: file not saved";
constexpr std::string_view kNoTemporaryFile = "Unable to create temp file.  File not saved.";
constexpr std::string_view kWriteError = "Error Writing file.  File not saved.";
constexpr const char* kSaveAsButton = "Save As...";

// The levels below the root of the sections' parents.
constexpr int kRootLevel = 0;
constexpr int kRootChildLevel = 1;

// The page is 8.5 inches wide, at 72 points an inch.
constexpr double kPointsPerInch = 72.0;
constexpr double kPageWidthInches = 8.5;

// A missing attribute reads the same as an empty one.
std::string AttributeText(const obXMLElement& element, std::string_view name)
{
    const obXMLElement::AttributeRef attribute = element.GetAttribute(name);
    return attribute ? attribute->GetValue() : std::string();
}

// The texts of the paragraph's Text children, each its first text section, joined.
std::string JoinedText(const obXMLElement& paragraph)
{
    // The runs are joined without a separator: "INT. " and "HOUSE" give "INT. HOUSE". A run
    // without a text section adds nothing.
    std::string text;
    for (const obXMLElement::Ref& run : OBXParagraphWalk::Children(paragraph, "Text"))
        if (const auto section = run->GetTextSection())
            text += section->GetText();
    return text;
}

// The word processor prints these elements in capitals unless the script's settings say otherwise.
bool CapitalsByDefault(std::string_view name)
{
    constexpr std::string_view kNames[] = {"Scene Heading", "Character", "Transition", "Shot", "Cast List"};
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [name](std::string_view each) { return RBString::Equal(each, name); });
}

// The letter case the element's font style gives; without a style, the word processor's default for its name.
ScriptElement::LetterCase LetterCaseOf(const obXMLElement& settings, std::string_view name)
{
    using Case = ScriptElement::LetterCase;
    const obXMLElement::Ref font = settings.GetElement("FontSpec");
    const obXMLElement::AttributeRef style = font ? font->GetAttribute("Style") : nullptr;
    if (!style)
        return CapitalsByDefault(name) ? Case::Capitals : Case::AsTyped;
    // The style is a list joined by plus signs, such as "Bold+AllCaps". Once a style is given, the
    // element's name no longer counts: a Scene Heading styled "Bold" stays as typed, while one
    // with no style is in capitals. AllCaps wins when AllLower is there too.
    const std::vector<std::string> words = RBString::Split(style->GetValue(), "+");
    const auto has = [&words](std::string_view wanted) {
        return std::any_of(words.begin(), words.end(),
                           [wanted](const std::string& word) { return RBString::Equal(word, wanted); });
    };
    if (has("AllCaps"))
        return Case::Capitals;
    return has("AllLower") ? Case::LowerCase : Case::AsTyped;
}

// The paragraph layout texts of the element settings, each kept from one setting to the next that lacks it.
struct ParagraphSpecTexts {
    std::string leftIndent;
    std::string rightIndent;
    std::string spaceBefore;
    std::string spacing;

    // Only attributes that are present overwrite their text. If one setting gives LeftIndent 1.50
    // and the next gives only SpaceBefore, the next still has 1.50.
    void Take(const obXMLElement& settings)
    {
        const obXMLElement::Ref spec = settings.GetElement("ParagraphSpec");
        if (!spec)
            return;
        for (auto [name, text] : {std::pair{"LeftIndent", &leftIndent}, {"RightIndent", &rightIndent},
                                  {"SpaceBefore", &spaceBefore}, {"Spacing", &spacing}})
            if (const obXMLElement::AttributeRef attribute = spec->GetAttribute(name))
                *text = attribute->GetValue();
    }
    std::int32_t Left() const { return RBString::ToInteger(RBString::Val(leftIndent) * kPointsPerInch); }
    // RightIndent is measured from the page's left edge, so it is subtracted from the page width:
    // 7.50 leaves 1.0 inch, or 72 points. The left indent needs no such turn: 1.50 is 108 points.
    std::int32_t Right() const
    {
        return RBString::ToInteger((kPageWidthInches - RBString::Val(rightIndent)) * kPointsPerInch);
    }
    // Spacing beyond single adds 10 a line to the space before: 24 gives 24 at spacing 1, 29 at
    // spacing 1.5 and 34 at spacing 2.
    std::int32_t Top() const
    {
        return RBString::ToInteger(RBString::Val(spaceBefore) + (RBString::Val(spacing) - 1.0) * 10.0);
    }
};

// The reader's message, with the file's name and the reason below it.
void AlertAbout(std::string_view message, std::string explanation)
{
    OBQuestion alert;
    alert.mMessage = message;
    alert.mExplanation = std::move(explanation);
    alert.mOKText = OBQuestion::kStandardButton;
    alert.mAlertType = 0;
    static_cast<void>(OBUserInteraction::Get().Ask(alert));
}

obXMLElement::Ref Section(std::string_view name)
{
    auto section = std::make_shared<obXMLElement>(name);
    section->AddObject(std::make_shared<obXMLAttribute>("xmlns", OBXFileIO::kNamespace));
    return section;
}

// Where a new UserDocumentData goes: after the root's TextState, else before its first ElementSettings, else
// last.
int UserDocumentDataPosition(const obXMLElement& root)
{
    // Content positions count from 1 and include text nodes, so the result can go straight to
    // InsertOnOwnLine.
    int index = 0;
    if (root.GetElementAndIndex("TextState", index))
        return index + 1;
    if (root.GetElementAndIndex("ElementSettings", index))
        return index;
    return root.ContentCount() + 1;
}

} // namespace

OBXFileIO::OBXFileIO(FileProgress& progress, FolderItem stationery)
    : mProgress(progress), mStationery(std::move(stationery))
{
}

FolderItem OBXFileIO::InstalledStationery()
{
    // The parts are joined with no separator between them, so ParentPath has to give a path that
    // ends in a slash.
    std::string executableFolder = OBPosixPath::ExecutableFolder();
    executableFolder.pop_back();
    return FolderItem(OBPosixPath::ParentPath(executableFolder) + "resources/Stationery/Scripts/Screenplay.obxt");
}

bool OBXFileIO::LoadXML(const FolderItem& file, Document& document)
{
    std::string bytes;
    // The version is taken before the bytes. Should another program replace the file in between,
    // mVersion is older than the text read and SaveObstacle can still see the change; taken
    // afterwards, it would match a file whose text was never read.
    const OBFileVersion version = OBFileVersion::OfPath(file.Path());
    try {
        bytes = file.ReadAll(obXMLContainer::kMaximumBytes);
    } catch (const IOException& failure) {
        // Its own reason: a folder, a device, a file too large or not readable by this user is no file in use.
        AlertAbout(kCannotOpen, failure.GetMessage());
        return false;
    }
    // Saving replaces the file: one that cannot be written is refused now rather than at the first save.
    if (!file.IsWriteable()) {
        AlertAbout(kInUse, file.Name() + " cannot be written: " + OBSystemErrorText(EACCES) + ".");
        return false;
    }
    if (!ReadXML(bytes, file.Name(), document))
        return false;
    // Reached only when the whole read succeeded, so after a refused file SaveXML does not aim at
    // that file.
    mFolderItem = file;
    mVersion = version;
    return true;
}

bool OBXFileIO::ReadXML(std::string_view bytes, std::string_view fileName, Document& document)
{
    // Each path below closes the progress window before it shows a message, so the two are not up
    // together.
    mProgress.Show("Parsing XML", "", 0);
    std::unique_ptr<obXMLContainer> container;
    try {
        container = std::make_unique<obXMLContainer>(bytes);
    } catch (const obXMLParsingException& malformed) {
        mProgress.Close();
        AlertAbout(kParseError, std::string(fileName) + ": " + malformed.GetMessage());
        return false;
    }
    mProgress.Close();
    const obXMLElement::Ref root = Root(*container);
    if (!root) {
        AlertAbout(kNotAScript, std::string(fileName));
        return false;
    }
    if (container->ReplacedCharacters() > 0)
        MsgBox(kCharactersReplaced);
    // The six steps are the six Update(1) calls of ReadScript; a step added there needs this
    // maximum raised too.
    mProgress.Show("Opening : " + std::string(fileName), "Opening File", 6);
    try {
        ReadScript(*root, document);
    } catch (const TagFormatException& damaged) {
        mProgress.Close();
        AlertAbout(kDamaged, std::string(fileName) + ": " + damaged.GetMessage());
        return false;
    }
    document.FileName = fileName;
    mProgress.Close();
    // Moving the unique_ptr hands over ownership without moving the tree, so the element pointers
    // that ReadContents put in mParagraphs stay good.
    mContainer = std::move(container);
    return true;
}

obXMLElement::Ref OBXFileIO::Root(const obXMLElement& container)
{
    // The root must be named Ombrel and carry a DocumentType, whatever its value. ReadXML,
    // ReadElementSettings and WriteFile all take null to mean that there is no script here.
    obXMLElement::Ref root = container.GetElement(1);
    if (!root || !RBString::Equal(root->GetName(), "Ombrel") || !root->GetAttribute("DocumentType"))
        return nullptr;
    return root;
}

void OBXFileIO::ReadScript(const obXMLElement& root, Document& document)
{
    // The breakdown first, as a damaged one refuses the file before anything else is read; the element
    // settings name the paragraphs' types; the paragraphs hold the instances, which the index and links are
    // built from.
    ReadQuendarData(root, document);
    mProgress.Update(1);
    ReadElementSettings(root, document);
    mProgress.Update(1);
    ReadContents(root, document);
    mProgress.Update(1);
    document.ParagraphList.SetElementTypes();
    mProgress.Update(1);
    document.CreateElementSceneList();
    mProgress.Update(1);
    document.CreateElementLinks();
    mProgress.Update(1);
}

void OBXFileIO::ReadElementSettings(const obXMLElement& root, Document& document)
{
    const obXMLElement* source = &root;
    // Declared outside the branch because source may point into its tree, which has to live until
    // the loop below has read the settings.
    std::unique_ptr<obXMLContainer> stationery;
    if (!root.GetElement("ElementSettings")) {
        try {
            stationery = std::make_unique<obXMLContainer>(mStationery);
        } catch (const RuntimeException&) {
            // A stationery that cannot be loaded is no reason to refuse the script: no element
            // types are added and opening goes on.
            return;
        }
        const obXMLElement::Ref stationeryRoot = Root(*stationery);
        if (!stationeryRoot)
            return;
        source = stationeryRoot.get();
    }
    ParagraphSpecTexts texts;
    std::int32_t n = 0;
    for (const obXMLElement::Ref& settings : OBXParagraphWalk::Children(*source, "ElementSettings")) {
        // Settings without a Type are counted but not added, so n stays the position among the
        // ElementSettings: if the second has no Type, the third is still 3. They are skipped
        // before Take, so their indents do not carry over to later ones.
        ++n;
        const obXMLElement::AttributeRef type = settings->GetAttribute("Type");
        if (!type)
            continue;
        texts.Take(*settings);
        document.ScriptElementList.AddElement(type->GetValue(), n, texts.Left(), texts.Right());
        document.ScriptElementList.SetElementParams(n, 0, texts.Left(), texts.Right(), texts.Top());
        document.ScriptElementList.SetLetterCase(n, LetterCaseOf(*settings, type->GetValue()));
    }
}

void OBXFileIO::ReadContents(const obXMLElement& root, Document& document)
{
    const obXMLElement::Ref content = root.GetElement("Content");
    if (!content)
        return;
    // A scene is known by the paragraph number of its heading, and paragraphs before the first
    // heading get 0. A heading inside dual dialogue starts no scene and has no page or length
    // read.
    std::int32_t sceneID = 0;
    OBXParagraphWalk::Walk(*content, [&](const OBXScriptParagraph& paragraph) {
        std::string page;
        std::string length;
        if (!paragraph.inDualDialogue && RBString::Equal(paragraph.typeName, "Scene Heading")) {
            sceneID = paragraph.number;
            if (const obXMLElement::Ref properties = paragraph.element.GetElement("SceneProperties")) {
                page = AttributeText(*properties, "Page");
                length = AttributeText(*properties, "Length");
            }
        }
        document.ParagraphList.AddParagraph(AttributeText(paragraph.element, "Number"), page, length,
                                            paragraph.number,
                                            document.ScriptElementList.GetElementTypeByName(paragraph.typeName),
                                            JoinedText(paragraph.element));
        // Measured on the text the paragraph list holds rather than on the joined text handed in,
        // as the spans have to fit what the document keeps.
        const auto textLength = static_cast<std::int32_t>(document.ParagraphList.List().back()->GetText().size());
        const bool hasSection = ReadUserParagraphData(document, paragraph.element, paragraph.number, sceneID, textLength);
        // Added once for each paragraph, in walk order. WriteFile uses the index in this vector as
        // the paragraph number, so it relies on the walk numbering from 0 without gaps.
        mParagraphs.push_back({&paragraph.element, paragraph.level, hasSection});
    });
}

void OBXFileIO::ReadQuendarData(const obXMLElement& root, Document& document)
{
    const obXMLElement::Ref userData = root.GetElement("UserDocumentData");
    const obXMLElement::Ref section = userData ? userData->GetElement("QuendarDocumentData") : nullptr;
    if (!section)
        return;
    // Read aside, so that a damaged list leaves the document as it was.
    Document read;
    // Each list that was read sets its own flag, so a section with only categories hands TakeLists
    // kCategories alone.
    unsigned lists = 0;
    if (read.ZAZCategoryList.ReadOBXML(*section))
        lists |= Document::kCategories;
    if (read.ZAZElementList.ReadOBXML(*section))
        lists |= Document::kElements;
    document.TakeLists(read, lists);
}

bool OBXFileIO::ReadUserParagraphData(Document& document, const obXMLElement& paragraph, std::int32_t number,
                                      std::int32_t sceneID, std::int32_t textLength)
{
    const obXMLElement::Ref userData = paragraph.GetElement("UserParagraphData");
    const obXMLElement::Ref section = userData ? userData->GetElement("QuendarParagraphData") : nullptr;
    if (!section)
        return false;
    for (const obXMLElement::Ref& stored : OBXParagraphWalk::Children(*section, "QuendarElementInstance")) {
        const obXMLElement::AttributeRef offsetAttribute = stored->GetAttribute("Offset");
        // A missing Offset counts as -1, the Start of an instance anchored nowhere. An Offset of 7
        // against a stored Start of 5 moves the span to 7.
        const double offset = offsetAttribute ? RBString::Val(offsetAttribute->GetValue()) : -1.0;
        ElementInstance& instance = *document.ElementInstanceList.AddInstance();
        instance.ReadOBXML(*stored);
        // The word processor moves the Offset with the text, not Start.
        if (instance.Start() != offset)
            instance.SetStart(offset > -1 ? RBString::ToInteger(offset) : -1);
        // Where an instance is found decides its paragraph and scene.
        if (instance.ParagraphID() != number) {
            // In paragraph 15 under heading 12, an instance stored with paragraph 14 becomes one
            // of paragraph 15 and scene 12, and its length is kept.
            instance.SetParagraphID(number);
            instance.SetSceneID(sceneID);
        }
        if (instance.SceneID() != sceneID) {
            // Here the paragraph number agrees but the scene does not, and the instance goes to
            // the scene's heading with an empty span. In paragraph 15 under heading 12, one stored
            // with paragraph 15 and scene 9 ends at paragraph 12, start 0, length 0. The span
            // check below asks for this paragraph's number because textLength says nothing about
            // the heading's text.
            instance.SetSceneID(sceneID);
            instance.SetParagraphID(sceneID);
            instance.SetStart(0);
            instance.SetLength(0);
        }
        // A span the text no longer holds anchors nowhere, as a lost Offset does.
        if (instance.ParagraphID() == number && !instance.SpanFits(textLength))
            instance.SetStart(-1);
    }
    return true;
}

bool OBXFileIO::SaveXML(Document& document)
{
    if (!mFolderItem) {
        MsgBox(kNoContainer);
        return false;
    }
    return Save(*mFolderItem, document);
}

bool OBXFileIO::SaveXMLAs(const FolderItem& file, Document& document)
{
    return Save(file, document);
}

void OBXFileIO::OfferSaveElsewhere(std::function<bool()> saveElsewhere)
{
    mSaveElsewhere = std::move(saveElsewhere);
}

bool OBXFileIO::Save(const FolderItem& file, Document& document)
{
    // The categories are the save's only steps.
    mProgress.Show("Saving OBX File...", "Saving File", static_cast<int>(document.ZAZCategoryList.List().size()));
    // This changes the tree before the disk is touched. If the write then fails, the new sections
    // stay in the tree, and the next WriteFile replaces them.
    const std::optional<std::string> bytes = WriteFile(document);
    if (!bytes) {
        mProgress.Close();
        return false;
    }
    OBFileVersion written;
    const std::optional<SaveFailure> failure = WriteInPlace(file, *bytes, written);
    // Closed before the failure is told, as the answer may start another save, which shows its own
    // progress.
    mProgress.Close();
    if (failure)
        return TellSaveFailure(file, *failure);
    mFolderItem = file;
    document.FileName = file.Name();
    mVersion = written;
    document.SetDirty(false);
    return true;
}

std::optional<OBXFileIO::SaveFailure> OBXFileIO::WriteInPlace(const FolderItem& file, const std::string& bytes,
                                                              OBFileVersion& written)
{
    // The reason is the middle of a sentence: TellSaveFailure puts it after "cannot be written: "
    // and adds the full stop.
    if (const OBNameOccupant there = OBNameOccupant::At(file.Path()); !there.TakesASave())
        return SaveFailure{kWriteError, "it is " + there.Description()};
    try {
        // The nested try tells two failures apart. The outer catch sees those of making the
        // writer, the inner one those raised once it exists, so the user learns whether the
        // temporary file could be made at all.
        OBAtomicFileWriter writer(file.Path());
        try {
            writer.Write(bytes.data(), bytes.size());
            // The file keeps its version as it takes the target's name.
            written = OBFileVersion::OfPath(writer.GetTemporaryPath());
            // By now written is set, even if Commit fails; Save reads it only when no failure is
            // returned.
            writer.Commit(OBFileReplace::kExisting);
        } catch (const OBFileException& error) {
            return SaveFailure{kWriteError, OBPosixPath::UnreadableReason(error.GetCode())};
        }
    } catch (const OBFileException& error) {
        return SaveFailure{kNoTemporaryFile, OBPosixPath::UnreadableReason(error.GetCode())};
    }
    return std::nullopt;
}

bool OBXFileIO::TellSaveFailure(const FolderItem& file, const SaveFailure& failure)
{
    OBQuestion alert;
    alert.mMessage = failure.message;
    alert.mExplanation = file.Name() + " cannot be written: " + failure.reason + ".";
    alert.mAlertType = 0;
    if (!mSaveElsewhere) {
        alert.mOKText = OBQuestion::kStandardButton;
        static_cast<void>(OBUserInteraction::Get().Ask(alert));
        return false;
    }
    alert.mOKText = kSaveAsButton;
    alert.mCancelText = OBQuestion::kStandardButton;
    // The offer runs only on the OK button, and any other answer counts as a failed save. The file
    // may be *mFolderItem itself, which a successful save elsewhere changes, so it must not be
    // read after this call.
    return OBUserInteraction::Get().Ask(alert).mChoice == OBAnswer::kOK && mSaveElsewhere();
}

OBFileVersion::Obstacle OBXFileIO::SaveObstacle() const
{
    return mFolderItem ? mVersion.ObstacleAt(mFolderItem->Path()) : OBFileVersion::Obstacle::kNone;
}

std::optional<std::string> OBXFileIO::WriteFile(const Document& document)
{
    const obXMLElement::Ref root = mContainer ? Root(*mContainer) : nullptr;
    // This check and the one for Content come before the tree is touched, so a refusal leaves it
    // as it was.
    if (!root) {
        MsgBox(kNoContainer);
        return std::nullopt;
    }
    const obXMLElement::Ref content = root->GetElement("Content");
    if (!content) {
        MsgBox(kNoContent);
        return std::nullopt;
    }
    WriteUserDocumentData(*root, document);
    // Grouped once, in list order, rather than sought through the whole list for each paragraph.
    std::unordered_map<std::int32_t, Instances> byParagraph;
    for (const ElementInstanceListManager::Ref& instance : document.ElementInstanceList.List())
        byParagraph[instance->ParagraphID()].push_back(instance);
    static const Instances none;
    for (std::size_t number = 0; number < mParagraphs.size(); ++number) {
        TreeParagraph& paragraph = mParagraphs[number];
        const auto found = byParagraph.find(static_cast<std::int32_t>(number));
        // hasSection matters for a paragraph that has lost its last tag: it has no group, yet its
        // old section must go. It is then written with no instances, which removes the section and
        // clears the flag, so the next save passes it by.
        if (found == byParagraph.end() && !paragraph.hasSection)
            continue;
        const Instances& instances = found != byParagraph.end() ? found->second : none;
        WriteUserParagraphData(*paragraph.element, paragraph.level, instances);
        paragraph.hasSection = !instances.empty();
    }
    return mContainer->GetXMLString();
}

void OBXFileIO::WriteUserDocumentData(obXMLElement& root, const Document& document)
{
    const obXMLElement::Ref section = Section("QuendarDocumentData");
    section->AddObject(document.ZAZCategoryList.WriteOBXML(mProgress));
    section->AddObject(document.ZAZElementList.WriteOBXML());
    int index = 0;
    obXMLElement::Ref userData = root.GetElementAndIndex("UserDocumentData", index);
    if (!userData) {
        userData = std::make_shared<obXMLElement>("UserDocumentData");
        // The section goes in before LayOut, which leaves an element without content alone. At
        // level 1 the section's line gets 4 blanks.
        userData->AddObject(section);
        OBXLayout::LayOut(*userData, kRootChildLevel);
        OBXLayout::InsertOnOwnLine(root, userData, UserDocumentDataPosition(root), kRootLevel);
        return;
    }
    OBXLayout::LayOut(*section, kRootChildLevel + 1);
    // An old section's place is used again, so whatever else UserDocumentData holds keeps its
    // order. Without an old section the new one goes last.
    int position = userData->ContentCount() + 1;
    if (userData->GetElementAndIndex("QuendarDocumentData", index))
        position = OBXLayout::RemoveWithItsLine(*userData, index);
    OBXLayout::InsertOnOwnLine(*userData, section, position, kRootChildLevel);
}

void OBXFileIO::WriteUserParagraphData(obXMLElement& paragraph, int level, const Instances& instances)
{
    int index = 0;
    obXMLElement::Ref userData = paragraph.GetElementAndIndex("UserParagraphData", index);
    int position = 0;
    // Takes out each QuendarParagraphData section and remembers where the first one stood; 0 means
    // none was found, as positions start at 1. With break, section, break, section, break, both
    // removals answer 1 and a single break is left, before which the new section goes.
    while (userData && userData->GetElementAndIndex("QuendarParagraphData", index)) {
        const int removedAt = OBXLayout::RemoveWithItsLine(*userData, index);
        position = position == 0 ? removedAt : position;
    }
    // Without instances the work ends with the removal, and a UserParagraphData that was there
    // stays.
    if (instances.empty())
        return;
    const obXMLElement::Ref section = Section("QuendarParagraphData");
    for (const ElementInstanceListManager::Ref& instance : instances)
        section->AddObject(instance->WriteOBXML());
    if (!userData) {
        userData = std::make_shared<obXMLElement>("UserParagraphData");
        userData->AddObject(section);
        OBXLayout::LayOut(*userData, level + 1);
        OBXLayout::InsertOnOwnLine(paragraph, userData, paragraph.ContentCount() + 1, level);
        return;
    }
    // The paragraph is at level, its UserParagraphData at level + 1 and the section at level + 2.
    // LayOut takes the element's own level, InsertOnOwnLine that of the parent.
    OBXLayout::LayOut(*section, level + 2);
    OBXLayout::InsertOnOwnLine(*userData, section, position != 0 ? position : userData->ContentCount() + 1, level + 1);
}
