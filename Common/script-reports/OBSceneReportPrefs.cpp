#include "Common/script-reports/OBSceneReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

OBSceneReportPrefs::OBSceneReportPrefs()
{
    ReadStored(*this, kStoreKey);
}

OBSceneReportPrefs::~OBSceneReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBSceneReportPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortChoice);
}

void OBSceneReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortChoice);
}
