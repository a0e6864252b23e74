/*
 * Loads the line formats under one key when the record is made and stores them under the same key
 * when it is destroyed; the character's name passes through neither.
 */
#include "Common/script-reports/OBCharacterReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

OBCharacterReportPrefs::OBCharacterReportPrefs()
{
    ReadStored(*this, kStoreKey);
}

OBCharacterReportPrefs::~OBCharacterReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBCharacterReportPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mElementPrefs);
}

void OBCharacterReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
}
