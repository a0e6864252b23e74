// The Revisions section: the revision sets of a script and how its revisions are shown.
#pragma once

#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Core/Common/xml/OBXML.h"

class OBRevisionMgr;

// Empties the manager's sets when made, then adds each set read; a set whose ID is not positive or repeats an
// earlier one is dropped.
class OBXMLRevisionDefinitionCollectionNodeReader : public OBXMLCollectionReader {
public:
    // The manager must outlive the reader.
    OBXMLRevisionDefinitionCollectionNodeReader(OBXML& xml, OBRevisionMgr& revisions);

    void ReadOne() override;

private:
    OBRevisionMgr& mRevisions;
};

// Always written; a manager without sets first receives its default one. The cursor stays where it was.
void WriteRevisions(OBXML& xml, OBRevisionMgr& revisions);
// A present section replaces the sets and options, a missing one keeps them. The cursor ends where it started.
void ReadRevisions(OBXML& xml, OBRevisionMgr& revisions);
