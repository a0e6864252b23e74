// The reading half both light trees share: a cursor over nodes kept in one vector and linked by their numbers,
// answering as the DOM cursor answers, and the reading of a document into a tree of its own kind.
//
// `Tree` derives from it, befriends it, keeps its nodes (each a LinkedNode) in `mNodes`, and gives:
//   NameOf(Index) and ValueOf(Index), a node's name and value as the DOM gives them, as UTF-16 units or a text view;
//   FindAttribute(name), the value of the current element's attribute, if it has it;
//   VisitAttributes(visit), which hands visit(name, value) each attribute of the current element, if it is one;
//   Answering(), the cursor it handed its document to, which answers in its place from then on; null until then;
//   TreeBuilder, built on a tree to read into it, which makes room in it for what the bytes make;
//   Take(Tree&&), which takes over the document of a tree read whole.
// It may give its own TypeOf and ElementsIn in place of the cursor's.
#pragma once

#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLTextView.h"
#include "Core/Common/xml/OBXercesTreeReader.h"
#include "Core/Common/xml/OBXercesXMLFactory.h"
#include "Core/Common/xml/OBXercesXMLText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

template <class Tree>
class OBXMLLinkedCursor : public OBXML {
public:
    using OBXML::Parse;
    using OBXML::Validate;

    // False also for a well-formed document holding more than the light tree keeps (see ParseLight).
    bool Parse(std::string_view bytes) override { return ParseLight(bytes) == OBXercesTreeReader::Result::kRead; }
    // Refused or handed back to the DOM cursor, the document is not changed.
    [[nodiscard]] OBXercesTreeReader::Result ParseLight(std::string_view bytes);
    // Its own last parse's, even once another cursor answers for it.
    OBXMLParseProblem GetParseProblem() const override { return mParseProblem; }
    // Answers false: validation is the DOM cursor's.
    bool Validate(std::string_view, const std::string&) override { return false; }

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
    void GetAttributes(std::span<const std::string_view> names,
                       const std::function<void(std::size_t, std::string_view)>& read) const override;
    int CountElements() const override;
    int GetNodeType() const override;
    std::string GetNodeName() const override;
    bool IsNodeNamed(std::string_view name) const override;

    std::size_t CountReplacedCharacters() const override;

protected:
    // Nodes are counted in 32 bits: a tree of more would not fit in memory, and every node is smaller.
    using Index = std::uint32_t;
    static constexpr Index kNone = static_cast<Index>(-1);

    struct LinkedNode {
        int type;
        Index parent = kNone;
        Index firstChild = kNone;
        Index previous = kNone;
        Index next = kNone;
    };

    // Each tag makes at most one element and one text after it: a tree reserved for this many nodes is never moved
    // while it grows, and what it leaves unused is never touched.
    static std::size_t MostNodes(std::size_t tags) { return 2 * tags + 2; }
    // Takes over the document of the tree, its root current.
    void Adopt(Tree&& read);
    // As the DOM names a node of the type whose own name is `name`.
    static std::u16string_view DOMName(int type, std::u16string_view name);
    // Whether a name read is the name asked for; names mostly differ in length, told here without a call.
    static bool SameName(std::u16string_view read, std::string_view asked)
    {
        return read.size() == asked.size() && OBMacRoman::SameText(read, asked);
    }
    // A name kept as bytes is the name asked for in the same bytes.
    static bool SameName(OBXMLTextView read, std::string_view asked)
    {
        const std::string_view* bytes = read.Bytes();
        return bytes != nullptr ? *bytes == asked : SameName(*read.Units(), asked);
    }
    // The node's type as GetNodeType answers it.
    int TypeOf(Index node) const { return Nodes()[node].type; }
    // How many elements the node stands for.
    static int ElementsIn(const LinkedNode& node) { return node.type == OBXMLNodeType::kElement ? 1 : 0; }

    // None before a document was read or made.
    Index mCurrent = kNone;
    mutable std::size_t mReplacedCharacters = 0;
    OBXMLParseProblem mParseProblem;

private:
    const Tree& Self() const { return static_cast<const Tree&>(*this); }
    Tree& Self() { return static_cast<Tree&>(*this); }
    const auto& Nodes() const { return Self().mNodes; }

