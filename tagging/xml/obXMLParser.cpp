/*
 * Reads markup in a single pass and builds the nodes straight into the document's tree. Run takes
 * one construct at a time, chosen by its opening characters; its reader makes the node, keeps the
 * bytes it came from, appends it to the innermost open element and moves the position on. mOpen is
 * the stack of open elements with the document at its bottom: start tags push, end tags pop. In
 * incremental mode an unfinished construct stays in the document's text for a later parser, which
 * rebuilds the stack from the tree; otherwise it is an error, and errors throw.
 */
#include "tagging/xml/obXMLParser.h"

#include "Core/Common/xml/OBXercesGuardedParser.h"
#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLCDataSection.h"
#include "tagging/xml/obXMLComment.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLDeclaration.h"
#include "tagging/xml/obXMLPInstruction.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLStartTag.h"
#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLTextSection.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <algorithm>

namespace {

// Only line feeds count, so CR LF is one line end and a lone CR is none.
std::size_t LinesIn(std::string_view bytes)
{
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The ">" that ends a tag: one inside a quoted value does not.
std::size_t TagEnd(std::string_view text, std::size_t from)
{
    // A quote opens a value only after "=" and optional white space, so a stray quote elsewhere
    // does not hide the tag's end. In <a b="x>y"> the ">" after x is passed over and the last one
    // is found.
    bool afterEquals = false;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '>')
            return at;
        if (afterEquals && (c == '"' || c == '\'')) {
            at = text.find(c, at + 1);
            // The quote is never closed, so the caller treats the tag as unfinished.
            if (at == std::string_view::npos)
                return at;
            afterEquals = false;
        } else if (c == '=') {
            afterEquals = true;
        } else if (!obXMLToolkitGlobals::IsWhiteSpace(c)) {
            afterEquals = false;
        }
    }
    return std::string_view::npos;
}

std::string LineEndsToLineFeeds(std::string_view text)
{
    // CR LF must go first; replacing each CR first would turn it into two line feeds.
    return obXMLStoredForm::ReplaceAll(obXMLStoredForm::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
}

} // namespace

obXMLParser::obXMLParser(obXMLContainer& document)
    : mDocument(document), mDialect(obXMLToolkitGlobals::Dialect()), mText(document.mText), mLine(document.mLine),
      mReferences(document.mSyntax == obXMLSyntax::Strict ? obXMLCharacters::References::Strict
                                                           : obXMLCharacters::References::Lenient)
{
    // Finds the place where an earlier piece stopped by following the last content node of each
    // level for as long as it is an incomplete element. Empty content asks for position 0, which
    // gives nil and ends the walk.
    mOpen.push_back({&document, 0});
    while (true) {
        auto last = std::dynamic_pointer_cast<obXMLElement>(mOpen.back().element->GetContent(
            mOpen.back().element->ContentCount()));
        if (!last || last->IsComplete())
            break;
        mOpen.push_back({last.get(), 0});
    }
}

void obXMLParser::Run()
{
    while (mPosition < mText.size()) {
        if (!ReadConstruct())
            break;
    }
    if (!mDocument.mIncremental)
        FinishWholeText();
    // The rest is copied into a string of its own before the assignment, since mText looks into
    // the very text being replaced. The line stored next is the one this rest begins on.
    mDocument.mText = std::string(mText.substr(mPosition));
    mDocument.mLine = mLine;
}

// The document stays as the one entry on the stack. Relaxed syntax completes the elements still
// open, innermost first, and leaves their content inside them, unlike CloseWithoutEndTag.
void obXMLParser::FinishWholeText()
{
    if (mOpen.size() > 1 && mDocument.mSyntax == obXMLSyntax::Strict)
        Fail(mOpen.back().line, "The element <" + mOpen.back().element->GetName() + "> has no end tag.");
    while (mOpen.size() > 1) {
        mOpen.back().element->SetComplete();
        mOpen.pop_back();
    }
    mDocument.SetComplete();
}

bool obXMLParser::ReadConstruct()
{
    const std::string_view rest = mText.substr(mPosition);
    if (rest[0] != '<')
        return ReadCharacterData();
    // The order of these tests matters: CDATA sections and comments also begin with "<!" and must
    // be tried before declarations. A marker cut short at the end of a piece, such as "<!-", has
    // no ">" after it and so waits as a declaration until more text comes.
    if (rest.starts_with("<![") && rest.size() >= 9 && RBString::Equal(rest.substr(0, 9), "<![CDATA["))
        return ReadDelimited(9, "]]>");
    if (rest.starts_with("<!--"))
        return ReadDelimited(4, "-->");
    if (rest.starts_with("<?"))
        return ReadDelimited(2, "?>");
    if (rest.starts_with("<!"))
        return ReadDeclaration();
    return ReadTag();
}

