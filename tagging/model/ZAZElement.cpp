/*
 * Carries one element with its text, ID, category and two lists of link IDs to and from a binary
 * record and two XML forms. Read must follow the field order of Write, while the XML forms find
 * values by name and share WriteLinks and ReadLinks. AddLink and AddLinkFrom compare with the
 * element's own ID, so a reader has to set the ID before it adds links. Each method changes this
 * element only; keeping the other end of a link in step is up to the caller.
 */
#include "tagging/model/ZAZElement.h"

#include "tagging/model/FilterTextForXML.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>

namespace {

constexpr std::string_view kElementLinksName = "links of an element in the element list";

// The lists can hold an ID twice, and one call takes out one entry: removing 4 from 4, 7, 4 leaves
// 7, 4.
void RemoveFirst(std::vector<std::int32_t>& ids, std::int32_t id)
{
    if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end())
        ids.erase(found);
}

obXMLElement::Ref LinkListElement(std::string_view name, std::string_view entryName,
                                  const std::vector<std::int32_t>& ids)
{
    // Count and entries come from the same vector and so agree, which matters because the reader
    // stops at the count. An empty vector still writes its element, with a count of 0.
    obXMLElement::Ref list = TagXMLForm::ListElement(name, ids.size());
    for (const std::int32_t id : ids)
        list->AddObject(TagXMLForm::NumberElement(entryName, id));
    return list;
}

// Each entry with a text, of the first "count" children of the element's child of that name.
template <typename AddID>
void ReadLinkList(const obXMLElement& element, std::string_view name, AddID addID)
{
    const std::optional<std::vector<obXMLElement::Ref>> entries = TagXMLForm::ListRecords(element, name);
    // A missing list is treated as an empty one. An entry without content is skipped but still
    // uses up one of the count; an entry whose text holds no number adds ID 0.
    for (const obXMLElement::Ref& entry : entries.value_or(std::vector<obXMLElement::Ref>()))
        if (const std::optional<std::string> text = TagXMLForm::ContentText(*entry))
            addID(TagXMLForm::Number(*text));
}

} // namespace

ZAZElement::ZAZElement(std::int32_t category, std::string_view text)
    : mText(FilterTextForXML(text)), mCategory(category)
{
}

void ZAZElement::AddLink(std::int32_t id)
{
    // An element that has no ID yet compares as 0, so a link to the element with ID 0 would be
    // dropped.
    if (id != mElementID)
        mLinks.push_back(id);
}

void ZAZElement::AddLinkFrom(std::int32_t id)
{
    if (id != mElementID)
        mLinkedFrom.push_back(id);
}

void ZAZElement::RemoveLink(std::int32_t id)
{
    RemoveFirst(mLinks, id);
}

void ZAZElement::RemoveLinkedFrom(std::int32_t id)
{
    RemoveFirst(mLinkedFrom, id);
}

void ZAZElement::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteText(stream, mText, kListName);
    stream.WriteLong(mElementID);
    stream.WriteLong(mCategory);
    TagBinaryForm::WriteNumbers(stream, mLinks, kElementLinksName);
    TagBinaryForm::WriteNumbers(stream, mLinkedFrom, kElementLinksName);
}

void ZAZElement::Read(BinaryStream& stream, TagFileType generation)
{
    mText = TagBinaryForm::ReadText(stream);
    mElementID = TagBinaryForm::ReadNumber(stream, generation);
    mCategory = TagBinaryForm::ReadNumber(stream, generation);
    // AddLink appends, so without this a record that already had links would keep them beside the
    // ones read.
    mLinks.clear();
    // AddLink drops a link to the element itself, for which the ID read above must already be in
    // place.
    for (const std::int32_t id : TagBinaryForm::ReadNumbers(stream, generation))
        AddLink(id);
    mLinkedFrom = TagBinaryForm::ReadNumbers(stream, generation);
}

obXMLElement::Ref ZAZElement::WriteXML() const
{
    auto element = std::make_shared<obXMLElement>("Element");
    element->AddObject(TagXMLForm::TextElement("Text", mText));
    element->AddObject(TagXMLForm::NumberElement("ID", mElementID));
    element->AddObject(TagXMLForm::NumberElement("Category", mCategory));
    WriteLinks(*element);
    return element;
}

void ZAZElement::ReadXML(const obXMLElement& element)
{
    if (const auto text = TagXMLForm::ChildText(element, "Text"))
        mText = *text;
    if (const auto id = TagXMLForm::ChildText(element, "ID"))
        mElementID = TagXMLForm::Number(*id);
    if (const auto category = TagXMLForm::ChildText(element, "Category"))
        mCategory = TagXMLForm::Number(*category);
    // Comes last because the links are compared with the ID set above.
    ReadLinks(element);
}

obXMLElement::Ref ZAZElement::WriteOBXML() const
{
    auto element = std::make_shared<obXMLElement>("Element");
    TagXMLForm::AddAttribute(*element, "Text", mText);
    // This form names the attribute ElementID, while the child element in WriteXML is called ID;
    // ReadOBXML must use the same name or the ID would stay as it was.
    TagXMLForm::AddAttribute(*element, "ElementID", mElementID);
    TagXMLForm::AddAttribute(*element, "Category", mCategory);
    WriteLinks(*element);
    return element;
}

void ZAZElement::ReadOBXML(const obXMLElement& element)
{
    TagXMLForm::ReadAttribute(element, "Text", mText);
    TagXMLForm::ReadAttribute(element, "ElementID", mElementID);
    TagXMLForm::ReadAttribute(element, "Category", mCategory);
    ReadLinks(element);
}

void ZAZElement::WriteLinks(obXMLElement& element) const
{
    element.AddObject(LinkListElement("Links", "Link", mLinks));
    // The entry names Link and LinkFrom are for the written form only: ReadLinks goes by the
    // list's name and takes child elements of any name.
    element.AddObject(LinkListElement("LinkedFrom", "LinkFrom", mLinkedFrom));
}

void ZAZElement::ReadLinks(const obXMLElement& element)
{
    // Adds to the links already there, unlike Read, which replaces them, so it needs a new record
    // such as TagXMLForm::ReadList makes.
    ReadLinkList(element, "Links", [this](std::int32_t id) { AddLink(id); });
    ReadLinkList(element, "LinkedFrom", [this](std::int32_t id) { AddLinkFrom(id); });
}
