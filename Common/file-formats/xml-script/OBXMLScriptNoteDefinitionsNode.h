// The ScriptNoteDefinitions section: a script's note definitions and which one new notes take.
#pragma once

#include "Common/file-formats/OBXMLCollectionReader.h"

class OBNoteMarker;
class OBScriptNoteMgr;

class OBXMLScriptNoteDefinitionsNode : public OBXMLCollectionReader {
public:
    // The cursor and the manager must outlive the node.
    OBXMLScriptNoteDefinitionsNode(OBXML& xml, OBScriptNoteMgr& manager) : OBXMLCollectionReader(xml), mManager(manager)
    {
    }

    // With the cursor on the root; it ends there. The list is never left empty: without the section, or without a
    // usable definition, it holds one with no name or marker, ID 1. An Active naming no definition selects the
    // first.
    void Read();
    // The list empty, the default definition is added first.
    void Write();

    // A definition with a negative ID is skipped; one with the ID of an earlier one replaces it in its place.
    void ReadOne() override;
    void WriteOne(const OBNoteMarker& definition);

private:
    OBScriptNoteMgr& mManager;
};
