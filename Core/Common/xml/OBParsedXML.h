// An XML cursor over a document read from bytes, kept small for reading: a node takes a few numbers, and names,
// texts and attribute values lie in one buffer, each name and attribute value once however often it is used.
// It answers as the light tree (OBBuiltXML) answers for the same bytes. The first edit turns it into a light tree
// of the same nodes, which then answers for it; copies and writing go through a light tree made for them.
#pragma once

#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXercesTreeReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OBBuiltXML;

class OBParsedXML : public OBXML {
public:
    OBParsedXML();
    OBParsedXML(const OBParsedXML&) = delete;
    OBParsedXML& operator=(const OBParsedXML&) = delete;
    ~OBParsedXML() override;

    using OBXML::Parse;
    using OBXML::Validate;

    void NewDocument(std::string_view rootName) override;
    // False also for a well-formed document holding more than the light tree keeps.
    bool Parse(std::string_view bytes) override;
    // Refused or handed back to the DOM cursor, the document is not changed.
    [[nodiscard]] OBXercesTreeReader::Result ParseLight(std::string_view bytes);
    OBXMLParseProblem GetParseProblem() const override;
    bool Validate(std::string_view bytes, const std::string& schemaPath) override;
    std::string Serialise() const override;
    void Write(OBOStream& stream) const override;

    void AppendChild(std::string_view name) override;
    void AppendText(std::string_view text) override;
    void SetAttribute(std::string_view name, std::string_view value) override;
    void SetAttribute(std::string_view name, int value) override;
    void RemoveAttribute(std::string_view name) override;

    bool MoveToParent() override;
    bool HasParent() const override;
    OBXMLNode GetCurrentNode() const override;
    void SetCurrentNode(OBXMLNode node) override;

    bool MoveToChild(std::string_view name) override;
    bool MoveToFirstChild() override;
    bool MoveToSibling(std::string_view name) override;
    bool MoveToNextSibling(std::string_view name) override;
    bool MoveToNextSibling() override;
    bool MoveToNext() override;

    bool HasAttribute(std::string_view name) const override;
    bool HasPreviousSiblingOfType(int nodeType) const override;
    std::string GetText() const override;
    std::string GetNodeValue() const override;
    std::string GetAttribute(std::string_view name) const override;
    int CountElements() const override;
    int GetNodeType() const override;
    std::string GetNodeName() const override;

    std::unique_ptr<OBXML> CopyToNewDocument() const override;
    void AppendCopy(const OBXML& other) override;

    std::size_t CountReplacedCharacters() const override;

private:
    class TreeBuilder;

    using Index = std::uint32_t;
    static constexpr Index kNone = static_cast<Index>(-1);

    // Characters in the buffer.
    struct Span {
        Index start = 0;
        Index length = 0;
    };
    struct Attribute {
        Span name;
        Span value;
    };
    struct Node {
        explicit Node(int nodeType) : type(nodeType) {}

        int type;
        Index parent = kNone;
        Index firstChild = kNone;
        Index previous = kNone;
        Index next = kNone;
        // An element's name, or a text's value.
        Span text;
        // An element's attributes, in the order they were read.
        Index firstAttribute = 0;
        Index attributeCount = 0;
    };

    // The light tree of the whole document with the same current node.
    std::unique_ptr<OBBuiltXML> Built() const;
    // Replays the subtree of the node, its own events and then its children's, as the reader read them.
    void Replay(OBXercesTreeReader::Builder& builder, Index node) const;
    // Turns this cursor into a light tree before an edit.
    OBBuiltXML& Edited();
    void Forget();

    std::u16string_view View(Span span) const;
    std::u16string_view NameOf(Index node) const;
    std::u16string_view ValueOf(Index node) const;
    std::optional<std::u16string_view> FindAttribute(std::string_view name) const;
    bool MoveTo(Index node);
    Index FindByName(Index from, std::string_view name, Index Node::*step) const;
    std::string FromDOM(std::u16string_view text) const;

    // The document node first; none before a document was read.
    std::vector<Node> mNodes;
    std::vector<Attribute> mAttributes;
    std::u16string mCharacters;
    Index mCurrent = kNone;
    mutable std::size_t mReplacedCharacters = 0;
    OBXMLParseProblem mParseProblem;
    // Set once edited: it answers for everything from then on.
    std::unique_ptr<OBBuiltXML> mEdited;
};
