// The paragraphs of the open script in script order, with an index from identifier to the first paragraph
// that bears it. A scene is a heading (the paragraph of the element named "Scene Heading", or of code 2 in
// a script without one) and the paragraphs up to the next heading.
#pragma once

#include "tagging/model/ScriptParagraph.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class ListWriteProgress;
class CurrentSelectionData;
class Document;

class ScriptParagraphListManager {
public:
    using Ref = std::shared_ptr<ScriptParagraph>;

    // The document is a back reference, not owned; its element definitions tell which code a heading has.
    explicit ScriptParagraphListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The paragraphs themselves, in order.
    const std::vector<Ref>& List() const { return mList; }
    // -1 when empty.
    std::int32_t GetUbound() const { return static_cast<std::int32_t>(mList.size()) - 1; }

    // A paragraph read from the screenplay: the text filtered for XML, the identifier also as its key, the
    // code as paragraph type and element code, the number as it stands.
    void AddParagraph(std::string_view number, std::string_view pageStart, std::string_view pageLength,
                      std::int32_t paragraphID, std::int32_t elementCode, std::string_view text);
    // A new paragraph at the position (brought into 0 to the count).
    void InsertElement(std::int32_t position, std::int32_t paragraphID, std::int32_t paragraphType);
    void FreeList();

    // The first paragraph with the identifier, else the first paragraph; nil only when empty.
    Ref GetParagraphByID(std::int32_t paragraphID) const;
    // -1 when no paragraph has the identifier.
    std::int32_t GetParagraphOffsetByID(std::int32_t paragraphID) const;
    // The position of the heading of that paragraph's scene (its own for a heading); -1 before the first
    // heading or for an identifier no paragraph has.
    std::int32_t GetSceneOffsetByID(std::int32_t paragraphID) const;
    // The code of the script's scene headings.
    std::int32_t SceneHeadingCode() const;

    // Each paragraph takes the code, margins and top extra of the first element definition of its paragraph
    // type; one whose type no definition has keeps its own.
    void SetElementTypes();
    // Appended to what the array holds: the paragraph at the position, then those after it up to the next
    // of code 2 (the word processor's second element, its scene heading). Nothing for an empty list; throws
    // std::out_of_range for another position outside the list.
    void GetScene(std::int32_t headingPosition, std::vector<Ref>& paragraphs) const;
    // Every paragraph, in order, appended to what the array holds.
    void GetAllParagraphs(std::vector<Ref>& paragraphs) const;

    // The searches of one scene, named by its heading's position, for the text as it stands, letter case
    // ignored; the heading is not searched. The first find becomes the selection: the field counts from the
    // heading, the start is where the text begins. Without a find the selection stays.
    // The text directly followed by white space or one of "*.,!?", perhaps at the end of a longer word.
    bool DoesSceneContainText(std::int32_t headingPosition, std::string_view text,
                              CurrentSelectionData& selection) const;
    // Of the character code: the text starting a line, after any white space. Of another: the text followed by
    // white space or one of ".,!?". With autoTagInAction 0 a character is not sought in action paragraphs.
    bool DoesSceneContainElement(std::int32_t headingPosition, std::string_view text, std::int32_t elementType,
                                 std::int32_t autoTagInAction, CurrentSelectionData& selection) const;

    // Throws TagFormatException when the binary form cannot hold the list.
    void Write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list.
    void Read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML(ListWriteProgress& progress) const;
    // Read parent's "ParagraphList"; without it or its count the contents stay.
    void ReadXML(const obXMLElement& parent);

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    // A negative identifier is told to the document's observer, for the diagnostic log.
    void GiveID(ScriptParagraph& paragraph, std::int32_t paragraphID) const;
    // 0 for a name the element definitions lack, and without a document.
    std::int32_t ElementCode(std::string_view name) const;
    // Where the text begins in the paragraph, or nothing.
    using Finder = std::function<std::optional<std::int32_t>(const ScriptParagraph&)>;
    bool SearchScene(std::int32_t headingPosition, std::string_view text, const Finder& find,
                     CurrentSelectionData& selection) const;
    void Replace(std::vector<Ref> paragraphs);
    void RebuildIndex();
    void AddToIndex(std::size_t position);

    std::vector<Ref> mList;
    std::unordered_map<std::int32_t, std::size_t> mPositionByID;
    Document* mDocument;
};
