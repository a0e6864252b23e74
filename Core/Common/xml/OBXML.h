// A cursor over one XML document tree: parse it, walk and edit it through a current node, write it.
#pragma once

#include "Core/Common/xml/OBXMLParseProblem.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class OBMemObject;
class OBOStream;

// An opaque handle of one node; valid while the cursor's document exists.
using OBXMLNode = struct OBXMLNodeOpaque*;

// DOM node type numbers, as GetNodeType answers them.
namespace OBXMLNodeType {
inline constexpr int kElement = 1;
inline constexpr int kAttribute = 2;
inline constexpr int kText = 3;
inline constexpr int kCDATASection = 4;
inline constexpr int kEntityReference = 5;
inline constexpr int kProcessingInstruction = 7;
inline constexpr int kComment = 8;
inline constexpr int kDocument = 9;
} // namespace OBXMLNodeType

// Every string in and out is a Mac OS Roman byte string; documents are written in UTF-8.
// Text and attribute values are cleaned of characters XML 1.0 does not allow before they enter
// the tree. Moving operations that answer false leave the cursor where it was (except MoveToNext).
// Without a document every getter answers empty, 0, -1 or false; editing then throws OBAssert.
class OBXML {
public:
    virtual ~OBXML() = default;

    // Replaces the document with one whose only node is the root element; the cursor moves there.
    virtual void NewDocument(std::string_view rootName) = 0;

    // Parses a whole document. On success it replaces the cursor's document and the cursor moves to
    // its root element; a malformed or hostile document answers false and changes nothing.
    [[nodiscard]] virtual bool Parse(std::string_view bytes) = 0;
    // All the buffer's bytes, whatever its position.
    [[nodiscard]] bool Parse(const OBMemObject& buffer);
    // Why the last Parse answered false; empty after one that succeeded.
    virtual OBXMLParseProblem GetParseProblem() const { return {}; }
    // Parses against the schema file, writing each problem to the standard output; true when there
    // was no warning and no error. The cursor's document is not changed.
    [[nodiscard]] virtual bool Validate(std::string_view bytes, const std::string& schemaPath) = 0;
    [[nodiscard]] bool Validate(const OBMemObject& buffer, const std::string& schemaPath);

    // The whole document, pretty-printed, in UTF-8. Writing throws OBException when the serialiser
    // fails, and passes on the stream's own errors.
    [[nodiscard]] virtual std::string Serialise() const = 0;
    // Writes from the stream's start as the serialiser produces the bytes; the stream is not
    // truncated, so callers pass a fresh or reset one.
    virtual void Write(OBOStream& stream) const = 0;
    // The same in one piece, after the whole document was serialised in memory.
    void WriteBuffered(OBOStream& stream) const;

    // Appends an element as the last child of the current node and moves to it.
    virtual void AppendChild(std::string_view name) = 0;
    // Runs `write`, which appends below the current node and comes back to it, on a cursor whose edits this
    // cursor may keep as the bytes they write rather than as nodes; by default on this cursor itself.
    virtual void AppendStreamed(const std::function<void(OBXML&)>& write) { write(*this); }
    // The streamed edits to come will write about this many bytes; a cursor that keeps their bytes may make room
    // for them once.
    virtual void ExpectStreamedBytes(std::size_t /*bytes*/) {}
    // Appends a text node as the last child of the current node; the cursor stays.
    virtual void AppendText(std::string_view text) = 0;
    // Attribute edits do nothing unless the current node is an element.
    virtual void SetAttribute(std::string_view name, std::string_view value) = 0;
    virtual void SetAttribute(std::string_view name, int value) = 0;
    virtual void RemoveAttribute(std::string_view name) = 0;

    virtual bool MoveToParent() = 0;
    [[nodiscard]] virtual bool HasParent() const = 0;
    [[nodiscard]] virtual OBXMLNode GetCurrentNode() const = 0;
    virtual void SetCurrentNode(OBXMLNode node) = 0;

    virtual bool MoveToChild(std::string_view name) = 0;
    virtual bool MoveToFirstChild() = 0;
    // The nearest node with the name: the current node, then following siblings in order, then
    // preceding siblings nearest first.
    virtual bool MoveToSibling(std::string_view name) = 0;
    virtual bool MoveToNextSibling(std::string_view name) = 0;
    virtual bool MoveToNextSibling() = 0;
    // First child, else next sibling, else the parent's next sibling (one level up only). When it
    // answers false the cursor may have moved up to the parent.
    virtual bool MoveToNext() = 0;

    [[nodiscard]] virtual bool HasAttribute(std::string_view name) const = 0;
    [[nodiscard]] virtual bool HasPreviousSiblingOfType(int nodeType) const = 0;
    // The value of the first text child; empty when there is none.
    [[nodiscard]] virtual std::string GetText() const = 0;
    [[nodiscard]] virtual std::string GetNodeValue() const = 0;
    [[nodiscard]] virtual std::string GetAttribute(std::string_view name) const = 0;
    // Hands `read` each attribute of the current element that has one of the names: the name's index and the value
    // as GetAttribute reads it, in no set order. A cursor may walk the element's attributes once for all the names.
    virtual void GetAttributes(std::span<const std::string_view> names,
                               const std::function<void(std::size_t, std::string_view)>& read) const;
    // The leading decimal number of the attribute; -1 when it does not start with one.
    [[nodiscard]] int GetIntAttribute(std::string_view name) const;
    [[nodiscard]] virtual int CountElements() const = 0;
    [[nodiscard]] virtual int GetNodeType() const = 0;
    [[nodiscard]] virtual std::string GetNodeName() const = 0;
    // Whether the current node has the name, as MoveToChild matches names; a cursor may tell it without reading the
    // name into a string.
    [[nodiscard]] virtual bool IsNodeNamed(std::string_view name) const { return GetNodeName() == name; }

    // A new document with the root "root" holding a copy of the current node, as AppendCopy makes it.
    [[nodiscard]] virtual std::unique_ptr<OBXML> CopyToNewDocument() const = 0;
    // Appends an empty text node, a deep copy of the other cursor's current node, and another empty
    // text node to the current node.
    virtual void AppendCopy(const OBXML& other) = 0;

    // How many characters read from the document Mac OS Roman could not hold (each read as "?"),
    // so that a reader can warn once per document.
    [[nodiscard]] virtual std::size_t CountReplacedCharacters() const = 0;
};
