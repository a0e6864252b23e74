/*
 * Flattens a script's Content into one numbered sequence: Walk carries the type forward with
 * TakeType and lets DualDialogueOf decide whether a paragraph is visited itself or replaced by
 * those inside its block.
 */
#include "tagging/files/OBXParagraphWalk.h"

#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLAttribute.h"

#include <memory>
#include <utility>

namespace {

constexpr int kContentParagraphLevel = 2;

void TakeType(const obXMLElement& paragraph, std::string& typeName)
{
    if (const obXMLElement::AttributeRef type = paragraph.GetAttribute("Type"))
        typeName = type->GetValue();
}

} // namespace

// One counter runs through both loops: a plain paragraph, a block of two and another plain one get
// 0, then 1 and 2, then 3, and the result is 4.
std::int32_t OBXParagraphWalk::Walk(const obXMLElement& content, const Visitor& visit)
{
    std::int32_t number = 0;
    std::string typeName;
    for (const obXMLElement::Ref& paragraph : Children(content, "Paragraph")) {
        TakeType(*paragraph, typeName);
        const obXMLElement::Ref block = DualDialogueOf(*paragraph, typeName);
        if (!block) {
            // The visitor sees typeName by reference, and a later paragraph's Type overwrites it,
            // so a visitor that keeps the name must copy it.
            visit({*paragraph, number++, typeName, false, kContentParagraphLevel});
            continue;
        }
        std::string innerType;
        for (const obXMLElement::Ref& innerParagraph : Children(*block, "Paragraph")) {
            TakeType(*innerParagraph, innerType);
            visit({*innerParagraph, number++, innerType, true, kContentParagraphLevel + 2});
        }
    }
    return number;
}

std::vector<obXMLElement::Ref> OBXParagraphWalk::Children(const obXMLElement& parent, std::string_view name)
{
    std::vector<obXMLElement::Ref> children;
    // Positions count from 1; the cast below drops content that is not an element.
    for (int position = 1; position <= parent.ContentCount(); ++position) {
        auto child = std::dynamic_pointer_cast<obXMLElement>(parent.GetContent(position));
        if (child && RBString::Equal(child->GetName(), name))
            children.push_back(std::move(child));
    }
    return children;
}

obXMLElement::Ref OBXParagraphWalk::DualDialogueOf(const obXMLElement& paragraph, const std::string& typeName)
{
    return RBString::Equal(typeName, "General") ? paragraph.GetElement("DualDialogue") : nullptr;
}
