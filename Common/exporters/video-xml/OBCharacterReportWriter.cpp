/*
 * Keeps one writer for the whole program, starting with the null writer, so Get needs no check.
 * Installing another destroys the former one and ends references to it.
 */
#include "Common/exporters/video-xml/OBCharacterReportWriter.h"

namespace {

std::unique_ptr<OBCharacterReportWriter>& Installed()
{
    static std::unique_ptr<OBCharacterReportWriter> installed = std::make_unique<OBNullCharacterReportWriter>();
    return installed;
}

} // namespace

OBCharacterReportWriter& OBCharacterReportWriter::Get()
{
    return *Installed();
}

void OBCharacterReportWriter::Install(std::unique_ptr<OBCharacterReportWriter> writer)
{
    Installed() = writer != nullptr ? std::move(writer) : std::make_unique<OBNullCharacterReportWriter>();
}
