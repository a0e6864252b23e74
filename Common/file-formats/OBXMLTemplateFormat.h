// The XML document format saved as a template: a file that opens as a new, untitled copy of itself.
#pragma once

#include "Common/file-formats/OBXMLFormat.h"

class OBXMLTemplateFormat : public OBXMLFormat {
public:
    // The document is marked a template for this save only, so a later save in the XML format is not one.
    explicit OBXMLTemplateFormat(PartsOf partsOf);

    std::string GetExtension() const override { return "obxt"; }
    std::string GetDescription() const override;
};
