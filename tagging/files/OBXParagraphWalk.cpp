#include "tagging/files/OBXParagraphWalk.h"

#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLAttribute.h"

namespace {

constexpr int kContentParagraphLevel = 2;

void TakeType(const obXMLElement& paragraph, std::string& typeName)
{
    if (const obXMLElement::AttributeRef type = paragraph.GetAttribute("Type"))
        typeName = type->GetValue();
}

} // namespace

std::int32_t OBXParagraphWalk::Walk(const obXMLElement& content, const Visitor& visit)
{
    std::int32_t number = 0;
    std::string typeName;
    const int count = content.ElementCount("Paragraph");
    for (int n = 1; n <= count; ++n) {
        const obXMLElement::Ref paragraph = content.GetElement("Paragraph", n);
        TakeType(*paragraph, typeName);
        const obXMLElement::Ref block = DualDialogueOf(*paragraph, typeName);
        if (!block) {
            visit({*paragraph, number++, typeName, false, kContentParagraphLevel});
            continue;
        }
        std::string innerType;
        const int inner = block->ElementCount("Paragraph");
        for (int i = 1; i <= inner; ++i) {
            const obXMLElement::Ref innerParagraph = block->GetElement("Paragraph", i);
            TakeType(*innerParagraph, innerType);
            visit({*innerParagraph, number++, innerType, true, kContentParagraphLevel + 2});
        }
    }
    return number;
}

obXMLElement::Ref OBXParagraphWalk::DualDialogueOf(const obXMLElement& paragraph, const std::string& typeName)
{
    return RBString::Equal(typeName, "General") ? paragraph.GetElement("DualDialogue") : nullptr;
}
