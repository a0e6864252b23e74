// The older template format as an entry of a script's save-as list: the binary document form under its own
// extension.
#pragma once

#include "Core/Common/OBSaveAsFormat.h"

class OBOmbrel5_7TemplateFormat : public OBSaveAsFormatImp {
public:
    std::string GetExtension() const override { return "obt"; }
    std::string GetDescription() const override;
    // The bytes a binary save writes. The document stays bound to its own file, title and template flag, whatever
    // the flag; a failure throws and leaves the file as it was.
    void Save(OBDocument* document, const OBFileSpec& file, int saveCopy) override;
};