    bool MoveTo(Index node);
    std::string FromDOM(std::u16string_view text) const;
    std::string FromDOM(OBXMLTextView text) const;
    // The first node named so from `from` on, each next one reached by `step`.
    Index FindByName(Index from, std::string_view name, Index LinkedNode::*step) const;
};

template <class Tree>
OBXercesTreeReader::Result OBXMLLinkedCursor<Tree>::ParseLight(std::string_view bytes)
{
    OBXercesXMLFactory::InitialiseLibrary();
    Tree read;
    typename Tree::TreeBuilder builder(read);
    OBXercesTreeReader reader;
    const OBXercesTreeReader::Result result = reader.ReadBytes(bytes, builder, mParseProblem);
    if (result == OBXercesTreeReader::Result::kRead)
        Adopt(std::move(read));
    return result;
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToParent()
{
    if (OBXML* answering = Self().Answering())
        return answering->MoveToParent();
    return mCurrent != kNone && MoveTo(Nodes()[mCurrent].parent);
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::HasParent() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->HasParent();
    return mCurrent != kNone && Nodes()[mCurrent].parent != kNone;
}

// One more than the index, so that no node is null. Both trees number their nodes alike, so that a node read stays
// the same node once the tree that took over the document answers for it.
template <class Tree>
OBXMLNode OBXMLLinkedCursor<Tree>::GetCurrentNode() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetCurrentNode();
    return reinterpret_cast<OBXMLNode>(static_cast<std::uintptr_t>(mCurrent + 1));
}

