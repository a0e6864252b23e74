// The element definitions of the open script, in the order of its element settings. Names compare ignoring
// case; code 0 stands for a name the script lacks.
#pragma once

#include "tagging/model/ScriptElement.h"
#include "tagging/model/ScriptParagraph.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class Document;

class ScriptElementListManager {
public:
    using Ref = std::shared_ptr<ScriptElement>;

    // The document is a back reference, not owned.
    explicit ScriptElementListManager(Document* document) : mDocument(document) {}

    Document* myDocument() const { return mDocument; }
    // The definitions themselves, in order.
    const std::vector<Ref>& List() const { return mList; }
    // -1 when empty.
    std::int32_t GetUbound() const { return static_cast<std::int32_t>(mList.size()) - 1; }

    void AddElement(std::string_view name, std::int32_t code, std::int32_t left, std::int32_t right);
    // The code of the first definition of the name; 0 when there is none.
    std::int32_t GetElementType(std::string_view name) const;
    std::int32_t GetElementTypeByName(std::string_view name) const { return GetElementType(name); }
    // On the first definition of the code: its paragraph type becomes the code, and its justification,
    // margins and top extra the values given. Nothing when no definition has the code.
    void SetElementParams(std::int32_t code, std::int32_t just, std::int32_t left, std::int32_t right,
                          std::int32_t topExtra);
    // The first definition with both values, or with that paragraph type; nil when there is none.
    Ref GetElementByElementType(std::int32_t code, std::int32_t paragraphType) const;
    Ref GetElementByParagraphType(std::int32_t paragraphType) const;
    // On the first definition of the code; nothing when no definition has it.
    void SetLetterCase(std::int32_t code, ScriptElement::LetterCase letterCase);
    // The paragraph's text as the script prints it, in the letter case of the first definition of its code;
    // as typed when no definition has the code. Every place that shows a paragraph's words takes them here.
    std::string PrintedText(const ScriptParagraph& paragraph) const;
    void FreeList() { mList.clear(); }

    // Throws TagFormatException when the binary form cannot hold the list.
    void Write(BinaryStream& stream) const;
    // Replaces the contents; throws TagFormatException, keeping them, when the stream ends inside the list.
    void Read(BinaryStream& stream, TagFileType generation);
    obXMLElement::Ref WriteXML() const;
    // Read parent's "ScriptElementList"; without it or its count the contents stay.
    void ReadXML(const obXMLElement& parent);

private:
    // Moves the contents between documents, each list keeping its own document.
    friend class Document;

    template <typename Matches>
    Ref First(Matches matches) const;
    Ref ByCode(std::int32_t code) const;

    std::vector<Ref> mList;
    Document* mDocument;
};
