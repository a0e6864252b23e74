// Places the program's elements in a parsed script as the word processor's writer lays out its own: each
// element on a line of its own, indented two blanks a level below the root (level 0), element-only content
// one level further in. What stood around them keeps its bytes.
#pragma once

#include "tagging/xml/obXMLElement.h"

class OBXLayout {
public:
    // The child on its own line before the node at the content position (from 1; one beyond the end for
    // last) of the parent at that level, and before the white space that began that node's line.
    static void InsertOnOwnLine(obXMLElement& parent, const obXMLElement::Ref& child, int before, int level);
    // The node at the content position and the white space that began its line; the position it stood at
    // with that white space.
    static int RemoveWithItsLine(obXMLElement& parent, int position);
    // The line breaks and indents of an element the program made, at that level, and of its children.
    static void LayOut(obXMLElement& element, int level);

private:
    static bool IsWhiteSpaceAt(const obXMLElement& parent, int position);
    static bool EndsWithALineStart(const obXMLElement& parent, int position);
};
