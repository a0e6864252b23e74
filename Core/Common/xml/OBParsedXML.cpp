#include "Core/Common/xml/OBParsedXML.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/xml/OBBuiltXML.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kParsedSource = "Core/Common/OBParsedXML";

} // namespace

// Adjacent runs of characters make one text, as they do in the DOM. Names and attribute values repeat through a
// document: each is kept once.
class OBParsedXML::TreeBuilder : public OBXercesTreeReader::Builder {
public:
    explicit TreeBuilder(OBParsedXML& xml) : mXML(xml)
    {
        mXML.mNodes.push_back(Node(OBXMLNodeType::kDocument));
        mLastChildren.push_back(kNone);
    }

    void Reserve(std::size_t tags, std::size_t bytes) override
    {
        mXML.mNodes.reserve(MostNodes(tags));
        // No text holds more characters than its bytes.
        mXML.mCharacters.Reserve(bytes);
    }
    void StartElement(std::u16string_view name, const OBXercesTreeReader::Attributes& attributes) override
    {
        Node element(OBXMLNodeType::kElement);
        element.text = Kept(name);
        element.firstAttribute = AttributesSoFar();
        for (const auto& [attributeName, value] : attributes)
            mXML.mAttributes.push_back({Kept(attributeName), Kept(value)});
        mParent = Append(element);
        mLastChildren.push_back(kNone);
    }
    void EndElement() override
    {
        mLastChildren.pop_back();
        mParent = mXML.mNodes[mParent].parent;
    }
    void Characters(std::u16string_view text) override
    {
        const Index last = mLastChildren.back();
        if (last != kNone && mXML.mNodes[last].type == OBXMLNodeType::kText)
            return Extend(mXML.mNodes[last].text, text);
        Node added(OBXMLNodeType::kText);
        added.text = Shared(text);
        added.firstAttribute = AttributesSoFar();
        Append(added);
    }

private:
    Index AttributesSoFar() const { return static_cast<Index>(mXML.mAttributes.size()); }

    // A text that is again the last one read of its length shares its characters: the white space between tags
    // mostly is, each indent coming again and again.
    Span Shared(std::u16string_view text)
    {
        Span& recent = mRecentTexts[text.size() % mRecentTexts.size()];
        return mXML.mCharacters.Holds(recent, text) ? recent : recent = mXML.mCharacters.Append(text);
    }

    // A text's runs lie together at the end of the buffer; one kept for many texts is first copied there, so that
    // the others keep theirs.
    void Extend(Span& span, std::u16string_view text)
    {
        if (!mXML.mCharacters.Ends(span))
            span = mXML.mCharacters.AppendCopy(span);
        mXML.mCharacters.Append(text);
        span.length += static_cast<Index>(text.size());
    }

    Index Append(Node node)
    {
        const auto index = static_cast<Index>(mXML.mNodes.size());
        node.parent = mParent;
        Index& last = mLastChildren.back();
        if (last == kNone)
            mXML.mNodes[mParent].firstChild = index;
        else
            mXML.mNodes[last].next = index;
        node.previous = last;
        last = index;
        mXML.mNodes.push_back(node);
        return index;
    }

    Span Kept(std::u16string_view text)
    {
        // The same few names and values come again and again: the one kept last under the same length, first and
        // last character is compared before anything is hashed. An empty text matches the empty span it starts as.
        const std::size_t key = text.empty() ? 0 : text.size() * 31 + text.front() * 7 + text.back();
        Span& recent = mRecent[key % mRecent.size()];
        if (mXML.mCharacters.Holds(recent, text))
            return recent;
        const auto found = mKept.find(text);
        if (found != mKept.end())
            return recent = found->second;
        const Span span = mXML.mCharacters.Append(text);
        mKept.emplace(text, span);
        return recent = span;
    }

    // Looked up by the reader's own characters, with no string made for each name read.
    struct ViewHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
    };

    OBParsedXML& mXML;
    Index mParent = 0;
    // The last child so far of each open element, the document's first.
    std::vector<Index> mLastChildren;
    std::unordered_map<std::u16string, Span, ViewHash, std::equal_to<>> mKept;
    std::array<Span, 64> mRecent{};
    std::array<Span, 16> mRecentTexts{};
};

OBParsedXML::OBParsedXML() = default;
OBParsedXML::~OBParsedXML() = default;

void OBParsedXML::NewDocument(std::string_view rootName)
{
    Forget();
    mReplacedCharacters = 0;
    mEdited = std::make_unique<OBBuiltXML>();
    mEdited->NewDocument(rootName);
}

std::string OBParsedXML::Serialise() const
{
    return mEdited ? mEdited->Serialise() : Built()->Serialise();
}

void OBParsedXML::Write(OBOStream& stream) const
{
    if (mEdited)
        mEdited->Write(stream);
    else
        Built()->Write(stream);
}

void OBParsedXML::AppendChild(std::string_view name)
{
    Edited().AppendChild(name);
}

void OBParsedXML::AppendText(std::string_view text)
{
    Edited().AppendText(text);
}

