// The older template format as an entry of a script's save-as list: the bytes a binary save writes, under its own
// extension. The document stays bound to its own file, title and template flag, whatever the flag.
#pragma once

#include "Common/file-formats/OBOBRFormat.h"

class OBOmbrel5_7TemplateFormat : public OBOBRFormat {
public:
    std::string GetExtension() const override { return "obt"; }
    std::string GetDescription() const override;
};
