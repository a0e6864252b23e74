/*
 * Turns edits straight into XML bytes, remembering the structure only as a stack of open elements.
 * A start tag stays unfinished, its attributes waiting in mAttributes, until a child, a text or
 * the move back up completes it. The children then settle whether the element is laid out, with
 * its line breaks recorded apart from the bytes, or written inline. An edit that does not fit what
 * was already decided throws NeedsTree, as do the calls that read nodes or move down or sideways.
 */
#include "Core/Common/xml/OBStreamingXML.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/xml/OBXMLEscapedWriter.h"

#include <xercesc/util/XMLChar.hpp>

#include <algorithm>
#include <array>

XERCES_CPP_NAMESPACE_USE

namespace {

constexpr std::size_t kStreamIndentWidth = 2;

// Each Mac OS Roman byte as the light tree writes it once cleaned and escaped, in text and in attribute values.
struct EscapeTable {
    std::array<std::string, 256> text;
    std::array<std::string, 256> attribute;
    // Bytes written as they are in both.
    std::array<bool, 256> plain{};
};

// The table is built on the first call and shared by every cursor after that.
const EscapeTable& Escapes()
{
    static const EscapeTable table = [] {
        EscapeTable built;
        for (int byte = 0; byte < 256; ++byte) {
            const char roman = static_cast<char>(byte);
            std::u16string unit = OBMacRoman::ToUTF16(std::string_view(&roman, 1));
            // An emptied unit gives empty strings in both tables, so AppendEscaped drops the
            // character and IsWhiteSpaceOnly passes over it.
            if (!XMLChar1_0::isXMLChar(unit[0]))
                unit.clear();
            built.text[byte] = OBXMLEscapedWriter::EscapedText(unit);
            built.attribute[byte] = OBXMLEscapedWriter::EscapedAttribute(unit);
            // Requiring both forms to equal the byte lets AppendEscaped use this one test
            // whichever table it was given.
            built.plain[byte] =
                built.text[byte] == std::string_view(&roman, 1) && built.attribute[byte] == built.text[byte];
        }
        return built;
    }();
    return table;
}

// Copies runs of plain bytes in one piece and looks up only the bytes between them. For "a&b" it
// appends "a", then the entry for '&', sets plainFrom to 2, and the last append brings "b".
void AppendEscaped(std::string& out, std::string_view roman, const std::array<std::string, 256>& escaped)
{
    const EscapeTable& table = Escapes();
    std::size_t plainFrom = 0;
    for (std::size_t index = 0; index < roman.size(); ++index) {
        const auto byte = static_cast<unsigned char>(roman[index]);
        if (table.plain[byte])
            continue;
        out.append(roman.substr(plainFrom, index - plainFrom));
        out.append(escaped[byte]);
        plainFrom = index + 1;
    }
    out.append(roman.substr(plainFrom));
}

// As XML 1.0 counts white space, once the characters it does not allow are dropped.
bool IsWhiteSpaceOnly(std::string_view roman)
{
    const EscapeTable& table = Escapes();
    return std::all_of(roman.begin(), roman.end(), [&table](char roman) {
        return roman == ' ' || roman == '\t' || roman == '\n' || roman == '\r' ||
               table.text[static_cast<unsigned char>(roman)].empty();
    });
}

// Names the cursor writes itself: plain ASCII names. Others go through the tree, which checks them.
bool IsPlainName(std::string_view name)
{
    enum : std::uint8_t { kNot, kLater, kFirst };
    // What each byte may be in a name, looked up once a character as every element is named.
    static constexpr std::array<std::uint8_t, 256> kKinds = [] {
        std::array<std::uint8_t, 256> kinds{};
        for (int c = 0; c < 256; ++c) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
                kinds[c] = kFirst;
            else if ((c >= '0' && c <= '9') || c == '-' || c == '.')
                kinds[c] = kLater;
        }
        return kinds;
    }();
    if (name.empty() || kKinds[static_cast<unsigned char>(name.front())] != kFirst)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return kKinds[static_cast<unsigned char>(c)] != kNot; });
}

} // namespace

// Nothing is rolled back: bytes and breaks appended before the throw stay in the caller's Written.
void OBStreamingXML::Refuse()
{
    throw NeedsTree();
}

