// An XML cursor over a document read from bytes, kept small for reading: a node takes a few numbers, and names,
// texts and attribute values lie in one buffer, each name and attribute value once however often it is used, and
// the white space between tags mostly once; the buffer mostly takes a byte a character.
// It answers as the light tree (OBBuiltXML) answers for the same bytes. The first edit turns it into a light tree
// of the same nodes, which then answers for it; copies and writing go through a light tree made for them.
#pragma once

#include "Core/Common/xml/OBXMLCharacterBuffer.h"
#include "Core/Common/xml/OBXMLLinkedCursor.h"
#include "Core/Common/xml/OBXMLTextView.h"
#include "Core/Common/xml/OBXercesTreeReader.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class OBBuiltXML;

class OBParsedXML : public OBXMLLinkedCursor<OBParsedXML> {
public:
    OBParsedXML();
    OBParsedXML(const OBParsedXML&) = delete;
    OBParsedXML& operator=(const OBParsedXML&) = delete;
    ~OBParsedXML() override;

    void NewDocument(std::string_view rootName) override;
    std::string Serialise() const override;
    void Write(OBOStream& stream) const override;

    void AppendChild(std::string_view name) override;
    void AppendText(std::string_view text) override;
    void SetAttribute(std::string_view name, std::string_view value) override;
    void SetAttribute(std::string_view name, int value) override;
    void RemoveAttribute(std::string_view name) override;

    std::unique_ptr<OBXML> CopyToNewDocument() const override;
    void AppendCopy(const OBXML& other) override;

private:
    friend OBXMLLinkedCursor<OBParsedXML>;
    class TreeBuilder;

    using Span = OBXMLCharacterBuffer::Span;
    struct Attribute {
        Span name;
        Span value;
    };
    struct Node : LinkedNode {
        explicit Node(int nodeType) : LinkedNode{nodeType} {}

        // An element's name, or a text's value.
        Span text;
        // Where an element's attributes start, in the order they were read; they end where the next node's start.
        Index firstAttribute = 0;
    };

    // The light tree of the whole document with the same current node.
    std::unique_ptr<OBBuiltXML> Built() const;
    // Replays the subtree of the node, its own events and then its children's, as the reader read them; characters
    // kept as bytes are handed over widened in `widened`, whose room the replay reuses.
    void Replay(OBXercesTreeReader::Builder& builder, Index node, std::u16string& widened) const;
    void ReplayElement(OBXercesTreeReader::Builder& builder, Index element, std::u16string& widened) const;
    // Turns this cursor into a light tree before an edit.
    OBBuiltXML& Edited();
    void Forget();

    void Take(OBParsedXML&& read);
    // Handed to the light tree at the first edit.
    OBXML* Answering() const;

    OBXMLTextView View(Span span) const { return mCharacters.View(span); }
    std::span<const Attribute> AttributesOf(Index node) const
    {
        const Index end =
            node + 1 < mNodes.size() ? mNodes[node + 1].firstAttribute : static_cast<Index>(mAttributes.size());
        return {mAttributes.data() + mNodes[node].firstAttribute, mAttributes.data() + end};
    }
    OBXMLTextView NameOf(Index node) const;
    OBXMLTextView ValueOf(Index node) const;
    std::optional<OBXMLTextView> FindAttribute(std::string_view name) const;
    template <class Visit> void VisitAttributes(Visit&& visit) const
    {
        if (mCurrent == kNone || mNodes[mCurrent].type != OBXMLNodeType::kElement)
            return;
        for (const Attribute& attribute : AttributesOf(mCurrent))
            visit(View(attribute.name), View(attribute.value));
    }

    // The document node first; none before a document was read.
    std::vector<Node> mNodes;
    std::vector<Attribute> mAttributes;
    OBXMLCharacterBuffer mCharacters;
    // Set once edited: it answers for everything from then on.
    std::unique_ptr<OBBuiltXML> mEdited;
};

// Its reading is made with its tree builder, which only its source knows.
extern template class OBXMLLinkedCursor<OBParsedXML>;
