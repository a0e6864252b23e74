// The program's binary document form as an entry of a script's save-as list.
#pragma once

#include "Core/Common/documents/OBSaveAsFormat.h"

class OBOBRFormat : public OBSaveAsFormatImp {
public:
    std::string GetExtension() const override { return "obr"; }
    std::string GetDescription() const override;
    // The document's binary save; a failure throws and leaves the file as it was.
    void Save(OBDocument* document, const OBFileSpec& file, int saveCopy) override;
};
