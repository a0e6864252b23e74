/*
 * Builds an XML tree as a vector of nodes linked by indices, with the document node at index 0,
 * and writes it out as UTF-8 markup. Edits act at the current node: a new child element becomes
 * current, while appended texts and copies leave the cursor where it was. Streamed edits bypass
 * the tree where they can and lie as finished bytes in mWritten, found by the index of the leaf
 * node that stands for them. Writing walks down from the document's children, carrying a level
 * while content may be laid out and none once it is mixed. A document must have been made or read
 * before anything is appended or written.
 */
#include "Core/Common/xml/OBBuiltXML.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBStreamFormatTarget.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/xml/OBStringFormatTarget.h"
#include "Core/Common/xml/OBXercesXML.h"
#include "Core/Common/xml/OBXercesXMLText.h"
#include "Core/Common/xml/OBXMLEscapedWriter.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/XMLChar.hpp>

#include <algorithm>

XERCES_CPP_NAMESPACE_USE

using OBXercesXMLText::ToCleanDOM;
using OBXercesXMLText::ToDOM;

namespace {

constexpr const char* kSource = "Core/Common/OBBuiltXML";
constexpr std::size_t kIndentWidth = 2;

// Edits the DOM cursor refuses are refused here too, with the DOM's reason code.
[[noreturn]] void Refuse(const char* reason, DOMException::ExceptionCode code)
{
    throw OBException(std::string("The XML document could not be changed: ") + reason, code);
}

std::u16string CheckedName(std::string_view name)
{
    // Tested after conversion, against the XML 1.0 rules: "a1" passes, while "1a" and "a b" are
    // refused.
    std::u16string converted = ToDOM(name);
    if (!XMLChar1_0::isValidName(converted.c_str(), converted.size()))
        Refuse("the name is not an XML name", DOMException::INVALID_CHARACTER_ERR);
    return converted;
}

} // namespace

void OBBuiltXML::NewDocument(std::string_view rootName)
{
    // The name is checked before anything is cleared, so a refused name leaves the old document
    // whole.
    Node root(OBXMLNodeType::kElement, CheckedName(rootName));
    mNodes.clear();
    mWritten.clear();
    mNodes.emplace_back(OBXMLNodeType::kDocument);
    mCurrent = Append(0, std::move(root));
    mReplacedCharacters = 0;
}

// Adjacent runs of characters make one text, as they do in the DOM.
class OBBuiltXML::TreeBuilder : public OBXercesTreeReader::Builder {
public:
    // The document node takes index 0, which is also where mParent starts, so the first element
    // read becomes its child.
    explicit TreeBuilder(OBBuiltXML& xml) : mNodes(xml.mNodes) { mNodes.emplace_back(OBXMLNodeType::kDocument); }

    void Reserve(std::size_t tags, std::size_t) override { mNodes.reserve(MostNodes(tags)); }
    void StartElement(std::u16string_view name, const OBXercesTreeReader::Attributes& attributes) override
    {
        Node element(OBXMLNodeType::kElement, std::u16string(name));
        element.attributes.reserve(attributes.size());
        for (const auto& [attributeName, value] : attributes)
            element.attributes.emplace_back(attributeName, value);
        // The new element becomes the parent of what follows until its EndElement climbs back.
        // Parents are held as indices because the vector may move its nodes as it grows.
        mParent = Append(std::move(element));
    }
    void EndElement() override { mParent = mNodes[mParent].parent; }
    void Characters(std::u16string_view text) override
    {
        // Only the last child of the open element is looked at, so in "a<b/>c" the element keeps
        // the two texts apart.
        const Index last = mNodes[mParent].lastChild;
        if (last != kNone && mNodes[last].type == OBXMLNodeType::kText)
            mNodes[last].text += text;
        else
            Append(Node(OBXMLNodeType::kText, std::u16string(text)));
    }

private:
    Index Append(Node node) { return AppendTo(mNodes, mParent, std::move(node)); }

    std::vector<Node>& mNodes;
    Index mParent = 0;
};

void OBBuiltXML::BuildRead(const std::function<void(OBXercesTreeReader::Builder&)>& replay, std::size_t nodes)
{
    // The replay fills a cursor of its own, adopted only when it is complete, so a replay that
    // throws leaves this document's nodes untouched.
    OBBuiltXML built;
    built.mNodes.reserve(nodes);
    TreeBuilder builder(built);
    replay(builder);
    Adopt(std::move(built));
}

