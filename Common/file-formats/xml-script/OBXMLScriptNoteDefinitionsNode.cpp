/*
 * Reads the section into the manager's own definition list and writes it out again. Read empties
 * the list, lets ReadOne add or replace one definition for each element, and then turns the
 * section's Active ID into an index. That attribute shares its name with the yes-or-no Active of a
 * single definition, but holds an ID.
 */
#include "Common/file-formats/xml-script/OBXMLScriptNoteDefinitionsNode.h"

#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "ScriptNoteDefinitions";
constexpr const char* kDefinition = "ScriptNoteDefinition";

// Stands in when no definition was read, and is also the base that ReadOne fills, so ID 1 is
// replaced there by the one read.
OBNoteMarker EmptyDefinition()
{
    OBNoteMarker definition;
    definition.SetID(1);
    return definition;
}

} // namespace

void OBXMLScriptNoteDefinitionsNode::Read()
{
    // This must be a reference: ReadOne adds to the same list through the manager while ReadAll
    // runs, and a copy would stay empty.
    std::vector<OBNoteMarker>& definitions = mManager.GetDefinitions();
    definitions.clear();
    const OBXMLReadNode node(GetXML(), kSection);
    if (!node.IsEntered()) {
        definitions.push_back(EmptyDefinition());
        return;
    }
    ReadAll(kDefinition);
    if (definitions.empty())
        definitions.push_back(EmptyDefinition());
    // Active can be resolved only after all definitions are in. With IDs 3, 5 and 8, an Active of
    // 5 gives index 1, and an Active of 9 gives index 0.
    const std::int32_t active = OBXMLValues::ParseInt(GetXML().GetAttribute("Active"));
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [active](const OBNoteMarker& definition) { return definition.GetID() == active; });
    const auto index = found == definitions.end() ? 0 : found - definitions.begin();
    mManager.SetCurrentDefinitionIndex(static_cast<std::int32_t>(index));
}

void OBXMLScriptNoteDefinitionsNode::Write()
{
    const std::int32_t current = mManager.GetCurrentDefinitionIndex();
    const OBXMLNewNode node(GetXML(), kSection);
    // The ID is written instead of the index, so the choice still holds if reading skips or merges
    // definitions and positions shift.
    GetXML().SetAttribute("Active", OBXMLValues::FormatInt(mManager.GetDefinitions().at(current).GetID()));
    for (const OBNoteMarker& definition : mManager.GetDefinitions())
        WriteOne(definition);
}

void OBXMLScriptNoteDefinitionsNode::ReadOne()
{
    const std::int32_t id = OBXMLValues::ParseInt(GetXML().GetAttribute("ID"));
    // Zero passes this test and is kept as an ID.
    if (id < 0)
        return;
    OBNoteMarker definition = EmptyDefinition();
    definition.SetID(id);
    definition.SetName(GetXML().GetAttribute("Name"));
    const std::string marker = GetXML().GetAttribute("Marker");
    // Only the first char of the attribute is used. An empty one becomes '\0', which WriteOne
    // turns back into an empty string.
    definition.SetMarker(marker.empty() ? '\0' : marker.front());
    definition.SetColor(OBXMLValues::ParseColor(GetXML().GetAttribute("Color")));
    definition.SetActive(OBXMLValues::ParseBool(GetXML().GetAttribute("Active"), true));
    std::vector<OBNoteMarker>& definitions = mManager.GetDefinitions();
    const auto same = std::find_if(definitions.begin(), definitions.end(),
                                   [id](const OBNoteMarker& other) { return other.GetID() == id; });
    // Replacing in place keeps IDs unique and the order stable: IDs 1, 2, 1 leave two entries, the
    // later 1 in first position.
    if (same != definitions.end())
        *same = definition;
    else
        definitions.push_back(definition);
}

void OBXMLScriptNoteDefinitionsNode::WriteOne(const OBNoteMarker& definition)
{
    const OBXMLNewNode node(GetXML(), kDefinition);
    GetXML().SetAttribute("ID", OBXMLValues::FormatInt(definition.GetID()));
    GetXML().SetAttribute("Name", definition.GetName());
    const char marker = definition.Marker();
    GetXML().SetAttribute("Marker", marker == '\0' ? std::string() : std::string(1, marker));
    GetXML().SetAttribute("Color", OBXMLValues::FormatColor(definition.GetColor()));
    // Only an older script's inactive definition says so, leaving every other file as it was.
    if (!definition.IsActive())
        GetXML().SetAttribute("Active", OBXMLValues::FormatBool(false));
}
