// The OmittedScene element: an omitted scene's paragraphs as script paragraphs, its last paragraph mark left out.
#pragma once

#include "Common/file-formats/xml-script/OBXMLSPEmbeddedRefNode.h"
#include "text-engine/txeRecords.h"

class OBXMLOmittedSceneWriter : public OBXMLSPEmbeddedRefNodeWriter {
public:
    // The object stored in the item, at the offset of the holder, a text of the script.
    OBXMLOmittedSceneWriter(OBXML& xml, OBSPText& script, OBTxeText& holder, txeMemory item, std::int32_t offset);

    // The paragraphs take back the user data the holding paragraph keeps for them.
    void Write() override;

private:
    txeMemory mItem;
};

class OBXMLOmittedSceneReader : public OBXMLSPEmbeddedRefNodeReader {
public:
    using OBXMLSPEmbeddedRefNodeReader::OBXMLSPEmbeddedRefNodeReader;

protected:
    // The paragraphs read with their mark added back; none read gives one empty Scene Heading.
    std::unique_ptr<OBEmbeddedRef> BuildObject(OBSPText& scratch) override;
};