std::string OBBuiltXML::Serialise() const
{
    // Room for the streamed bytes, most of a large document, and their line breaks as deep as a usual document
    // indents them; room not written to costs nothing.
    constexpr std::size_t kUsualBreak = 1 + 12 * kIndentWidth;
    std::size_t room = 4096;
    // One leaf of 1000 bytes with 10 breaks asks for 4096 + 1000 + 10 * 25 = 5346 bytes.
    for (const auto& [node, written] : mWritten)
        room += written.bytes.size() + written.breaks.size() * kUsualBreak;
    OBStringFormatTarget target(room);
    Serialise(target);
    return target.Take();
}

void OBBuiltXML::Write(OBOStream& stream) const
{
    stream.SetPosition(0);
    OBStreamFormatTarget target(stream);
    Serialise(target);
}

// As the DOM cursor writes a new document: its declaration, then its root laid out from the margin.
void OBBuiltXML::Serialise(XMLFormatTarget& target) const
{
    OB_ASSERT(!mNodes.empty(), kSource);
    OBXMLEscapedWriter writer(target);
    writer.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n");
    for (Index node = mNodes.front().firstChild; node != kNone; node = mNodes[node].next) {
        WriteNode(writer, node, 0);
        writer.Raw("\n");
    }
    writer.Flush();
}

void OBBuiltXML::AppendStreamed(const std::function<void(OBXML&)>& write)
{
    // The edits are first tried on a streaming cursor and, if that fails, made again in the tree.
    // The callback may therefore run twice and must give the same edits each time, with no lasting
    // effect from a first run that was cut short.
    const Index parent = RequireParentForChild();
    const Index last = mNodes[parent].lastChild;
    // Only a leaf that is the parent's very last child may be continued; after any other node the
    // bytes would land out of order.
    const bool continues = last != kNone && mNodes[last].type == kWrittenType;
    OBStreamingXML::Written started;
    if (!continues)
        Expect(started);
    OBStreamingXML::Written& out = continues ? mWritten[WrittenIndex(mWritten, last)].second : started;
    // A continued leaf already holds the bytes of earlier siblings, so its sizes are noted here
    // and rewinding cuts off just what this call added.
    const std::size_t bytes = out.bytes.size();
    const std::size_t breaks = out.breaks.size();
    const auto rewind = [&] {
        out.bytes.resize(bytes);
        out.breaks.resize(breaks);
    };
    bool streamed = false;
    try {
        OBStreamingXML stream(out);
        write(stream);
        // Edits that leave the stream unbalanced count as refused too, since their bytes could not
        // stand as whole elements.
        streamed = stream.IsBalanced();
    } catch (const OBStreamingXML::NeedsTree&) {
        streamed = false;
    } catch (...) {
        // Any other exception is the callback's own: the leaf is restored and the exception passed
        // on, with no second try in the tree.
        rewind();
        throw;
    }
    if (!streamed) {
        rewind();
        write(*this);
        return;
    }
    // A continued leaf already has its node, and edits that wrote nothing get none. The new node
    // has the highest index so far, which keeps mWritten sorted for WrittenIndex.
    if (!continues && !started.bytes.empty())
        mWritten.emplace_back(Append(parent, Node(kWrittenType)), std::move(started));
}

void OBBuiltXML::ExpectStreamedBytes(std::size_t bytes)
{
    mExpectedStreamBytes = bytes;
}

// Grown as it is written, a large leaf would be copied into fresh memory again and again.
void OBBuiltXML::Expect(OBStreamingXML::Written& started)
{
    // An expected 1600 bytes also make room for 1600 / 16 = 100 breaks. The expectation is then
    // reset, so it serves one leaf only.
    constexpr std::size_t kBytesPerBreak = 16;
    started.bytes.reserve(mExpectedStreamBytes);
    started.breaks.reserve(mExpectedStreamBytes / kBytesPerBreak);
    mExpectedStreamBytes = 0;
}

void OBBuiltXML::AppendChild(std::string_view name)
{
    // The name is checked before the parent, so when both are wrong the name's reason code is the
    // one thrown.
    Node child(OBXMLNodeType::kElement, CheckedName(name));
    mCurrent = Append(RequireParentForChild(), std::move(child));
}

void OBBuiltXML::AppendText(std::string_view text)
{
    // Each call adds a node of its own, even next to another text; only the tree builder joins
    // adjacent runs.
    Append(RequireParentForChild(), Node(OBXMLNodeType::kText, ToCleanDOM(text)));
}

