// The Actors and Cast sections: a script's voices, which voice speaks each character, and which voice narrates
// which elements.
#pragma once

#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/xml/OBXML.h"

class OBElementList;

class OBXMLCastNode {
public:
    // The cursor, the stored data and the elements must outlive the node.
    OBXMLCastNode(OBXML& xml, OBSPTextData::Stored& stored, const OBElementList& elements)
        : mXML(xml), mStored(stored), mElements(elements)
    {
    }

    // Without Actors the list stays; with it, the list is replaced by the named actors in it, the first of each
    // name kept. A voice with no installed voice of its name is kept as named. The cursor ends where it started.
    void ReadActors();
    void WriteActors();
    // Characters first all take the first actor, then those the file casts take theirs, or none where it casts
    // none; a narrator naming no actor takes "Man 1". The cursor ends where it started.
    void ReadCast();
    void WriteCast();

private:
    void ReadNarrator();
    void ReadMember();
    bool HasActorNamed(const std::string& name) const;

    OBXML& mXML;
    OBSPTextData::Stored& mStored;
    const OBElementList& mElements;
};
