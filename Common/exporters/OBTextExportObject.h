// Writes a text as plain UTF-8 text with CR LF line ends.
#pragma once

#include "Common/exporters/OBExportObject.h"

class OBTextExportObject : public OBExportObject {
public:
    OBTextExportObject(OBMultiPageText* source, const OBFileSpec& file) : OBExportObject(source, file) {}

    // The next 1024 characters at most; the position counts characters of the source.
    bool DoStep(std::uint32_t& position) override;
};