void OBBuiltXML::SetAttribute(std::string_view name, std::string_view value)
{
    // Without a current element the call does nothing, and the name is not even checked.
    Node* element = CurrentElement();
    if (element == nullptr)
        return;
    std::u16string key = CheckedName(name);
    std::u16string cleaned = ToCleanDOM(value);
    const auto found = std::find_if(element->attributes.begin(), element->attributes.end(),
                                    [&key](const Attribute& attribute) { return attribute.first == key; });
    // A new value takes the old one's place: setting a, b and then a again still writes a before
    // b.
    if (found != element->attributes.end())
        found->second = std::move(cleaned);
    else
        element->attributes.emplace_back(std::move(key), std::move(cleaned));
}

void OBBuiltXML::SetAttribute(std::string_view name, int value)
{
    SetAttribute(name, std::to_string(value));
}

void OBBuiltXML::RemoveAttribute(std::string_view name)
{
    Node* element = CurrentElement();
    if (element == nullptr)
        return;
    const std::u16string key = ToDOM(name);
    std::erase_if(element->attributes, [&key](const Attribute& attribute) { return attribute.first == key; });
}

std::unique_ptr<OBXML> OBBuiltXML::CopyToNewDocument() const
{
    auto copy = std::make_unique<OBBuiltXML>();
    // The new root stays current and the copy becomes its second child, after an empty text.
    // AppendCopy relies on this layout when it steps through a DOM cursor's copy.
    copy->NewDocument("root");
    copy->AppendCopy(*this);
    return copy;
}

void OBBuiltXML::AppendCopy(const OBXML& other)
{
    const Index parent = RequireParentForChild();
    OB_ASSERT(other.GetCurrentNode() != nullptr, kSource);
    if (const auto* built = dynamic_cast<const OBBuiltXML*>(&other)) {
        // Copied from a snapshot, so that a node copied into itself is copied as it was.
        const std::vector<Node> from = built->mNodes;
        const WrittenLeaves fromWritten = built->mWritten;
        // The empty texts count as white space, so laid out content drops them. The one after the
        // copy also keeps later streamed edits from continuing a leaf that was copied.
        Append(parent, Node(OBXMLNodeType::kText));
        CopyFrom(from, fromWritten, built->mCurrent, parent);
        Append(parent, Node(OBXMLNodeType::kText));
        return;
    }
    OB_ASSERT(dynamic_cast<const OBXercesXML*>(&other) != nullptr, kSource);
    // The copy stands between two empty texts under the root of a document of its own.
    std::unique_ptr<OBXML> document = other.CopyToNewDocument();
    document->MoveToFirstChild();
    document->MoveToNextSibling();
    // Type and name are taken over into the node, so the cursor can answer for them without asking
    // the copy's document.
    Node copied(document->GetNodeType(), ToDOM(document->GetNodeName()));
    // The document passes to a shared pointer, so later copies of this node share it instead of
    // copying it again. It must stay positioned on the copied node, which is what gets written.
    copied.copied.reset(static_cast<const OBXercesXML*>(document.release()));
    Append(parent, Node(OBXMLNodeType::kText));
    Append(parent, std::move(copied));
    Append(parent, Node(OBXMLNodeType::kText));
}

OBBuiltXML::Index OBBuiltXML::Append(Index parent, Node node)
{
    return AppendTo(mNodes, parent, std::move(node));
}

OBBuiltXML::Index OBBuiltXML::AppendTo(std::vector<Node>& nodes, Index parent, Node node)
{
    // A node's index is its place at the end of the vector and stays valid as the vector grows,
    // while pointers and references to nodes may not. The parent must already be in the vector.
    const auto index = static_cast<Index>(nodes.size());
    // As a leaf, whatever links a copied node had.
    node.firstChild = node.lastChild = node.next = kNone;
    node.parent = parent;
    node.previous = nodes[parent].lastChild;
    if (node.previous != kNone)
        nodes[node.previous].next = index;
    else
        nodes[parent].firstChild = index;
    nodes[parent].lastChild = index;
    nodes.push_back(std::move(node));
    return index;
}

