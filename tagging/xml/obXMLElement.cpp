/*
 * Holds an element's attributes and content in two separate lists, searches them and writes the
 * element out. Elements read from a file and elements made by the program are told apart by
 * whether start tag bytes were kept: with them, unchanged tags go out as read and the content gets
 * no added layout; without them, tags are built from the values and the content may be indented.
 * The GetElement forms share one counting helper, and a path search takes one such step for each
 * segment. Writing recurses through child elements and hands the indentation level down.
 */
#include "tagging/xml/obXMLElement.h"

#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLStartTag.h"
#include "tagging/xml/obXMLTextSection.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Stand-ins for the escaped characters of a path while it is split.
constexpr char kFullStop = '\x01';
constexpr char kOpening = '\x02';
constexpr char kClosing = '\x03';
constexpr char kBackslash = '\x04';

// Zero and negative positions are refused before the cast, which would turn a negative one into a
// huge unsigned number.
bool InRange(int position, std::size_t count)
{
    return position >= 1 && static_cast<std::size_t>(position) <= count;
}

// Swaps each escaped character for one control byte, so that the later split at "." and the search
// for brackets cannot see it. "a\.b.c" becomes "a", 0x01, "b.c" and so splits into two segments. A
// backslash before another character stays as it is.
std::string Protected(std::string_view path)
{
    std::string out;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const char next = at + 1 < path.size() ? path[at + 1] : '\0';
        if (path[at] == '\\' && (next == '.' || next == '(' || next == ')' || next == '\\')) {
            out += next == '.' ? kFullStop : next == '(' ? kOpening : next == ')' ? kClosing : kBackslash;
            // Skips the escaped character as well, so in "\\." the second backslash does not go on
            // to escape the full stop, which still separates.
            ++at;
        } else {
            out += path[at];
        }
    }
    return out;
}

// Puts the escaped characters back once a segment has been cut up, just before its name is
// compared.
std::string Unprotected(std::string_view name)
{
    std::string out(name);
    for (char& c : out) {
        if (c == kFullStop)
            c = '.';
        else if (c == kOpening)
            c = '(';
        else if (c == kClosing)
            c = ')';
        else if (c == kBackslash)
            c = '\\';
    }
    return out;
}

} // namespace

obXMLElement::obXMLElement(std::string_view tag, obXMLSyntax syntax, bool complete) : mComplete(complete)
{
    const obXMLStartTag read = obXMLStartTag::Read(tag, syntax, 1);
    mName = read.name;
    for (const auto& [name, value] : read.attributes)
        mAttributes.push_back(std::make_shared<obXMLAttribute>(name, value));
}

// Starts incomplete. The parser marks the element complete at its end tag, or at once for an
// empty-element tag, and until then a later piece of text continues inside it.
obXMLElement::obXMLElement(Parsed, std::string name, std::vector<AttributeRef> attributes)
    : mName(std::move(name)), mAttributes(std::move(attributes)), mComplete(false)
{
}

void obXMLElement::SetName(std::string_view name)
{
    mName = name;
    mTagChanged = true;
}

void obXMLElement::AddObject(const obXMLObjectRef& node)
{
    // The largest int stands for the end, because InsertObject limits the position to the list's
    // size.
    InsertObject(node, std::numeric_limits<int>::max());
}

void obXMLElement::InsertObject(const obXMLObjectRef& node, int position)
{
    auto insertInto = [position](auto& list, auto item) {
        // Turns a position from 1 into an index from 0 and keeps it within the list. With three
        // items, position 0 gives index 0 and position 9 gives index 3, which appends.
        const std::size_t index = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 1)) - 1, 0,
                                                          list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    };
    if (auto attribute = std::dynamic_pointer_cast<obXMLAttribute>(node)) {
        insertInto(mAttributes, std::move(attribute));
        // Only attributes are part of the start tag; adding content leaves this flag alone, so the
        // kept tag bytes can still be used around new children.
        mTagChanged = true;
    } else {
        insertInto(mContent, node);
    }
}

obXMLObjectRef obXMLElement::GetContent(int position) const
{
    return InRange(position, mContent.size()) ? mContent[static_cast<std::size_t>(position - 1)] : nullptr;
}

obXMLElement::AttributeRef obXMLElement::GetAttribute(int position) const
{
    return InRange(position, mAttributes.size()) ? mAttributes[static_cast<std::size_t>(position - 1)] : nullptr;
}

void obXMLElement::RemoveAttribute(int position)
{
    if (!InRange(position, mAttributes.size()))
        return;
    mAttributes.erase(mAttributes.begin() + (position - 1));
    mTagChanged = true;
}

void obXMLElement::RemoveContent(int position)
{
    if (InRange(position, mContent.size()))
        mContent.erase(mContent.begin() + (position - 1));
}

obXMLElement::AttributeRef obXMLElement::GetAttribute(std::string_view name) const
{
    for (const AttributeRef& attribute : mAttributes) {
        if (RBString::Equal(attribute->GetName(), name))
            return attribute;
    }
    return nullptr;
}

