/*
 * Saves a script's completion lists and two separators as XML and restores them. ForEachList holds
 * the one table of element names and drives both directions, so a list is read under the names it
 * was written with. The separators are attributes of two of the list elements, not elements of
 * their own, so they are handled after the lists.
 */
#include "Common/file-formats/xml-script/OBXMLSmartTypeNode.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <string_view>

namespace {

constexpr std::string_view kSeparator = "Separator";

template <class Entry>
void WriteList(OBXML& xml, std::string_view listName, std::string_view itemName, const std::vector<Entry>& list)
{
    const OBXMLNewNode node(xml, listName);
    for (const Entry& entry : list) {
        const OBXMLNewNode item(xml, itemName);
        xml.AppendText(entry.GetName());
    }
}

template <class Entry>
void ReadList(OBXML& xml, std::string_view listName, std::string_view itemName, std::vector<Entry>& list)
{
    // Cleared before the element is looked up, so that a missing element leaves an empty list and
    // not the earlier entries.
    list.clear();
    const OBXMLReadNode node(xml, listName);
    if (node.IsEntered())
        OBXMLSmartTypeListNodeReader<Entry>(xml, list).ReadAll(itemName);
}

void WriteSeparator(OBXML& xml, std::string_view listName, const std::string& separator)
{
    // Enters the element WriteList has already appended; a new node here would add a second
    // element of the same name.
    if (const OBXMLReadNode node(xml, listName); node.IsEntered())
        xml.SetAttribute(kSeparator, separator);
}

std::string ReadSeparator(OBXML& xml, std::string_view listName)
{
    const OBXMLReadNode node(xml, listName);
    return node.IsEntered() ? xml.GetAttribute(kSeparator) : std::string();
}

// Calls the visit with each list's element and item names and the list, in the order they are written.
template <class Stored, class Visit> void ForEachList(Stored& data, Visit visit)
{
    // Stored is deduced as const for writing and as mutable for reading, so one table serves both.
    // The separator calls spell "SceneIntros" and "TimesOfDay" again, so those names must stay the
    // same there.
    visit("Characters", "Character", data.mSmartTypeCharacters);
    visit("Extensions", "Extension", data.mSmartTypeExtensions);
    visit("SceneIntros", "SceneIntro", data.mSmartTypeSceneIntros);
    visit("Locations", "Location", data.mSmartTypeLocations);
    visit("TimesOfDay", "TimeOfDay", data.mSmartTypeTimesOfDay);
    visit("Transitions", "Transition", data.mSmartTypeTransitions);
}

} // namespace

void ReadSmartType(OBSPText& text, OBXML& xml)
{
    const OBXMLReadNode node(xml, "SmartType");
    if (!node.IsEntered())
        return;
    OBSPTextData::Stored& data = text.Data().Data();
    ForEachList(data, [&](std::string_view listName, std::string_view itemName, auto& list) {
        ReadList(xml, listName, itemName, list);
    });
    // Assigned even when the list element is missing: the separator then becomes empty and does
    // not keep its old value.
    data.mSceneIntroSeparator = ReadSeparator(xml, "SceneIntros");
    data.mTimeOfDaySeparator = ReadSeparator(xml, "TimesOfDay");
}

void WriteSmartType(const OBSPText& text, OBXML& xml)
{
    const OBXMLNewNode node(xml, "SmartType");
    const OBSPTextData::Stored& data = text.Data().Data();
    ForEachList(data, [&](std::string_view listName, std::string_view itemName, const auto& list) {
        WriteList(xml, listName, itemName, list);
    });
    WriteSeparator(xml, "SceneIntros", data.mSceneIntroSeparator);
    WriteSeparator(xml, "TimesOfDay", data.mTimeOfDaySeparator);
}
