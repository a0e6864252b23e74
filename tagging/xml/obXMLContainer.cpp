/*
 * Holds a whole document and drives its parsing and writing. Text, file and pieces all go through
 * ParseIncrementally, which appends the bytes to mText and runs a parser on this container.
 * Writing walks the top-level nodes; only a document that was not parsed gets line breaks added.
 */
#include "tagging/xml/obXMLContainer.h"

#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLParser.h"
#include "tagging/xml/obXMLParsingException.h"
#include "tagging/xml/obXMLTextSection.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

namespace {

obXMLSyntax SyntaxForName(const std::string& name)
{
    auto endsWith = [&name](std::string_view suffix) {
        return name.size() >= suffix.size() && RBString::Equal(std::string_view(name).substr(name.size() - suffix.size()), suffix);
    };
    return endsWith(".htm") || endsWith(".html") ? obXMLSyntax::Relaxed : obXMLSyntax::Strict;
}

} // namespace

obXMLContainer::obXMLContainer() : obXMLElement(Parsed{}, {}, {}) {}

obXMLContainer::obXMLContainer(std::string_view text, obXMLSyntax syntax) : obXMLContainer()
{
    if (text.empty())
        return;
    // Both are set before the call, or ParseIncrementally would take the text for a first piece
    // and set mIncremental.
    mSyntax = syntax;
    mParsed = true;
    ParseIncrementally(text, syntax);
}

// One byte past the limit is asked for, so that an oversized file fails the size check instead of
// being cut short unnoticed.
obXMLContainer::obXMLContainer(const FolderItem& file)
    : obXMLContainer(file.ReadAll(kMaximumBytes + 1), SyntaxForName(file.Name()))
{
}

void obXMLContainer::ParseIncrementally(std::string_view piece, obXMLSyntax syntax)
{
    if (IsComplete())
        return;
    if (!mParsed) {
        mIncremental = true;
        mSyntax = syntax;
        mParsed = true;
    }
    mBytesRead += piece.size();
    if (mBytesRead > kMaximumBytes)
        throw obXMLParsingException(mLine, "The document is larger than 256 MiB.");
    mText += piece;
    obXMLParser(*this).Run();
}

bool obXMLContainer::IsConsistent() const
{
    // Positions count from 1, so this is the last node; one that is not an element leaves nothing
    // open.
    const auto last = std::dynamic_pointer_cast<obXMLElement>(GetContent(ContentCount()));
    return !last || last->IsComplete();
}

std::string obXMLContainer::GetXMLString() const
{
    const bool laidOut = !mParsed;
    const bool formatting = laidOut && obXMLToolkitGlobals::UseXMLFormatting();
    std::string out;
    for (int position = 1; position <= ContentCount(); ++position) {
        const obXMLObjectRef node = GetContent(position);
        const auto text = std::dynamic_pointer_cast<obXMLTextSection>(node);
        if (text) {
            // Blank text is dropped when formatting, since line breaks are added below.
            if (!(formatting && text->IsWhiteSpace()))
                out += text->GetXMLString();
            continue;
        }
        const auto element = std::dynamic_pointer_cast<obXMLElement>(node);
        out += element ? element->GetXMLString(1) : node->GetXMLString();
        if (laidOut)
            out += getLineBreakAndIndent(0);
    }
    return out;
}

std::string obXMLContainer::GetXMLString(int /*level*/) const
{
    return {};
}