OBStreamingXML::OpenElement& OBStreamingXML::Current()
{
    if (mOpen.empty())
        Refuse();
    return mOpen.back();
}

// The offset is the size at the time of the call, so a break must be recorded before the bytes
// that follow it are appended.
void OBStreamingXML::Break(std::uint32_t depth)
{
    mOut.breaks.emplace_back(mOut.bytes.size(), depth);
}

// Does its work once per element, as the layout leaves kNoChildren here. One mAttributes list
// serves all levels because only the innermost element can have an open start tag, and the list is
// emptied before a child opens its own.
void OBStreamingXML::StartChildren(OpenElement& element)
{
    if (element.layout != Layout::kNoChildren)
        return;
    for (const auto& [name, value] : mAttributes) {
        mOut.bytes += ' ';
        mOut.bytes += name;
        mOut.bytes += "=\"";
        mOut.bytes += value;
        mOut.bytes += '"';
    }
    mAttributes.clear();
    mOut.bytes += '>';
    element.layout = Layout::kUndecided;
}

void OBStreamingXML::AppendChild(std::string_view name)
{
    // Checked before anything is written, so a refused name leaves the bytes as they were.
    if (!IsPlainName(name))
        Refuse();
    std::optional<std::uint32_t> depth = 0;
    if (mOpen.empty()) {
        // Breaks only separate top-level elements; the first one written into an empty Written
        // gets none.
        if (mFollowsSibling)
            Break(0);
    } else {
        OpenElement& parent = mOpen.back();
        StartChildren(parent);
        // A parent without a depth lies inside mixed content, where no break may be added, so its
        // held white space is written out as it came.
        if (parent.layout == Layout::kUndecided && !parent.depth) {
            parent.layout = Layout::kInline;
            mOut.bytes += parent.pendingSpace;
        } else if (parent.layout == Layout::kUndecided) {
            // A laid-out parent drops the white space before it, which a later text beside the elements would
            // bring back: that is the tree's to write.
            if (!parent.pendingSpace.empty())
                Refuse();
            parent.layout = Layout::kLaidOut;
        }
        // Children of an inline parent get no depth, which passes the inline rule on to their own
        // children. Under a laid-out parent at depth 0 the child gets depth 1, with a break before
        // it.
        depth = std::nullopt;
        if (parent.layout == Layout::kLaidOut) {
            depth = *parent.depth + 1;
            Break(*depth);
        }
    }
    mFollowsSibling = true;
    mOut.bytes += '<';
    // The name is kept as an offset and a length because the byte string may move in memory as it
    // grows.
    mOpen.push_back({mOut.bytes.size(), name.size(), depth, Layout::kNoChildren, {}});
    mOut.bytes += name;
}

void OBStreamingXML::AppendText(std::string_view text)
{
    OpenElement& element = Current();
    // Runs even for an empty text, so such an element closes as <a></a> and not as <a/>.
    StartChildren(element);
    const bool space = IsWhiteSpaceOnly(text);
    switch (element.layout) {
    case Layout::kUndecided:
        // White space alone does not settle the layout: it is held until a later child or the end
        // tag shows whether it is to be written.
        if (space) {
            AppendEscaped(element.pendingSpace, text, Escapes().text);
            // An empty text still counts as a child.
            return;
        }
        element.layout = Layout::kInline;
        mOut.bytes += element.pendingSpace;
        element.pendingSpace.clear();
        break;
    case Layout::kLaidOut:
        // Text beside elements: the layout written so far would not hold.
        Refuse();
    default:
        break;
    }
    AppendEscaped(mOut.bytes, text, Escapes().text);
}

void OBStreamingXML::SetAttribute(std::string_view name, std::string_view value)
{
    // Once a child or text was added the start tag is already in the bytes, so its attributes can
    // no longer change.
    if (Current().layout != Layout::kNoChildren || !IsPlainName(name))
        Refuse();
    std::string escaped;
    AppendEscaped(escaped, value, Escapes().attribute);
    // Setting a name again replaces the value in its first place: a=1, b=2, a=3 is written as
    // a="3" b="2".
    const auto found = std::find_if(mAttributes.begin(), mAttributes.end(),
                                    [name](const auto& attribute) { return attribute.first == name; });
    if (found != mAttributes.end())
        found->second = std::move(escaped);
    else
        mAttributes.emplace_back(std::string(name), std::move(escaped));
}

