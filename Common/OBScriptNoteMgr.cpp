/*
 * Streams the note definitions and guards the choice of the current one. Read and Write must keep
 * the same order and widths.
 */
#include "Common/OBScriptNoteMgr.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "Core/Common/Streams/OBStreamObjectVector.h"

void OBScriptNoteMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBNoteMarker> definitions(mDefinitions);
    // The index travels as an unsigned value: a -1 is written as 4294967295 and the cast below
    // turns it back into -1.
    auto current = static_cast<std::uint32_t>(mCurrentDefinition);
    stream >> definitions >> current >> mScriptNotesHidden;
    mCurrentDefinition = static_cast<std::int32_t>(current);
}

void OBScriptNoteMgr::Write(OBOStream& stream) const
{
    stream << OBStreamObjectVector<OBNoteMarker>(mDefinitions) << static_cast<std::uint32_t>(mCurrentDefinition)
           << mScriptNotesHidden;
}

void OBScriptNoteMgr::SetCurrentDefinitionIndex(std::int32_t index)
{
    // With three definitions, 0 to 2 are accepted, while -1 and 3 leave the current index alone.
    if (index >= 0 && static_cast<std::size_t>(index) < mDefinitions.size())
        mCurrentDefinition = index;
}