void OBBuiltXML::CopyFrom(const std::vector<Node>& from, const WrittenLeaves& fromWritten, Index node, Index parent)
{
    // The source must not be mNodes itself, as this append may move the nodes being read. Parents
    // are copied before their children, so the new indices rise and the leaves added to mWritten
    // stay in order.
    const Index copied = Append(parent, from[node]);
    if (from[node].type == kWrittenType)
        mWritten.emplace_back(copied, fromWritten[WrittenIndex(fromWritten, node)].second);
    for (Index child = from[node].firstChild; child != kNone; child = from[child].next)
        CopyFrom(from, fromWritten, child, copied);
}

std::size_t OBBuiltXML::WrittenIndex(const WrittenLeaves& leaves, Index node)
{
    // The binary search needs the leaves sorted by node index, which holds because a leaf is added
    // right after its node.
    const auto found = std::lower_bound(leaves.begin(), leaves.end(), node,
                                        [](const auto& leaf, Index wanted) { return leaf.first < wanted; });
    OB_ASSERT(found != leaves.end() && found->first == node, kSource);
    return static_cast<std::size_t>(found - leaves.begin());
}

OBBuiltXML::Index OBBuiltXML::RequireParentForChild() const
{
    OB_ASSERT(mCurrent != kNone, kSource);
    const Node& parent = mNodes[mCurrent];
    // A DOM copy is refused although its type may be an element, because its children live in its
    // own document. A streamed leaf is refused by its type.
    if (parent.type != OBXMLNodeType::kElement || parent.copied)
        Refuse("the node may not hold children here", DOMException::HIERARCHY_REQUEST_ERR);
    return mCurrent;
}

OBBuiltXML::Node* OBBuiltXML::CurrentElement()
{
    // The cast only takes back the const that as_const added, so both overloads share one test.
    return const_cast<Node*>(std::as_const(*this).CurrentElement());
}

const OBBuiltXML::Node* OBBuiltXML::CurrentElement() const
{
    if (mCurrent == kNone || mNodes[mCurrent].type != OBXMLNodeType::kElement || mNodes[mCurrent].copied)
        return nullptr;
    return &mNodes[mCurrent];
}

void OBBuiltXML::Take(OBBuiltXML&& read)
{
    // Only the tree and its leaves move; the current node is not set here.
    mNodes = std::move(read.mNodes);
    mWritten = std::move(read.mWritten);
}

std::optional<std::u16string_view> OBBuiltXML::FindAttribute(std::string_view name) const
{
    const Node* element = CurrentElement();
    if (element == nullptr)
        return std::nullopt;
    for (const Attribute& attribute : element->attributes)
        if (SameName(attribute.first, name))
            return attribute.second;
    return std::nullopt;
}

std::u16string_view OBBuiltXML::NameOf(Index node) const
{
    const Node& found = mNodes[node];
    // A DOM copy's text already holds the name its own cursor gave, so it is not translated a
    // second time.
    return found.copied ? found.text : DOMName(found.type, found.text);
}

std::u16string OBBuiltXML::ValueOf(Index node) const
{
    const Node& found = mNodes[node];
    if (found.copied)
        return ToDOM(found.copied->GetNodeValue());
    return found.type == OBXMLNodeType::kText ? found.text : std::u16string();
}

int OBBuiltXML::TypeOf(Index node) const
{
    // The internal type -1 must not reach callers, who see a leaf of streamed bytes as an element.
    return mNodes[node].type == kWrittenType ? OBXMLNodeType::kElement : mNodes[node].type;
}

int OBBuiltXML::ElementsIn(const Node& node)
{
    if (node.copied)
        return node.copied->CountElements() - 1; // not the root that holds the copy
    return OBXMLLinkedCursor::ElementsIn(node);
}

bool OBBuiltXML::IsWhiteSpaceText(Index node) const
{
    if (mNodes[node].type != OBXMLNodeType::kText)
        return false;
    // Asked through ValueOf because a copied text keeps its characters in its own document, not in
    // the node.
    const std::u16string value = ValueOf(node);
    return value.empty() || XMLChar1_0::isAllSpaces(value.c_str(), value.size());
}

// Children that are elements, comments or processing instructions, with nothing between them but white space.
bool OBBuiltXML::HasElementOnlyContent(Index element) const
{
    // "<b/>" between spaces gives true and "x<b/>" false. White space alone gives false as well,
    // so an element holding only spaces keeps them when written.
    bool hasMarkup = false;
    for (Index child = mNodes[element].firstChild; child != kNone; child = mNodes[child].next) {
        switch (mNodes[child].type) {
        case OBXMLNodeType::kElement:
        case OBXMLNodeType::kComment:
        case OBXMLNodeType::kProcessingInstruction:
        case kWrittenType:
            hasMarkup = true;
            break;
        default:
            if (!IsWhiteSpaceText(child))
                return false;
        }
    }
    return hasMarkup;
}

