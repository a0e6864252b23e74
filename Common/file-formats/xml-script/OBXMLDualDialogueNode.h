// The DualDialogue element: the left column's paragraphs, then the right column's, as script paragraphs; reading
// splits them again at the second Character cue.
#pragma once

#include "Common/file-formats/xml-script/OBXMLSPEmbeddedRefNode.h"
#include "text-engine/txeRecords.h"

#include <cstdint>

class OBXMLDualDialogueWriter : public OBXMLSPEmbeddedRefNodeWriter {
public:
    // The object stored in the item, at the offset of the holder, a text of the script.
    OBXMLDualDialogueWriter(OBXML& xml, OBSPText& script, OBTxeText& holder, txeMemory item, std::int32_t offset);

    // An empty right column writes nothing, so that it reads back empty. The paragraphs take back the user data
    // their block's paragraph keeps for them.
    void Write() override;

private:
    txeMemory mItem;
};

class OBXMLDualDialogueReader : public OBXMLSPEmbeddedRefNodeReader {
public:
    using OBXMLSPEmbeddedRefNodeReader::OBXMLSPEmbeddedRefNodeReader;

protected:
    // The right column starts at the first Character paragraph after the first paragraph; without one it is empty.
    std::unique_ptr<OBEmbeddedRef> BuildObject(OBSPText& scratch) override;
};
