/*
 * Stores a note definition and builds its list label; Read and Write handle the fields in the same
 * order and must change together.
 */
#include "Common/script-text/notes/OBNoteMarker.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBNoteMarker::Read(OBIStream& stream)
{
    OBNameObject::Read(stream);
    stream.ReadULong(mMarker);
    stream.ReadLong(mID);
    mColor.Read(stream);
}

void OBNoteMarker::Write(OBOStream& stream) const
{
    OBNameObject::Write(stream);
    stream.WriteULong(mMarker);
    stream.WriteLong(mID);
    mColor.Write(stream);
}

std::string NoteMarkerLabel(const OBNoteMarker& definition)
{
    const char marker = definition.Marker();
    // A marker of 0 would otherwise put a null character into the label.
    const std::string shown = marker == 0 ? std::string() : std::string(1, marker);
    return "[" + shown + "] - " + definition.GetName();
}
