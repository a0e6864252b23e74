#include "Common/script-reports/OBLocationReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

OBLocationReportPrefs::OBLocationReportPrefs() : mSortChoice(OBGetResString({"Ombrel", 88}))
{
    ReadStored(*this, kStoreKey);
}

OBLocationReportPrefs::~OBLocationReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBLocationReportPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortChoice);
}

void OBLocationReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortChoice);
}
