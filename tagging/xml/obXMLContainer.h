// A whole document: its top-level nodes as content, no tag of its own. Parsed from bytes in one piece or
// fed in pieces; a container written unchanged gives its input back byte for byte.
#pragma once

#include "tagging/xml/obXMLElement.h"
#include "tagging/xml/obXMLSyntax.h"

#include <cstddef>
#include <string>
#include <string_view>

class FolderItem;

class obXMLContainer : public obXMLElement {
public:
    // Larger inputs are refused.
    static constexpr std::size_t kMaximumBytes = std::size_t{256} << 20;

    // An empty document, not complete, for a writer to fill.
    obXMLContainer();
    // The whole text; an empty one leaves the container empty and not complete. Throws
    // obXMLParsingException, naming the line and the reason, for a text that is not well formed.
    explicit obXMLContainer(std::string_view text, obXMLSyntax syntax = obXMLSyntax::Strict);
    // The file's bytes, relaxed for a name ending ".htm" or ".html". Throws IOException when the file
    // cannot be read, and as the text constructor does.
    explicit obXMLContainer(const FolderItem& file);

    // The next piece of a document; ignored once complete. The syntax of the first piece holds. A construct
    // that the piece leaves unfinished waits for the next one; open elements stay open.
    void ParseIncrementally(std::string_view piece, obXMLSyntax syntax = obXMLSyntax::Strict);
    // No element left open at the top level.
    bool IsConsistent() const;

    // The document's bytes: each top-level node's text.
    std::string GetXMLString() const override;
    // Empty: a container inside an element writes nothing.
    std::string GetXMLString(int level) const override;

    // Characters of the file that Mac OS Roman lacks, each read as "?", for the reader's one warning.
    std::size_t ReplacedCharacters() const { return mReplaced; }

private:
    friend class obXMLParser;

    std::string mText;
    std::size_t mLine = 1;
    std::size_t mBytesRead = 0;
    std::size_t mReplaced = 0;
    obXMLSyntax mSyntax = obXMLSyntax::Strict;
    bool mIncremental = false;
    bool mParsed = false;
};
