/*
 * Keeps the narrator and the names of skipped elements, and stores the names as the excluded
 * members of a set. Write puts the set before the narrator and Read takes them in that order, so
 * the two must change together.
 */
#include "Common/script-text/characters/OBVoicePrefs.h"

#include "Core/Common/values/OBSet.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

OBVoicePrefs::OBVoicePrefs() : OBStreamObject(-1), mNarrator(kNarratorName)
{
    // Gives the narrator an actor until a stored one is read.
    mNarrator.SetActorName(kDefaultNarratorActor);
}

void OBVoicePrefs::Read(OBIStream& stream)
{
    OBSet set;
    stream.ReadObject(set);
    stream.ReadObject(mNarrator);
    // Only the switched-off members are the stored names; others were never written by this record.
    for (const OBSetMember& member : set.GetMembers())
        if (!member.IsOn())
            mSkippedElements.insert(member.GetName());
}

void OBVoicePrefs::Write(OBOStream& stream) const
{
    OBSet set;
    for (const std::string& name : mSkippedElements)
        set.Exclude(name);
    stream.WriteObject(set);
    stream.WriteObject(mNarrator);
}