bool obXMLParser::ReadCharacterData()
{
    const std::size_t next = mText.find('<', mPosition);
    // Without a "<" the length is a huge number, which substr cuts down to the rest of the text.
    std::string_view run = mText.substr(mPosition, next - mPosition);
    if (next == std::string_view::npos && mDocument.mIncremental)
        run = CutBeforeUnfinishedCharacter(run);
    CheckLength(run);
    if (!run.empty()) {
        std::string data = Decoded(run, mLine);
        if (mDialect.textLineEnds == obXMLDialect::LineEnds::ToLineFeed)
            data = LineEndsToLineFeeds(data);
        auto text = std::make_shared<obXMLTextSection>();
        text->SetData(data);
        text->KeepSource(std::string(run));
        Append(text);
        MoveTo(mPosition + run.size());
    }
    // False means that the piece is used up except for a tail held back. Text that goes on in the
    // next piece becomes a further text section.
    return next != std::string_view::npos || !mDocument.mIncremental;
}

// Holds back what only the next piece can finish: a reference without its ";" and, in UTF-8, a
// last character that lacks bytes. "Tom &am" gives "Tom ".
std::string_view obXMLParser::CutBeforeUnfinishedCharacter(std::string_view run) const
{
    const std::size_t ampersand = run.rfind('&');
    if (ampersand != std::string_view::npos && run.find(';', ampersand) == std::string_view::npos)
        run = run.substr(0, ampersand);
    if (mDialect.fileEncoding != obXMLDialect::Encoding::UTF8)
        return run;
    // A sequence that the next piece finishes: back up over its continuation bytes to its lead byte.
    std::size_t lead = run.size();
    while (lead > 0 && run.size() - lead < 3 && (static_cast<unsigned char>(run[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return run;
    const auto first = static_cast<unsigned char>(run[lead - 1]);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    // Compares the bytes present with the length the lead byte announces. A run ending in E2 80
    // has two bytes of three, so both are held back.
    return run.size() - (lead - 1) < length ? run.substr(0, lead - 1) : run;
}

bool obXMLParser::ReadDelimited(std::size_t markerLength, std::string_view end)
{
    // The search starts behind the opening marker, so the dashes of "<!-->" are not taken for the
    // comment's end as well.
    const std::size_t close = mText.find(end, mPosition + markerLength);
    if (close == std::string_view::npos)
        return Waits(end == "-->" ? "comment" : end == "?>" ? "processing instruction" : "CDATA section");
    CheckLength(mText.substr(mPosition + markerLength, close - mPosition - markerLength));
    const std::string text = Converted(mText.substr(mPosition + markerLength, close - mPosition - markerLength));
    std::shared_ptr<obXMLLeaf> node;
    if (end == "]]>")
        node = std::make_shared<obXMLCDataSection>(text);
    else if (end == "-->")
        node = std::make_shared<obXMLComment>(text);
    else
        node = std::make_shared<obXMLPInstruction>(text);
    const std::size_t after = close + end.size();
    // Both marks are included, because an unchanged node writes these bytes and nothing else.
    node->KeepSource(std::string(mText.substr(mPosition, after - mPosition)));
    Append(node);
    MoveTo(after);
    return true;
}

bool obXMLParser::ReadDeclaration()
{
    // Brackets hold an internal part whose own ">" do not end the declaration.
    long balance = 0;
    std::size_t scanned = mPosition + 2;
    std::size_t close = std::string_view::npos;
    while (close == std::string_view::npos) {
        const std::size_t next = mText.find('>', scanned);
        if (next == std::string_view::npos)
            return Waits("declaration");
        const std::string_view span = mText.substr(scanned, next - scanned);
        // In "<!DOCTYPE a [<!ELEMENT a ANY>]>" the balance is 1 at the first ">" and 0 at the
        // second, which ends the declaration. Each span starts after the last ">", so no bracket
        // is counted twice.
        balance += std::count(span.begin(), span.end(), '[') - std::count(span.begin(), span.end(), ']');
        if (balance == 0)
            close = next;
        scanned = next + 1;
    }
    auto node = std::make_shared<obXMLDeclaration>(Converted(mText.substr(mPosition + 2, close - mPosition - 2)));
    node->KeepSource(std::string(mText.substr(mPosition, close + 1 - mPosition)));
    Append(node);
    MoveTo(close + 1);
    return true;
}

bool obXMLParser::ReadTag()
{
    const std::size_t end = TagEnd(mText, mPosition + 1);
    if (end == std::string_view::npos)
        return Waits("tag");
    const std::string_view tag = mText.substr(mPosition + 1, end - mPosition - 1);
    if (tag.starts_with("/"))
        ReadEndTag(tag, end);
    else if (tag.ends_with("/"))
        ReadStartTag(tag.substr(0, tag.size() - 1), end, true);
    else
        ReadStartTag(tag, end, false);
    return true;
}

// Names match without regard to case. Strict syntax accepts only the innermost open element.
// Relaxed syntax closes others on the way: with p and then b open, "</p>" first closes b, then p.
// A name that fits none of them runs down to the document and fails.
void obXMLParser::ReadEndTag(std::string_view tag, std::size_t end)
{
    const std::string name = Converted(obXMLToolkitGlobals::TrimRight(tag.substr(1)));
    while (true) {
        if (mOpen.size() == 1)
            Fail(mLine, "The end tag </" + name + "> closes no open element.");
        obXMLElement& open = *mOpen.back().element;
        if (open.mName == name || RBString::Equal(open.mName, name))
            break;
        if (mDocument.mSyntax == obXMLSyntax::Strict)
            Fail(mLine, "The end tag </" + name + "> does not close <" + open.GetName() + ">.");
        CloseWithoutEndTag();
    }
    obXMLElement& closed = *mOpen.back().element;
    closed.KeepEndTag(std::string(mText.substr(mPosition, end + 1 - mPosition)));
    closed.SetComplete();
    mOpen.pop_back();
    MoveTo(end + 1);
}

// Leaves the unclosed element empty and moves its children up behind it, so "<p><br>text</p>"
// gives p an empty br and then the text, and the bytes are written in the order read. The pop
// comes first so that the top of the stack is the parent, whose content keeps the element alive.
void obXMLParser::CloseWithoutEndTag()
{
    obXMLElement& unclosed = *mOpen.back().element;
    unclosed.SetComplete();
    mOpen.pop_back();
    for (obXMLObjectRef& node : unclosed.TakeContent())
        mOpen.back().element->mContent.push_back(std::move(node));
}

void obXMLParser::ReadStartTag(std::string_view tag, std::size_t end, bool empty)
{
    const obXMLStartTag read = obXMLStartTag::Read(tag, mDocument.mSyntax, mLine);
    std::vector<obXMLElement::AttributeRef> attributes;
    attributes.reserve(read.attributes.size());
    // Names are only converted, while values also have their references resolved.
    for (const auto& [name, value] : read.attributes) {
        CheckLength(value);
        attributes.push_back(obXMLAttribute::Decoded(Converted(name), Decoded(value, mLine)));
    }
    std::string name = Converted(read.name);
    // A "?" read in place of a first character Mac OS Roman lacks would begin an instruction when written.
    if (name.front() == '?')
        Fail(mLine, "The element name <" + name + "> begins with a character Mac OS Roman lacks.");
    // The constructor is protected, so make_shared could not call it; this class can, as a friend.
    std::shared_ptr<obXMLElement> element(
        new obXMLElement(obXMLElement::Parsed{}, std::move(name), std::move(attributes)));
    element->KeepStartTag(std::string(mText.substr(mPosition, end + 1 - mPosition)), empty);
    Append(element);
    if (empty) {
        element->SetComplete();
    } else {
        // The stack holds the document but not yet the new element, so its size is the new
        // element's depth: with two elements open it is 3.
        if (mOpen.size() > kMaximumDepth)
            Fail(mLine, "Elements are nested more than " + std::to_string(kMaximumDepth) + " deep.");
        // The stack has a plain pointer; the tree owns the element, which is why Append comes
        // earlier.
        mOpen.push_back({element.get(), mLine});
    }
    // Moving last keeps mLine at the line where the tag starts, for the errors and the stack entry
    // above.
    MoveTo(end + 1);
}

std::string obXMLParser::Decoded(std::string_view bytes, std::size_t line)
{
    OBMacRoman::Conversion out;
    if (const auto bad = obXMLCharacters::Decode(bytes, mReferences, &mDialect, out))
        Fail(line + LinesIn(bytes.substr(0, *bad)), "An unknown or malformed reference stands at \"" +
                                                         std::string(bytes.substr(*bad, 12)) + "\".");
    // As the word processor reads them, so that both count a script's characters alike.
    obXMLCharacters::ReplaceRefusedControls(out);
    mDocument.mReplaced += out.replaced;
    return std::move(out.text);
}

// Serves text in which references are not resolved: names, comments, CDATA sections, instructions
// and declarations.
std::string obXMLParser::Converted(std::string_view bytes)
{
    OBMacRoman::Conversion out;
    mDialect.AppendFileText(out, bytes);
    mDocument.mReplaced += out.replaced;
    return std::move(out.text);
}

void obXMLParser::Append(obXMLObjectRef node)
{
    mOpen.back().element->mContent.push_back(std::move(node));
}

// Every advance goes through here, which keeps mLine the line of mPosition. The stretch passed
// over must be counted before the position changes.
void obXMLParser::MoveTo(std::size_t position)
{
    mLine += LinesIn(mText.substr(mPosition, position - mPosition));
    mPosition = position;
}

void obXMLParser::CheckLength(std::string_view bytes) const
{
    // The limit applies to bytes as they stand in the file, before references are resolved; a text
    // of exactly that length passes.
    if (bytes.size() > OBXercesGuardedParser::kMaximumTextLength)
        Fail(mLine, "A text or an attribute value is longer than the " +
                        std::to_string(OBXercesGuardedParser::kMaximumTextLength >> 20) + " MB this program reads.");
}

// The position has not moved yet, so in incremental mode the construct is read again from its
// first character once more text is there.
bool obXMLParser::Waits(const char* what)
{
    if (!mDocument.mIncremental)
        Fail(mLine, std::string("A ") + what + " has no end.");
    return false;
}

// Does not return, and callers such as ReadEndTag rely on that to go no further.
void obXMLParser::Fail(std::size_t line, const std::string& reason) const
{
    throw obXMLParsingException(line, reason);
}
