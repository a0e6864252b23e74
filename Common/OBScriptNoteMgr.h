// The script-note definitions of one script, the one new notes take, and whether notes and omitted scenes are
// hidden.
#pragma once

#include "Common/OBNoteMarker.h"
#include "Core/Common/Streams/OBStreamObject.h"

#include <cstdint>
#include <vector>

class OBScriptNoteMgr : public OBStreamObject {
public:
    // The definitions, the current index and the notes' hidden flag; whether omitted scenes are hidden is not
    // stored. Reading replaces the definitions.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    virtual bool AreScriptNotesHidden() const { return mScriptNotesHidden; }
    virtual void SetScriptNotesHidden(bool hidden) { mScriptNotesHidden = hidden; }
    bool AreOmittedScenesHidden() const { return mOmittedScenesHidden; }
    void SetOmittedScenesHidden(bool hidden) { mOmittedScenesHidden = hidden; }

    std::vector<OBNoteMarker>& GetDefinitions() { return mDefinitions; }
    const std::vector<OBNoteMarker>& GetDefinitions() const { return mDefinitions; }
    // As stored; it may lie outside the definitions.
    std::int32_t GetStoredDefinitionIndex() const { return mCurrentDefinition; }
    // Only an index of a definition changes it.
    void SetCurrentDefinitionIndex(std::int32_t index);

private:
    bool mScriptNotesHidden = false;
    bool mOmittedScenesHidden = false;
    std::vector<OBNoteMarker> mDefinitions;
    std::int32_t mCurrentDefinition = 0;
};
