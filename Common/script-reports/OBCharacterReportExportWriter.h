// The character export's writer: each character's document gets the full character report, made in one call.
#pragma once

#include "Common/exporters/video-xml/OBCharacterReportWriter.h"

class OBCharacterReportExportWriter : public OBCharacterReportWriter {
public:
    void Write(const std::string& documentName, OBSPText& script, OBMultiPageText& target,
               const std::string& character) override;
};
