/*
 * Loads the statistics report's settings when the record is made and stores them again when it is
 * destroyed, both under one key. Read and Write must keep the same order, three flags and then the
 * line formats, or stored settings would be misread.
 */
#include "Common/script-reports/OBStatisticsReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

OBStatisticsReportPrefs::OBStatisticsReportPrefs()
{
    ReadStored(*this, kStoreKey);
}

OBStatisticsReportPrefs::~OBStatisticsReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBStatisticsReportPrefs::Read(OBIStream& stream)
{
    // The only record that keeps its line formats last.
    stream.ReadBool(mIncludeCharacters);
    stream.ReadBool(mIncludeScenes);
    stream.ReadBool(mIncludeSwearWords);
    stream.ReadObject(mElementPrefs);
}

void OBStatisticsReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteBool(mIncludeCharacters);
    stream.WriteBool(mIncludeScenes);
    stream.WriteBool(mIncludeSwearWords);
    stream.WriteObject(mElementPrefs);
}
