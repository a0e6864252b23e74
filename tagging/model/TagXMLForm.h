// What the lists share in their two XML forms (the tag document's and the screenplay section's): a list is
// an element with a "count" attribute holding one child element per record; numbers are decimal. Writers put
// texts in as they stand, so that no reference-like run in a name is decoded on the way out.
#pragma once

#include "tagging/model/ListWriteProgress.h"
#include "tagging/xml/obXMLElement.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TagXMLForm {

// The decimal number at the start of the text, rounded and brought into 32 bits; 0 when there is none.
std::int32_t Number(std::string_view text);

obXMLElement::Ref TextElement(std::string_view name, std::string_view text);
obXMLElement::Ref NumberElement(std::string_view name, std::int32_t value);
void AddAttribute(obXMLElement& element, std::string_view name, std::string_view value);
void AddAttribute(obXMLElement& element, std::string_view name, std::int32_t value);

// The attribute's value into the field; a missing attribute leaves the field as it is.
void ReadAttribute(const obXMLElement& element, std::string_view name, std::string& field);
void ReadAttribute(const obXMLElement& element, std::string_view name, std::int32_t& field);
// An attribute of an element that is there: a missing one reads 0.
std::int32_t AttributeNumber(const obXMLElement& element, std::string_view name);
// The data of the element's first content; nothing when it has none.
std::optional<std::string> ContentText(const obXMLElement& element);
// The content text of the first child of that name: nothing without such a child, empty without content.
std::optional<std::string> ChildText(const obXMLElement& element, std::string_view name);
// The child elements in order, whatever their names, at most `limit` of them.
std::vector<obXMLElement::Ref> ChildElements(const obXMLElement& element, std::int32_t limit);

// A list's element: the name and its count.
obXMLElement::Ref ListElement(std::string_view name, std::size_t count);
// Parent's first child of that name, when it has its count; nil otherwise.
obXMLElement::Ref FindList(const obXMLElement& parent, std::string_view name);
// The first "count" child elements of the list FindList finds; nothing without it, none for a count below 1.
std::optional<std::vector<obXMLElement::Ref>> ListRecords(const obXMLElement& parent, std::string_view name);

// The list's element holding what writeRecord (a function or a record's member) makes of each record.
template <typename Record, typename WriteRecord>
obXMLElement::Ref WriteList(std::string_view name, const std::vector<std::shared_ptr<Record>>& list,
                            WriteRecord writeRecord)
{
    obXMLElement::Ref element = ListElement(name, list.size());
    for (const std::shared_ptr<Record>& record : list)
        element->AddObject(std::invoke(writeRecord, *record));
    return element;
}

// The same, the progress advanced after each record.
template <typename Record, typename WriteRecord>
obXMLElement::Ref WriteList(std::string_view name, const std::vector<std::shared_ptr<Record>>& list,
                            WriteRecord writeRecord, ListWriteProgress& progress)
{
    obXMLElement::Ref element = ListElement(name, list.size());
    for (const std::shared_ptr<Record>& record : list) {
        element->AddObject(std::invoke(writeRecord, *record));
        progress.Update(1);
    }
    return element;
}

// New records, each read by readRecord(record, recordElement); nothing as ListRecords gives nothing.
template <typename Record, typename ReadRecord>
std::optional<std::vector<std::shared_ptr<Record>>> ReadList(const obXMLElement& parent, std::string_view name,
                                                             ReadRecord readRecord)
{
    const std::optional<std::vector<obXMLElement::Ref>> records = ListRecords(parent, name);
    if (!records)
        return std::nullopt;
    std::vector<std::shared_ptr<Record>> list;
    for (const obXMLElement::Ref& recordElement : *records) {
        auto record = std::make_shared<Record>();
        std::invoke(readRecord, *record, *recordElement);
        list.push_back(std::move(record));
    }
    return list;
}

} // namespace TagXMLForm