void obXMLElement::RemoveAttribute(std::string_view name)
{
    const auto found = std::find_if(mAttributes.begin(), mAttributes.end(),
                                    [name](const AttributeRef& a) { return RBString::Equal(a->GetName(), name); });
    // Only the first match goes. Passing its position on leaves the erasing and the change mark to
    // one method.
    if (found != mAttributes.end())
        RemoveAttribute(static_cast<int>(found - mAttributes.begin()) + 1);
}

void obXMLElement::SetAttribute(std::string_view name, std::string_view value)
{
    // An attribute changed in place does not set mTagChanged here; KeepsTags learns of it by
    // asking the attribute itself.
    if (const AttributeRef attribute = GetAttribute(name))
        attribute->SetData(value);
    else
        AddObject(std::make_shared<obXMLAttribute>(name, value));
}

void obXMLElement::SetAttribute(std::string_view name, std::int32_t value)
{
    SetAttribute(name, std::to_string(value));
}

// Walks the direct children in order and stops at the n-th element that passes the test. The count
// stands last in the condition, so text and elements that fail do not move it: for the content
// text, A, B, A and a test for the name A, n = 2 gives the last node.
template <typename Matches>
obXMLElement::Ref obXMLElement::NthElement(int n, Matches matches) const
{
    if (n < 1)
        return nullptr;
    int counted = 0;
    for (const obXMLObjectRef& node : mContent) {
        auto element = std::dynamic_pointer_cast<obXMLElement>(node);
        if (element && matches(*element) && ++counted == n)
            return element;
    }
    return nullptr;
}

int obXMLElement::ElementCount() const
{
    return static_cast<int>(std::count_if(mContent.begin(), mContent.end(), [](const obXMLObjectRef& node) {
        return std::dynamic_pointer_cast<obXMLElement>(node) != nullptr;
    }));
}

int obXMLElement::ElementCount(std::string_view name) const
{
    return static_cast<int>(std::count_if(mContent.begin(), mContent.end(), [name](const obXMLObjectRef& node) {
        const auto element = std::dynamic_pointer_cast<obXMLElement>(node);
        return element && RBString::Equal(element->GetName(), name);
    }));
}

obXMLElement::Ref obXMLElement::GetElement(int n) const
{
    return NthElement(n, [](const obXMLElement&) { return true; });
}

obXMLElement::Ref obXMLElement::GetElement(std::string_view name, int n) const
{
    return NthElement(n, [name](const obXMLElement& e) { return RBString::Equal(e.GetName(), name); });
}

obXMLElement::Ref obXMLElement::GetElement(std::string_view name, int n, std::string_view attributeName) const
{
    return NthElement(n, [&](const obXMLElement& e) {
        return RBString::Equal(e.GetName(), name) && e.GetAttribute(attributeName) != nullptr;
    });
}

obXMLElement::Ref obXMLElement::GetElement(std::string_view name, int n, std::string_view attributeName,
                                           std::string_view attributeValue) const
{
    return NthElement(n, [&](const obXMLElement& e) {
        // If an attribute name occurs twice, only the first one's value is compared.
        const AttributeRef attribute = e.GetAttribute(attributeName);
        return RBString::Equal(e.GetName(), name) && attribute && RBString::Equal(attribute->GetValue(), attributeValue);
    });
}

// The index counts text and other nodes too, so it suits GetContent, RemoveContent and
// InsertObject, but not GetElement, which counts elements alone.
obXMLElement::Ref obXMLElement::GetElementAndIndex(std::string_view name, int& index) const
{
    for (std::size_t at = 0; at < mContent.size(); ++at) {
        auto element = std::dynamic_pointer_cast<obXMLElement>(mContent[at]);
        if (element && RBString::Equal(element->GetName(), name)) {
            index = static_cast<int>(at) + 1;
            return element;
        }
    }
    return nullptr;
}

// Looks the first segment up in this element and each later one in the child just found; one
// failed step ends the search with nil. Escapes must be hidden before the split, because
// afterwards an escaped full stop could not be told from a separator.
obXMLElement::Ref obXMLElement::GetDeepElement(std::string_view path) const
{
    const std::vector<std::string> segments = RBString::Split(Protected(path), ".");
    Ref current;
    for (const std::string& segment : segments) {
        current = (current ? *current : *this).StepAlong(segment);
        if (!current)
            return nullptr;
    }
    return current;
}

// Finds the child that one path segment names. "Paragraph(3, Type, Action)" splits into the name
// "Paragraph" and the fields "3", "Type" and "Action", and so asks for the third Paragraph whose
// Type is Action. A segment without arguments, or with blank ones as in "Text()", takes the first
// child of that name.
obXMLElement::Ref obXMLElement::StepAlong(std::string_view segment) const
{
    const std::size_t opening = segment.find('(');
    if (opening == std::string_view::npos)
        return GetElement(Unprotected(segment));
    const std::string name = Unprotected(segment.substr(0, opening));
    const std::size_t closing = segment.find(')', opening);
    // A segment without its ")" takes its arguments to the segment's end.
    const std::string_view arguments = segment.substr(opening + 1, closing == std::string_view::npos
                                                                        ? std::string_view::npos
                                                                        : closing - opening - 1);
    if (obXMLToolkitGlobals::Trim(arguments).empty())
        return GetElement(name);
    std::vector<std::string> fields = RBString::Split(arguments, ",");
    for (std::string& field : fields)
        field = obXMLToolkitGlobals::Trim(field);
    const int n = RBString::ToInteger(std::trunc(RBString::Val(fields[0])));
    if (fields.size() == 1)
        return GetElement(name, n);
    if (fields.size() == 2)
        return GetElement(name, n, fields[1]);
    // Fields after the third are ignored.
    return GetElement(name, n, fields[1], fields[2]);
}

