/*
 * Turns values into XML elements and attributes and back again for the record classes. Writers end
 * in a plain-text element or an attribute object added to the given element. Readers keep a
 * missing value apart from an empty one, so a caller can leave a field as it was. For lists,
 * ListRecords asks FindList for an element with a count and then ChildElements for that many
 * records.
 */
#include "tagging/model/TagXMLForm.h"

#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLAttribute.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <utility>

namespace TagXMLForm {

std::int32_t Number(std::string_view text)
{
    return RBString::ToInteger(RBString::Val(text));
}

obXMLElement::Ref TextElement(std::string_view name, std::string_view text)
{
    return obXMLToolkitGlobals::obXMLElementPlainText(name, text);
}

obXMLElement::Ref NumberElement(std::string_view name, std::int32_t value)
{
    return TextElement(name, RBString::Str(value));
}

void AddAttribute(obXMLElement& element, std::string_view name, std::string_view value)
{
    const std::shared_ptr<obXMLAttribute> attribute = obXMLAttribute::Decoded(std::string(name), std::string(value));
    attribute->MarkChanged();
    element.AddObject(attribute);
}

void AddAttribute(obXMLElement& element, std::string_view name, std::int32_t value)
{
    AddAttribute(element, name, RBString::Str(value));
}

void ReadAttribute(const obXMLElement& element, std::string_view name, std::string& field)
{
    if (const obXMLElement::AttributeRef attribute = element.GetAttribute(name))
        field = attribute->GetValue();
}

// Only a missing attribute keeps the field: one that is there but holds no number sets it to 0.
void ReadAttribute(const obXMLElement& element, std::string_view name, std::int32_t& field)
{
    if (const obXMLElement::AttributeRef attribute = element.GetAttribute(name))
        field = Number(attribute->GetValue());
}

std::int32_t AttributeNumber(const obXMLElement& element, std::string_view name)
{
    std::int32_t number = 0;
    ReadAttribute(element, name, number);
    return number;
}

std::optional<std::string> ContentText(const obXMLElement& element)
{
    // Content is numbered from 1, not 0.
    const obXMLObjectRef content = element.GetContent(1);
    if (!content)
        return std::nullopt;
    return content->GetData();
}

std::optional<std::string> ChildText(const obXMLElement& element, std::string_view name)
{
    const obXMLElement::Ref child = element.GetElement(name);
    if (!child)
        return std::nullopt;
    // The child is there, so missing content becomes an empty text rather than nothing, and the
    // caller overwrites its field instead of keeping it.
    return ContentText(*child).value_or(std::string());
}

std::vector<obXMLElement::Ref> ChildElements(const obXMLElement& element, std::int32_t limit)
{
    // Walks the content once: looking each child up by its number would cost a pass a child.
    std::vector<obXMLElement::Ref> children;
    // std::cmp_less compares by value: with a plain <, a limit of -1 would become a huge unsigned
    // number and let every child in. Content that is no element fails the cast and does not use up
    // the limit, so text, A, text, B, C with a limit of 2 gives A and B.
    for (int position = 1; position <= element.ContentCount() && std::cmp_less(children.size(), limit); ++position)
        if (auto child = std::dynamic_pointer_cast<obXMLElement>(element.GetContent(position)))
            children.push_back(std::move(child));
    return children;
}

obXMLElement::Ref ListElement(std::string_view name, std::size_t count)
{
    auto element = std::make_shared<obXMLElement>(name);
    AddAttribute(*element, "count", static_cast<std::int32_t>(count));
    return element;
}

obXMLElement::Ref FindList(const obXMLElement& parent, std::string_view name)
{
    obXMLElement::Ref list = parent.GetElement(name);
    return list && list->GetAttribute("count") ? list : nullptr;
}

std::optional<std::vector<obXMLElement::Ref>> ListRecords(const obXMLElement& parent, std::string_view name)
{
    const obXMLElement::Ref list = FindList(parent, name);
    if (!list)
        return std::nullopt;
    // The attribute can be dereferenced because FindList returns only a list that has it. The
    // count is a ceiling: 5 over three child elements gives three records.
    return ChildElements(*list, Number(list->GetAttribute("count")->GetValue()));
}

} // namespace TagXMLForm
