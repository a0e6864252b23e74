/*
 * Inserts, removes and indents elements in a parsed tree, treating a white-space text node as the
 * start of the next node's line. Positions count from 1 and shift with each insertion or removal,
 * which decides the order of the steps.
 */
#include "tagging/files/OBXLayout.h"

#include "tagging/xml/obXMLTextSection.h"

#include <memory>
#include <string>

namespace {

obXMLObjectRef LineBreak(int level)
{
    return std::make_shared<obXMLTextSection>("\n" + std::string(static_cast<std::size_t>(level) * 2, ' '));
}

} // namespace

void OBXLayout::InsertOnOwnLine(obXMLElement& parent, const obXMLElement::Ref& child, int before, int level)
{
    if (parent.ContentCount() == 0)
        parent.AddObject(LineBreak(level));
    // With break, A, break and before 4, the position is 3: the child goes ahead of the closing
    // break and gets its own, giving break, A, break, child, break.
    const int position = IsWhiteSpaceAt(parent, before - 1) ? before - 1 : before;
    parent.InsertObject(child, position);
    // Other text that ends in a line break and indent has begun the line already.
    if (!EndsWithALineStart(parent, position - 1))
        parent.InsertObject(LineBreak(level + 1), position);
}

int OBXLayout::RemoveWithItsLine(obXMLElement& parent, int position)
{
    parent.RemoveContent(position);
    if (!IsWhiteSpaceAt(parent, position - 1))
        return position;
    parent.RemoveContent(position - 1);
    return position - 1;
}

void OBXLayout::LayOut(obXMLElement& element, int level)
{
    const int count = element.ContentCount();
    // Content with anything but elements is left alone, so no blanks get into its text. A second
    // call on a laid-out element stops here too.
    if (count == 0 || element.ElementCount() != count)
        return;
    // Runs backwards so that an inserted break does not shift the positions still to visit.
    for (int position = count; position >= 1; --position) {
        const auto child = std::dynamic_pointer_cast<obXMLElement>(element.GetContent(position));
        LayOut(*child, level + 1);
        element.InsertObject(LineBreak(level + 1), position);
    }
    element.AddObject(LineBreak(level));
}

bool OBXLayout::IsWhiteSpaceAt(const obXMLElement& parent, int position)
{
    const auto text = std::dynamic_pointer_cast<obXMLTextSection>(parent.GetContent(position));
    return text && text->IsWhiteSpace();
}

bool OBXLayout::EndsWithALineStart(const obXMLElement& parent, int position)
{
    const auto text = std::dynamic_pointer_cast<obXMLTextSection>(parent.GetContent(position));
    if (!text)
        return false;
    const std::string data = text->GetData();
    const std::size_t lineBreak = data.rfind('\n');
    return lineBreak != std::string::npos && data.find_first_not_of(' ', lineBreak + 1) == std::string::npos;
}
