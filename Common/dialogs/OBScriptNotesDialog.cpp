#include "Common/dialogs/OBScriptNotesDialog.h"

#include "Common/script-text/notes/OBScriptNoteMgr.h"

#include <algorithm>
#include <string>

namespace {

template <class Value, class Key>
bool AnyHas(const std::vector<OBNoteMarker>& listed, Key key, const Value& value)
{
    return std::any_of(listed.begin(), listed.end(), [&](const OBNoteMarker& definition) { return key(definition) == value; });
}

} // namespace

OBNoteMarker OBScriptNotesDialog::NewDefinition(const std::vector<OBNoteMarker>& listed)
{
    OBNoteMarker definition;
    for (char marker = '!'; marker <= '~'; ++marker)
        if (!AnyHas(listed, [](const OBNoteMarker& other) { return other.Marker(); }, marker)) {
            definition.SetMarker(marker);
            break;
        }
    std::int32_t id = 1;
    while (AnyHas(listed, [](const OBNoteMarker& other) { return other.GetID(); }, id))
        ++id;
    definition.SetID(id);
    for (int number = 1;; ++number) {
        const std::string name = "Note " + std::to_string(number);
        if (!AnyHas(listed, [](const OBNoteMarker& other) { return other.GetName(); }, name)) {
            definition.SetName(name);
            break;
        }
    }
    return definition;
}

void OBScriptNotesDialog::Accept(const std::vector<OBNoteMarker>& definitions, std::int32_t current)
{
    OBScriptNoteMgr& manager = GetScriptNoteMgr();
    manager.GetDefinitions() = definitions;
    manager.SetCurrentDefinitionIndex(current);
}
