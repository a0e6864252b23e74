// Reads a container's unread text into its tree, without recursion. A whole parse reads to the end or throws
// obXMLParsingException; in pieces it stops at a construct the piece leaves unfinished and keeps the rest.
// No DTD is processed and no entity but the five of XML is known; elements nest at most 256 deep, and a text
// or attribute value is at most as long as the word processor reads.
#pragma once

#include "tagging/xml/obXMLCharacters.h"
#include "tagging/xml/obXMLElement.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class obXMLContainer;
class obXMLDialect;

class obXMLParser {
public:
    static constexpr std::size_t kMaximumDepth = 256;

    explicit obXMLParser(obXMLContainer& document);
    void Run();

private:
    struct Open {
        obXMLElement* element;
        std::size_t line;
    };

    // False when the construct at the position waits for the next piece.
    bool ReadConstruct();
    bool ReadCharacterData();
    bool ReadDelimited(std::size_t markerLength, std::string_view end);
    bool ReadDeclaration();
    bool ReadTag();
    void ReadEndTag(std::string_view tag, std::size_t end);
    void ReadStartTag(std::string_view tag, std::size_t end, bool empty);
    void CloseWithoutEndTag();
    void FinishWholeText();

    // The text with its references decoded and in Mac OS Roman; throws at a bad reference in strict syntax.
    std::string Decoded(std::string_view bytes, std::size_t line);
    std::string Converted(std::string_view bytes);
    void Append(obXMLObjectRef node);
    std::string_view CutBeforeUnfinishedCharacter(std::string_view run) const;
    // Advances past the bytes, counting their lines.
    void MoveTo(std::size_t position);
    // Throws for a run of text, an attribute value, a comment or an instruction longer than the word processor
    // reads: the tree would hold it several times over.
    void CheckLength(std::string_view bytes) const;
    bool Waits(const char* what);
    [[noreturn]] void Fail(std::size_t line, const std::string& reason) const;

    obXMLContainer& mDocument;
    const obXMLDialect& mDialect;
    std::string_view mText;
    std::size_t mPosition = 0;
    std::size_t mLine;
    std::vector<Open> mOpen;
    obXMLCharacters::References mReferences;
};