void OBBuiltXML::WriteNode(OBXMLEscapedWriter& writer, Index node, std::optional<std::size_t> level) const
{
    const Node& written = mNodes[node];
    // DOM copies and streamed leaves are finished markup and go out raw; escaping them again would
    // spoil their tags. Only the text of this tree is still to be escaped.
    if (written.copied)
        writer.Raw(written.copied->SerialiseCurrentNode(level));
    else if (written.type == kWrittenType)
        WriteWritten(writer, mWritten[WrittenIndex(mWritten, node)].second, level);
    else if (written.type == OBXMLNodeType::kElement)
        WriteElement(writer, node, level);
    else
        writer.Text(written.text);
}

void OBBuiltXML::WriteElement(OBXMLEscapedWriter& writer, Index element, std::optional<std::size_t> level) const
{
    const Node& written = mNodes[element];
    writer.Raw("<");
    writer.Raw(written.text);
    for (const auto& [name, value] : written.attributes) {
        writer.Raw(" ");
        writer.Raw(name);
        writer.Raw("=\"");
        writer.AttributeValue(value);
        writer.Raw("\"");
    }
    // The test is for any child at all, so an element holding just an empty text gets a start and
    // an end tag instead of the short form.
    if (written.firstChild == kNone) {
        writer.Raw("/>");
        return;
    }
    writer.Raw(">");
    if (level && HasElementOnlyContent(element)) {
        WriteLaidOut(writer, element, *level);
    } else {
        // Passing no level switches layout off for the whole subtree, since a line break added
        // inside mixed content would become part of its text.
        for (Index child = written.firstChild; child != kNone; child = mNodes[child].next)
            WriteNode(writer, child, std::nullopt);
    }
    writer.Raw("</");
    writer.Raw(written.text);
    writer.Raw(">");
}

// Each child on a line of its own, white space between them dropped, and the end tag on its own line.
void OBBuiltXML::WriteLaidOut(OBXMLEscapedWriter& writer, Index element, std::size_t level) const
{
    for (Index child = mNodes[element].firstChild; child != kNone; child = mNodes[child].next) {
        if (IsWhiteSpaceText(child))
            continue;
        // With the element at level 0, a child b starts on a new line after 2 spaces, and the end
        // tag follows on a new line at the margin.
        WriteLineBreak(writer, level + 1);
        WriteNode(writer, child, level + 1);
    }
    WriteLineBreak(writer, level);
}

void OBBuiltXML::WriteLineBreak(OBXMLEscapedWriter& writer, std::size_t level)
{
    // The break and its indentation in one piece as far as the levels of a usual document go.
    static constexpr std::string_view kBreak = "\n                                ";
    const std::string_view spaces = kBreak.substr(1);
    // Level 3 gives 3 * 2 = 6 spaces, written together with the line feed. Deeper levels than the
    // constant covers go on with pieces of spaces alone until none are left.
    std::size_t left = level * kIndentWidth;
    std::size_t taken = std::min(left, spaces.size());
    writer.Raw(kBreak.substr(0, taken + 1));
    for (left -= taken; left > 0; left -= taken) {
        taken = std::min(left, spaces.size());
        writer.Raw(spaces.substr(0, taken));
    }
}

// Without a level, within mixed content, the elements are written without their layout's line breaks.
void OBBuiltXML::WriteWritten(OBXMLEscapedWriter& writer, const OBStreamingXML::Written& written,
                              std::optional<std::size_t> level)
{
    const std::string_view bytes = written.bytes;
    std::size_t from = 0;
    // Each break is an offset into the bytes and a depth below the leaf, and offsets must not
    // fall, or the length taken here would wrap. For "<b><c/></b>" with breaks (3, 1) and (7, 0)
    // at level 1, "<c/>" is indented by 4 spaces and "</b>" by 2.
    for (const auto& [offset, depth] : written.breaks) {
        writer.Raw(bytes.substr(from, offset - from));
        if (level)
            WriteLineBreak(writer, *level + depth);
        from = offset;
    }
    // What follows the last break still has to go out; a leaf without breaks is written whole
    // here.
    writer.Raw(bytes.substr(from));
}

// Made here, where its tree builder is known.
template class OBXMLLinkedCursor<OBBuiltXML>;
