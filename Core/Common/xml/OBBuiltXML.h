// An XML cursor that keeps its own light tree instead of the parser library's DOM, whose every node and
// attribute costs a search and a type check. It builds new documents to write, writing the same bytes the
// DOM cursor writes for the same edits, and reads documents that hold only elements, attributes and text,
// answering for them as the DOM cursor does.
#pragma once

#include "Core/Common/xml/OBStreamingXML.h"
#include "Core/Common/xml/OBXMLLinkedCursor.h"
#include "Core/Common/xml/OBXercesTreeReader.h"

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class XMLFormatTarget;
XERCES_CPP_NAMESPACE_END

class OBXMLEscapedWriter;
class OBXercesXML;

class OBBuiltXML : public OBXMLLinkedCursor<OBBuiltXML> {
public:
    OBBuiltXML() = default;
    OBBuiltXML(const OBBuiltXML&) = delete;
    OBBuiltXML& operator=(const OBBuiltXML&) = delete;

    void NewDocument(std::string_view rootName) override;
    // The document whose reading the replay repeats, built as ParseLight builds it, with room for the given
    // number of nodes; the root is current.
    void BuildRead(const std::function<void(OBXercesTreeReader::Builder&)>& replay, std::size_t nodes);
    std::string Serialise() const override;
    void Write(OBOStream& stream) const override;

    // The edits are kept as the bytes they write, one leaf with those of the streamed siblings before it; edits
    // the streaming cursor refuses are made in the tree.
    void AppendStreamed(const std::function<void(OBXML&)>& write) override;
    // Room for them is made when the next streamed edits start a leaf.
    void ExpectStreamedBytes(std::size_t bytes) override;
    void AppendChild(std::string_view name) override;
    void AppendText(std::string_view text) override;
    void SetAttribute(std::string_view name, std::string_view value) override;
    void SetAttribute(std::string_view name, int value) override;
    void RemoveAttribute(std::string_view name) override;

    std::unique_ptr<OBXML> CopyToNewDocument() const override;
    // A node of another built cursor is copied into this tree; a node of the DOM cursor is kept as a copy in a
    // document of its own and written as that cursor writes it, a leaf here that takes no children.
    void AppendCopy(const OBXML& other) override;

private:
    friend OBXMLLinkedCursor<OBBuiltXML>;
    class TreeBuilder;

    using Attribute = std::pair<std::u16string, std::u16string>;
    // The type of a leaf of streamed bytes, which stand for elements.
    static constexpr int kWrittenType = -1;
    // The streamed leaves' bytes, by their nodes in order.
    using WrittenLeaves = std::vector<std::pair<Index, OBStreamingXML::Written>>;

    struct Node : LinkedNode {
        explicit Node(int nodeType, std::u16string nodeText = {}) : LinkedNode{nodeType}, text(std::move(nodeText))
        {
        }

        Index lastChild = kNone;
        // An element's name, or a text's value.
        std::u16string text;
        // In the order they were first set, which the format fixes.
        std::vector<Attribute> attributes;
        // A copied node of the DOM cursor, current in its own document.
        std::shared_ptr<const OBXercesXML> copied;
    };

    void Serialise(XERCES_CPP_NAMESPACE::XMLFormatTarget& target) const;
    void Expect(OBStreamingXML::Written& started);
    Index Append(Index parent, Node node);
    static Index AppendTo(std::vector<Node>& nodes, Index parent, Node node);
    void CopyFrom(const std::vector<Node>& from, const WrittenLeaves& fromWritten, Index node, Index parent);
    // Where the node's bytes are among the leaves.
    static std::size_t WrittenIndex(const WrittenLeaves& leaves, Index node);
    // The current node, when it may take a child; throws OBException as the DOM cursor would otherwise.
    Index RequireParentForChild() const;
    Node* CurrentElement();
    const Node* CurrentElement() const;
    void Take(OBBuiltXML&& read);
    // It answers for itself.
    static OBXML* Answering() { return nullptr; }

    std::optional<std::u16string_view> FindAttribute(std::string_view name) const;
    template <class Visit> void VisitAttributes(Visit&& visit) const
    {
        if (const Node* element = CurrentElement())
            for (const Attribute& attribute : element->attributes)
                visit(attribute.first, attribute.second);
    }
    // As the DOM names and values its nodes.
    std::u16string_view NameOf(Index node) const;
    std::u16string ValueOf(Index node) const;
    int TypeOf(Index node) const;
    static int ElementsIn(const Node& node);

    bool IsWhiteSpaceText(Index node) const;
    bool HasElementOnlyContent(Index element) const;
    void WriteNode(OBXMLEscapedWriter& writer, Index node, std::optional<std::size_t> level) const;
    void WriteElement(OBXMLEscapedWriter& writer, Index element, std::optional<std::size_t> level) const;
    void WriteLaidOut(OBXMLEscapedWriter& writer, Index element, std::size_t level) const;
    static void WriteLineBreak(OBXMLEscapedWriter& writer, std::size_t level);
    static void WriteWritten(OBXMLEscapedWriter& writer, const OBStreamingXML::Written& written,
                             std::optional<std::size_t> level);

    // The document node first, then the root element; none before NewDocument.
    std::vector<Node> mNodes;
    WrittenLeaves mWritten;
    std::size_t mExpectedStreamBytes = 0;
};

// Its reading is made with its tree builder, which only its source knows.
extern template class OBXMLLinkedCursor<OBBuiltXML>;
