/*
 * Loads the script report's settings on construction and stores them on destruction; Read and
 * Write handle the same three values in the same order, which must stay matched.
 */
#include "Common/script-reports/OBScriptReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

OBScriptReportPrefs::OBScriptReportPrefs()
{
    // Member defaults are already set here, so they stand unless Read replaces them.
    ReadStored(*this, kStoreKey);
}

OBScriptReportPrefs::~OBScriptReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBScriptReportPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mElementPrefs);
    stream.ReadLong(mOutputKind);
    OBStreamObjectVector<OBElement> excluded(mExcludedElements.GetElements());
    stream.ReadObject(excluded);
}

void OBScriptReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
    stream.WriteLong(mOutputKind);
    stream.WriteObject(OBStreamObjectVector<OBElement>(mExcludedElements.GetElements()));
}
