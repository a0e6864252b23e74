// The script paragraphs of a script's Content in document order, numbered from 0 as tags name them: a
// "General" paragraph holding a DualDialogue is no script paragraph itself, its inner paragraphs are. A
// paragraph without Type takes the type of the one before it; the inner paragraphs of a block count their
// own types from none.
#pragma once

#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct OBXScriptParagraph {
    obXMLElement& element;
    std::int32_t number;
    const std::string& typeName;
    bool inDualDialogue;
    // The element's level below the root: 2 in Content, 4 in a block.
    int level;
};

class OBXParagraphWalk {
public:
    using Visitor = std::function<void(const OBXScriptParagraph&)>;

    // The number the next paragraph would take.
    static std::int32_t Walk(const obXMLElement& content, const Visitor& visit);
    // The parent's child elements of the name, in order, found in one pass.
    static std::vector<obXMLElement::Ref> Children(const obXMLElement& parent, std::string_view name);

private:
    // The block's DualDialogue, or nil for a plain paragraph.
    static obXMLElement::Ref DualDialogueOf(const obXMLElement& paragraph, const std::string& typeName);
};
