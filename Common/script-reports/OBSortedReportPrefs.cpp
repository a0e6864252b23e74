/*
 * Keeps a sorted report's line formats and sort choice between uses, with Read and Write in
 * matching order.
 */
#include "Common/script-reports/OBSortedReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <utility>

OBSortedReportPrefs::OBSortedReportPrefs(const char* key, std::string defaultChoice)
    : mKey(key), mSortChoice(std::move(defaultChoice))
{
    // The key and the default choice are set before this, so Read can replace the default.
    ReadStored(*this, mKey);
}

OBSortedReportPrefs::~OBSortedReportPrefs()
{
    WriteStored(*this, mKey);
}

void OBSortedReportPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mElementPrefs);
    stream.ReadString(mSortChoice);
}

void OBSortedReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortChoice);
}
