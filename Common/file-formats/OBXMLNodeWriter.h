// The base of the writers of one XML element: making one appends the element and enters it,
// destroying it leaves the element again.
#pragma once

#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

#include <string_view>

class OBXMLNodeWriter {
public:
    // The cursor must outlive the writer.
    OBXMLNodeWriter(OBXML& xml, std::string_view name) : mNode(xml, name), mXML(xml) {}
    virtual ~OBXMLNodeWriter() = default;
    OBXMLNodeWriter(const OBXMLNodeWriter&) = delete;
    OBXMLNodeWriter& operator=(const OBXMLNodeWriter&) = delete;

    // Fills the element; the cursor stays on it.
    virtual void Write() = 0;

protected:
    OBXML& GetXML() const { return mXML; }

private:
    OBXMLNewNode mNode;
    OBXML& mXML;
};