std::shared_ptr<obXMLTextSection> obXMLElement::GetTextSection(int n) const
{
    if (n < 1)
        return nullptr;
    int counted = 0;
    for (const obXMLObjectRef& node : mContent) {
        auto text = std::dynamic_pointer_cast<obXMLTextSection>(node);
        if (text && ++counted == n)
            return text;
    }
    return nullptr;
}

std::string obXMLElement::getLineBreakAndIndent(int level) const
{
    if (!obXMLToolkitGlobals::UseXMLFormatting())
        return {};
    std::string out = obXMLToolkitGlobals::obXMLLineBreak();
    const std::string unit = obXMLToolkitGlobals::obXMLIndentationCharacter();
    // A level of 0 or less adds no indentation and gives the line break alone; WriteContent passes
    // -1 for the last break of an element written at level 0.
    for (int i = 0; i < level; ++i)
        out += unit;
    return out;
}

void obXMLElement::KeepStartTag(std::string bytes, bool emptyElementTag)
{
    mStartTag.Keep(std::move(bytes));
    mEmptyElementTag = emptyElementTag;
}

std::vector<obXMLObjectRef> obXMLElement::TakeContent()
{
    // Leaves this list empty, so the nodes do not end up under two parents.
    return std::exchange(mContent, {});
}

// Tells whether the start tag bytes still describe the element. Attributes are shared with
// callers, who can change them without going through the element, so each one is asked again at
// every writing.
bool obXMLElement::KeepsTags() const
{
    return mStartTag.Bytes() != nullptr && !mTagChanged &&
           std::none_of(mAttributes.begin(), mAttributes.end(), [](const AttributeRef& a) { return a->IsChanged(); });
}

std::string obXMLElement::GetXMLString(int level) const
{
    std::string out;
    // Kept paired tags go out even around nothing, so "<a></a>" does not shrink to "<a/>". An
    // element read as "<a/>" and given a child since then passes on to the code below and comes
    // out as "<a>", the child and "</a>".
    if (KeepsTags() && !mEmptyElementTag) {
        out += *mStartTag.Bytes();
        WriteContent(out, level);
        if (const std::string* end = mEndTag.Bytes())
            out += *end; // none for an element whose end tag a relaxed page left out
        return out;
    }
    if (mContent.empty()) {
        WriteStartTag(out, true);
        return out;
    }
    WriteStartTag(out, false);
    WriteContent(out, level);
    // Made from the current name, not from the kept end tag, which would no longer match after a
    // renaming.
    out += "</" + obXMLToolkitGlobals::Dialect().ToFile(mName) + ">";
    return out;
}

void obXMLElement::WriteStartTag(std::string& out, bool empty) const
{
    // Kept bytes serve only in the form they were read in: "<a/>" cannot open an element that now
    // has content.
    if (KeepsTags() && mEmptyElementTag == empty) {
        out += *mStartTag.Bytes();
        return;
    }
    const obXMLDialect& dialect = obXMLToolkitGlobals::Dialect();
    out += "<" + dialect.ToFile(mName);
    for (const AttributeRef& attribute : mAttributes)
        out += " " + attribute->GetXMLString();
    out += empty ? "/>" : ">";
}

// Gives each child that is not text a line of its own when the element was made by the program. An
// element that was read and then renamed still counts as read, since its start tag bytes stay kept
// even when they are no longer written.
void obXMLElement::WriteContent(std::string& out, int level) const
{
    // Parsed content stands as it was read; formatting lays out only what the program made.
    const bool laidOut = mStartTag.Bytes() == nullptr;
    const bool formatting = laidOut && obXMLToolkitGlobals::UseXMLFormatting();
    bool lastWasText = false;
    for (const obXMLObjectRef& node : mContent) {
        const auto text = std::dynamic_pointer_cast<obXMLTextSection>(node);
        // Blank text would add its own line breaks to the ones made here. It is skipped before
        // lastWasText is set, so blank text after the last child does not suppress the closing
        // line break.
        if (text && formatting && text->IsWhiteSpace())
            continue;
        lastWasText = text != nullptr;
        if (laidOut && !text)
            out += getLineBreakAndIndent(level);
        const auto element = std::dynamic_pointer_cast<obXMLElement>(node);
        out += element ? element->GetXMLString(level + 1) : node->GetXMLString();
    }
    // No break follows text, because it would become part of that text when the file is read
    // again.
    if (laidOut && !lastWasText)
        out += getLineBreakAndIndent(level - 1);
}
