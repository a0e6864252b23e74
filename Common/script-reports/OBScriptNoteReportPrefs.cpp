/*
 * Streams the line formats and then the excluded note markers, in the same order both ways, and
 * looks up definition IDs among those markers.
 */
#include "Common/script-reports/OBScriptNoteReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>

OBScriptNoteReportPrefs::OBScriptNoteReportPrefs()
{
    // Called here and not in the base constructor, where mExcludedNotes would not exist yet and
    // this class's Read could not be reached.
    ReadStored(*this, kStoreKey);
}

OBScriptNoteReportPrefs::~OBScriptNoteReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBScriptNoteReportPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mElementPrefs);
    OBStreamObjectVector<OBNoteMarker> excluded(mExcludedNotes);
    stream.ReadObject(excluded);
}

void OBScriptNoteReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
    stream.WriteObject(OBStreamObjectVector<OBNoteMarker>(mExcludedNotes));
}

bool OBScriptNoteReportPrefs::IsExcluded(std::int32_t definitionID) const
{
    return std::any_of(mExcludedNotes.begin(), mExcludedNotes.end(),
                       [definitionID](const OBNoteMarker& marker) { return marker.GetID() == definitionID; });
}
