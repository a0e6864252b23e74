// Stores a text's header and footer, their texts and options, in HeaderAndFooter; header fields are DynamicLabel
// elements among a paragraph's Text elements, in whatever text they stand.
#pragma once

#include "Common/file-formats/OBXMLNodeWriter.h"

#include <cstdint>
#include <memory>
#include <string>

class OBHeaderMgr;
class OBTxeText;
class OBXML;

namespace OBXMLHeaderFooterNode {

// The cursor stands on the element that may hold HeaderAndFooter and stays there. Both texts are emptied first,
// also without the element; a setting whose value is neither "Yes" nor "No" is left.
void ReadHeaderAndFooter(OBHeaderMgr& headers, OBXML& xml);
void WriteHeaderAndFooter(OBHeaderMgr& headers, OBXML& xml);

// The kind of a field of that name; 0 for a name no field has.
std::int32_t FieldKindOfName(const std::string& name);
// The writer of the header field at the offset; null when no header field stands there.
std::unique_ptr<OBXMLNodeWriter> MakeFieldWriter(OBXML& xml, OBTxeText& text, std::int32_t offset);

} // namespace OBXMLHeaderFooterNode

// One DynamicLabel of the Type given.
class OBXMLEmbeddedHeaderObjectNodeWriter : public OBXMLNodeWriter {
public:
    OBXMLEmbeddedHeaderObjectNodeWriter(OBXML& xml, std::string type)
        : OBXMLNodeWriter(xml, "DynamicLabel"), mType(std::move(type))
    {
    }

    void Write() override { GetXML().SetAttribute("Type", mType); }

private:
    std::string mType;
};
