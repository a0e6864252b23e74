// The layout-text export; with page layout it also writes page headers and scene numbers.
#pragma once

#include "Common/exporters/OBLayoutTextExportObjectBase.h"

class OBLayoutTextExportObject : public OBLayoutTextExportObjectBase {
public:
    OBLayoutTextExportObject(OBMultiPageText* source, const OBFileSpec& file, PageHeaders layout)
        : OBLayoutTextExportObjectBase(source, file, layout, static_cast<SceneNumbers>(layout))
    {
    }
};
