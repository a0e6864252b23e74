// The word processor's script file as a tagging document: read into the document's lists, the parsed tree
// kept whole, and written back with only the program's sections changed, where the word processor's writer
// would write them. Every refusal and failure is told to the user and leaves the document and the file as
// they were.
#pragma once

#include "Core/Common/files/OBFileVersion.h"
#include "platform/rbframework/FolderItem.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Document;
class ElementInstance;
class FileProgress;

class OBXFileIO {
public:
    // The program's namespace on its sections.
    static constexpr std::string_view kNamespace = "http://quendar.ombrel.invalid/tags";

    // Neither is owned. A script without element settings takes those of the stationery.
    OBXFileIO(FileProgress& progress, FolderItem stationery);
    // The screenplay stationery installed beside the program.
    static FolderItem InstalledStationery();

    // False, the user told why, for a file that cannot be read and written, is not well formed, is no
    // script or holds a damaged breakdown; the document is then untouched.
    bool LoadXML(const FolderItem& file, Document& document);
    // LoadXML on the bytes of a file of that name.
    bool ReadXML(std::string_view bytes, std::string_view fileName, Document& document);
    // Replace the file read or last saved as, whole or not at all; false, the user told why and the document
    // still modified, when it cannot.
    bool SaveXML(Document& document);
    // As SaveXML; saved, the file is the one saved as from then on.
    bool SaveXMLAs(const FolderItem& file, Document& document);
    // A save that fails offers this, which saves under another name, and answers what it answers.
    void OfferSaveElsewhere(std::function<bool()> saveElsewhere);
    // What keeps a save from simply replacing the script's file, someone else's version since it was read or
    // last saved here among them; none without a file, as the save then says why it cannot.
    OBFileVersion::Obstacle SaveObstacle() const;
    // The file read or last saved as; none for bytes read without a file.
    const std::optional<FolderItem>& File() const { return mFolderItem; }
    // The document's sections put into the tree, and the tree's text; nothing, the user told why, without a
    // script read or without its Content.
    std::optional<std::string> WriteFile(const Document& document);

private:
    // The first top-level element, when it is a script's root.
    static obXMLElement::Ref Root(const obXMLElement& container);
    bool Save(const FolderItem& file, Document& document);
    struct SaveFailure {
        std::string_view message;
        std::string reason;
    };
    // The bytes in the file's place, or why not; `written` takes the version written.
    static std::optional<SaveFailure> WriteInPlace(const FolderItem& file, const std::string& bytes,
                                                   OBFileVersion& written);
    // False, or what saving elsewhere answers when the user takes the offer.
    bool TellSaveFailure(const FolderItem& file, const SaveFailure& failure);
    void ReadScript(const obXMLElement& root, Document& document);
    void ReadElementSettings(const obXMLElement& root, Document& document);
    void ReadContents(const obXMLElement& root, Document& document);
    void ReadQuendarData(const obXMLElement& root, Document& document);
    // Whether the paragraph holds the program's section.
    bool ReadUserParagraphData(Document& document, const obXMLElement& paragraph, std::int32_t number,
                               std::int32_t sceneID, std::int32_t textLength);
    void WriteUserDocumentData(obXMLElement& root, const Document& document);
    using Instances = std::vector<std::shared_ptr<ElementInstance>>;
    // The paragraph's instances, in list order, in place of its section.
    void WriteUserParagraphData(obXMLElement& paragraph, int level, const Instances& instances);

    FileProgress& mProgress;
    FolderItem mStationery;
    std::unique_ptr<obXMLContainer> mContainer;
    std::optional<FolderItem> mFolderItem;
    // The version of that file read or written.
    OBFileVersion mVersion;
    std::function<bool()> mSaveElsewhere;
    // The tree's script paragraphs by number, found once: saves touch only those with a section or tags.
    struct TreeParagraph {
        obXMLElement* element;
        int level;
        bool hasSection;
    };
    std::vector<TreeParagraph> mParagraphs;
};
