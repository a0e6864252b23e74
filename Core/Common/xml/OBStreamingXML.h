// A cursor that writes the elements appended below it straight out as the bytes the light tree writes for the
// same edits, without keeping a node. It takes what a writer of laid-out element content does: appending elements
// and texts, setting attributes of the element whose start tag is still open, moving back up. For anything else,
// and for content whose layout it could not fix as it goes, it throws NeedsTree: the caller then writes the same
// edits through a tree.
#pragma once

#include "Core/Common/xml/OBXML.h"

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OBStreamingXML : public OBXML {
public:
    struct NeedsTree {};

    // What was written: the bytes without the line breaks of the layout, and where each break goes, with its
    // depth below the first elements written. Written at a level, each break is a new line indented to that
    // level and its depth; written without one (inside mixed content), the breaks are left out.
    struct Written {
        std::string bytes;
        std::vector<std::pair<std::size_t, std::uint32_t>> breaks;
    };

    // Appends to `out`; when `out` already holds elements, a break at depth 0 comes before the next one.
    explicit OBStreamingXML(Written& out) : mOut(out), mFollowsSibling(!out.bytes.empty()) {}

    void NewDocument(std::string_view rootName) override;
    bool Parse(std::string_view bytes) override;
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

    std::size_t CountReplacedCharacters() const override { return 0; }

    // Every element appended was also left again.
    [[nodiscard]] bool IsBalanced() const { return mOpen.empty(); }

private:
    // How an element's children are written; it is known from its first child that is not white space.
    enum class Layout { kNoChildren, kUndecided, kLaidOut, kInline };

    struct OpenElement {
        // Where its name stands in the bytes, just after the start tag's "<".
        std::size_t nameOffset = 0;
        std::size_t nameLength = 0;
        // None inside mixed content.
        std::optional<std::uint32_t> depth;
        Layout layout = Layout::kNoChildren;
        // White space texts met while the layout is undecided.
        std::string pendingSpace;
    };

    [[noreturn]] static void Refuse();
    OpenElement& Current();
    // Closes the current element's start tag before a child; its attributes are written then.
    void StartChildren(OpenElement& element);
    void Break(std::uint32_t depth);

    Written& mOut;
    bool mFollowsSibling;
    // A cursor is made for each paragraph or so: the few levels and attributes it takes need no allocation.
    boost::container::small_vector<OpenElement, 4> mOpen;
    // The open start tag's attributes, escaped, in the order first set.
    boost::container::small_vector<std::pair<std::string, std::string>, 4> mAttributes;
};