void OBStreamingXML::SetAttribute(std::string_view name, int value)
{
    SetAttribute(name, std::to_string(value));
}

// A name that was not set is no error; the list just stays as it is.
void OBStreamingXML::RemoveAttribute(std::string_view name)
{
    if (Current().layout != Layout::kNoChildren)
        Refuse();
    mAttributes.erase(std::remove_if(mAttributes.begin(), mAttributes.end(),
                                     [name](const auto& attribute) { return attribute.first == name; }),
                      mAttributes.end());
}

// Writes the end of the current element and drops it from the stack. It answers true even for a
// top-level element, after which mOpen is empty; one more call is refused by Current.
bool OBStreamingXML::MoveToParent()
{
    OpenElement& element = Current();
    switch (element.layout) {
    case Layout::kNoChildren:
        // StartChildren leaves '>' as the last byte, which the next step overwrites: <a> becomes
        // <a/ and then <a/>.
        StartChildren(element);
        // The start tag becomes an empty-element tag.
        mOut.bytes.back() = '/';
        mOut.bytes += '>';
        mOpen.pop_back();
        return true;
    case Layout::kUndecided:
        // The element held only white space, so that is its content and it is kept.
        mOut.bytes += element.pendingSpace;
        break;
    case Layout::kLaidOut:
        // The end tag goes on its own line at the element's own depth. The depth is set here,
        // since kLaidOut is only chosen for an element that has one.
        Break(*element.depth);
        break;
    case Layout::kInline:
        break;
    }
    mOut.bytes += "</";
    // Appending a part of the string itself is safe.
    mOut.bytes.append(mOut.bytes, element.nameOffset, element.nameLength);
    mOut.bytes += '>';
    mOpen.pop_back();
    return true;
}

// Everything else is the tree's.
void OBStreamingXML::NewDocument(std::string_view)
{
    Refuse();
}

// Refuse is [[noreturn]], so this and the following overrides need no return statement despite
// their result types.
bool OBStreamingXML::Parse(std::string_view)
{
    Refuse();
}

bool OBStreamingXML::Validate(std::string_view, const std::string&)
{
    Refuse();
}

std::string OBStreamingXML::Serialise() const
{
    Refuse();
}

void OBStreamingXML::Write(OBOStream&) const
{
    Refuse();
}

bool OBStreamingXML::HasParent() const
{
    Refuse();
}

OBXMLNode OBStreamingXML::GetCurrentNode() const
{
    Refuse();
}

void OBStreamingXML::SetCurrentNode(OBXMLNode)
{
    Refuse();
}

bool OBStreamingXML::MoveToChild(std::string_view)
{
    Refuse();
}

bool OBStreamingXML::MoveToFirstChild()
{
    Refuse();
}

bool OBStreamingXML::MoveToSibling(std::string_view)
{
    Refuse();
}

bool OBStreamingXML::MoveToNextSibling(std::string_view)
{
    Refuse();
}

bool OBStreamingXML::MoveToNextSibling()
{
    Refuse();
}

bool OBStreamingXML::MoveToNext()
{
    Refuse();
}

bool OBStreamingXML::HasAttribute(std::string_view) const
{
    Refuse();
}

bool OBStreamingXML::HasPreviousSiblingOfType(int) const
{
    Refuse();
}

std::string OBStreamingXML::GetText() const
{
    Refuse();
}

std::string OBStreamingXML::GetNodeValue() const
{
    Refuse();
}

// Even attributes still waiting are not read back: mAttributes holds them already escaped.
std::string OBStreamingXML::GetAttribute(std::string_view) const
{
    Refuse();
}

int OBStreamingXML::CountElements() const
{
    Refuse();
}

int OBStreamingXML::GetNodeType() const
{
    Refuse();
}

std::string OBStreamingXML::GetNodeName() const
{
    Refuse();
}

std::unique_ptr<OBXML> OBStreamingXML::CopyToNewDocument() const
{
    Refuse();
}

void OBStreamingXML::AppendCopy(const OBXML&)
{
    Refuse();
}