template <class Tree>
void OBXMLLinkedCursor<Tree>::SetCurrentNode(OBXMLNode node)
{
    if (OBXML* answering = Self().Answering())
        return answering->SetCurrentNode(node);
    const auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(node)) - 1;
    mCurrent = index < Nodes().size() ? static_cast<Index>(index) : kNone;
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToChild(std::string_view name)
{
    if (OBXML* answering = Self().Answering())
        return answering->MoveToChild(name);
    return mCurrent != kNone && MoveTo(FindByName(Nodes()[mCurrent].firstChild, name, &LinkedNode::next));
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToFirstChild()
{
    if (OBXML* answering = Self().Answering())
        return answering->MoveToFirstChild();
    return mCurrent != kNone && MoveTo(Nodes()[mCurrent].firstChild);
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToSibling(std::string_view name)
{
    if (OBXML* answering = Self().Answering())
        return answering->MoveToSibling(name);
    if (mCurrent == kNone)
        return false;
    Index found = FindByName(mCurrent, name, &LinkedNode::next);
    if (found == kNone)
        found = FindByName(Nodes()[mCurrent].previous, name, &LinkedNode::previous);
    return MoveTo(found);
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToNextSibling(std::string_view name)
{
    if (OBXML* answering = Self().Answering())
        return answering->MoveToNextSibling(name);
    return mCurrent != kNone && MoveTo(FindByName(Nodes()[mCurrent].next, name, &LinkedNode::next));
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToNextSibling()
{
    if (OBXML* answering = Self().Answering())
        return answering->MoveToNextSibling();
    return mCurrent != kNone && MoveTo(Nodes()[mCurrent].next);
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveToNext()
{
    if (MoveToFirstChild() || MoveToNextSibling())
        return true;
    return MoveToParent() && MoveToNextSibling();
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::HasAttribute(std::string_view name) const
{
    if (const OBXML* answering = Self().Answering())
        return answering->HasAttribute(name);
    return Self().FindAttribute(name).has_value();
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::HasPreviousSiblingOfType(int nodeType) const
{
    if (const OBXML* answering = Self().Answering())
        return answering->HasPreviousSiblingOfType(nodeType);
    if (mCurrent == kNone)
        return false;
    for (Index node = Nodes()[mCurrent].previous; node != kNone; node = Nodes()[node].previous)
        if (Nodes()[node].type == nodeType)
            return true;
    return false;
}

template <class Tree>
std::string OBXMLLinkedCursor<Tree>::GetText() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetText();
    if (mCurrent == kNone)
        return {};
    for (Index child = Nodes()[mCurrent].firstChild; child != kNone; child = Nodes()[child].next)
        if (Nodes()[child].type == OBXMLNodeType::kText)
            return FromDOM(Self().ValueOf(child));
    return {};
}

template <class Tree>
std::string OBXMLLinkedCursor<Tree>::GetNodeValue() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetNodeValue();
    return mCurrent == kNone ? std::string() : FromDOM(Self().ValueOf(mCurrent));
}

template <class Tree>
std::string OBXMLLinkedCursor<Tree>::GetAttribute(std::string_view name) const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetAttribute(name);
    const auto value = Self().FindAttribute(name);
    return value ? FromDOM(*value) : std::string();
}

template <class Tree>
void OBXMLLinkedCursor<Tree>::GetAttributes(std::span<const std::string_view> names,
                                            const std::function<void(std::size_t, std::string_view)>& read) const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetAttributes(names, read);
    // An element holds each name once.
    Self().VisitAttributes([&](auto name, auto value) {
        const auto named = std::find_if(names.begin(), names.end(),
                                        [name](std::string_view wanted) { return SameName(name, wanted); });
        if (named != names.end())
            read(static_cast<std::size_t>(named - names.begin()), FromDOM(value));
    });
}

template <class Tree>
int OBXMLLinkedCursor<Tree>::CountElements() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->CountElements();
    int count = 0;
    for (const auto& node : Nodes())
        count += Tree::ElementsIn(node);
    return count;
}

template <class Tree>
int OBXMLLinkedCursor<Tree>::GetNodeType() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetNodeType();
    return mCurrent == kNone ? 0 : Self().TypeOf(mCurrent);
}

template <class Tree>
std::string OBXMLLinkedCursor<Tree>::GetNodeName() const
{
    if (const OBXML* answering = Self().Answering())
        return answering->GetNodeName();
    return mCurrent == kNone ? std::string() : FromDOM(Self().NameOf(mCurrent));
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::IsNodeNamed(std::string_view name) const
{
    if (const OBXML* answering = Self().Answering())
        return answering->IsNodeNamed(name);
    return mCurrent == kNone ? name.empty() : SameName(Self().NameOf(mCurrent), name);
}

template <class Tree>
std::size_t OBXMLLinkedCursor<Tree>::CountReplacedCharacters() const
{
    const OBXML* answering = Self().Answering();
    return mReplacedCharacters + (answering != nullptr ? answering->CountReplacedCharacters() : 0);
}

template <class Tree>
void OBXMLLinkedCursor<Tree>::Adopt(Tree&& read)
{
    Self().Take(std::move(read));
    mCurrent = Nodes().front().firstChild;
    mReplacedCharacters = 0;
    mParseProblem = {};
}

template <class Tree>
std::u16string_view OBXMLLinkedCursor<Tree>::DOMName(int type, std::u16string_view name)
{
    switch (type) {
    case OBXMLNodeType::kDocument: return u"#document";
    case OBXMLNodeType::kText: return u"#text";
    default: return name;
    }
}

template <class Tree>
std::string OBXMLLinkedCursor<Tree>::FromDOM(std::u16string_view text) const
{
    // Names and most texts are ASCII, told in one pass that branches on none of their units and then copied unit for
    // unit; a string with anything else goes the whole way.
    char16_t least = 0xFFFF;
    char16_t every = 0;
    for (const char16_t unit : text) {
        least = std::min(least, unit);
        every |= unit;
    }
    if (least != u'\0' && every < 0x80)
        return std::string(text.begin(), text.end());
    // As the DOM reads its null-terminated strings.
    return OBXercesXMLText::FromDOM(text.substr(0, text.find(u'\0')), mReplacedCharacters);
}

// Bytes are kept only for characters Mac OS Roman holds as they are: none is replaced.
template <class Tree>
std::string OBXMLLinkedCursor<Tree>::FromDOM(OBXMLTextView text) const
{
    const std::string_view* bytes = text.Bytes();
    return bytes != nullptr ? std::string(bytes->substr(0, bytes->find('\0'))) : FromDOM(*text.Units());
}

template <class Tree>
bool OBXMLLinkedCursor<Tree>::MoveTo(Index node)
{
    if (node == kNone)
        return false;
    mCurrent = node;
    return true;
}

template <class Tree>
typename OBXMLLinkedCursor<Tree>::Index OBXMLLinkedCursor<Tree>::FindByName(Index from, std::string_view name,
                                                                           Index LinkedNode::*step) const
{
    for (Index node = from; node != kNone; node = Nodes()[node].*step)
        if (SameName(Self().NameOf(node), name))
            return node;
    return kNone;
}