void OBParsedXML::SetAttribute(std::string_view name, std::string_view value)
{
    Edited().SetAttribute(name, value);
}

void OBParsedXML::SetAttribute(std::string_view name, int value)
{
    Edited().SetAttribute(name, value);
}

void OBParsedXML::RemoveAttribute(std::string_view name)
{
    Edited().RemoveAttribute(name);
}

// An element is copied on its own, as the light tree copies it: between two empty texts under a root of its own.
std::unique_ptr<OBXML> OBParsedXML::CopyToNewDocument() const
{
    if (mEdited)
        return mEdited->CopyToNewDocument();
    if (mCurrent == kNone || mNodes[mCurrent].type != OBXMLNodeType::kElement)
        return Built()->CopyToNewDocument();
    auto copy = std::make_unique<OBBuiltXML>();
    const Index copied = mCurrent;
    copy->BuildRead(
        [this, copied](OBXercesTreeReader::Builder& builder) {
            builder.StartElement(u"root", {});
            builder.Characters(u"");
            std::u16string widened;
            Replay(builder, copied, widened);
            builder.Characters(u"");
            builder.EndElement();
        },
        0);
    return copy;
}

void OBParsedXML::AppendCopy(const OBXML& other)
{
    Edited().AppendCopy(other);
}

std::unique_ptr<OBBuiltXML> OBParsedXML::Built() const
{
    auto built = std::make_unique<OBBuiltXML>();
    if (mNodes.empty())
        return built;
    built->BuildRead(
        [this](OBXercesTreeReader::Builder& builder) {
            std::u16string widened;
            for (Index child = mNodes.front().firstChild; child != kNone; child = mNodes[child].next)
                Replay(builder, child, widened);
        },
        mNodes.size());
    built->SetCurrentNode(GetCurrentNode());
    return built;
}

void OBParsedXML::Replay(OBXercesTreeReader::Builder& builder, Index node, std::u16string& widened) const
{
    const Node& replayed = mNodes[node];
    widened.clear();
    if (replayed.type == OBXMLNodeType::kText)
        return builder.Characters(mCharacters.Units(replayed.text, widened));
    OB_ASSERT(replayed.type == OBXMLNodeType::kElement, kParsedSource);
    ReplayElement(builder, node, widened);
}

void OBParsedXML::ReplayElement(OBXercesTreeReader::Builder& builder, Index element, std::u16string& widened) const
{
    const Node& replayed = mNodes[element];
    const std::span<const Attribute> kept = AttributesOf(element);
    // Room for all the characters the element hands over at once, so that none of their views moves.
    std::size_t characters = replayed.text.length;
    for (const Attribute& attribute : kept)
        characters += attribute.name.length + attribute.value.length;
    widened.reserve(characters);
    OBXercesTreeReader::Attributes attributes;
    attributes.reserve(kept.size());
    for (const Attribute& attribute : kept)
        attributes.emplace_back(mCharacters.Units(attribute.name, widened),
                                mCharacters.Units(attribute.value, widened));
    builder.StartElement(mCharacters.Units(replayed.text, widened), attributes);
    for (Index child = replayed.firstChild; child != kNone; child = mNodes[child].next)
        Replay(builder, child, widened);
    builder.EndElement();
}

OBBuiltXML& OBParsedXML::Edited()
{
    if (!mEdited) {
        std::unique_ptr<OBBuiltXML> built = Built();
        Forget();
        mEdited = std::move(built);
    }
    return *mEdited;
}

void OBParsedXML::Take(OBParsedXML&& read)
{
    Forget();
    mNodes = std::move(read.mNodes);
    mAttributes = std::move(read.mAttributes);
    mCharacters = std::move(read.mCharacters);
}

OBXML* OBParsedXML::Answering() const
{
    return mEdited.get();
}

void OBParsedXML::Forget()
{
    mNodes = {};
    mAttributes = {};
    mCharacters = {};
    mCurrent = kNone;
    mEdited.reset();
}

// Only an element is named by its own characters.
OBXMLTextView OBParsedXML::NameOf(Index node) const
{
    const Node& named = mNodes[node];
    return named.type == OBXMLNodeType::kElement ? View(named.text) : OBXMLTextView(DOMName(named.type, {}));
}

OBXMLTextView OBParsedXML::ValueOf(Index node) const
{
    const Node& found = mNodes[node];
    return found.type == OBXMLNodeType::kText ? View(found.text) : OBXMLTextView(std::u16string_view());
}

std::optional<OBXMLTextView> OBParsedXML::FindAttribute(std::string_view name) const
{
    if (mCurrent == kNone || mNodes[mCurrent].type != OBXMLNodeType::kElement)
        return std::nullopt;
    for (const Attribute& attribute : AttributesOf(mCurrent))
        if (SameName(View(attribute.name), name))
            return View(attribute.value);
    return std::nullopt;
}

// Made here, where its tree builder is known.
template class OBXMLLinkedCursor<OBParsedXML>;
