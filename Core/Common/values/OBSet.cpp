/*
 * Keeps named switches in a vector and streams them. Adding, setting and querying go through
 * Member(), which upper-cases the name and appends it if it is missing, so even a query can grow
 * the set.
 */
#include "Core/Common/values/OBSet.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>

void OBSetMember::Read(OBIStream& stream)
{
    // Taken as stored, without upper-casing, so the stream must hold upper-case names for Member()
    // to find them.
    stream.ReadString(mName);
    stream.ReadBool(mOn);
}

void OBSetMember::Write(OBOStream& stream) const
{
    stream.WriteString(mName);
    stream.WriteBool(mOn);
}

// The reference lasts only until the next name is added, which may reallocate the vector.
OBSetMember& OBSet::Member(std::string_view name)
{
    std::string upper(name);
    OBStringUtil::MakeUpper(upper.begin(), upper.end());
    const auto found = std::find_if(mMembers.begin(), mMembers.end(),
                                    [&](const OBSetMember& member) { return member.GetName() == upper; });
    if (found != mMembers.end())
        return *found;
    return mMembers.emplace_back(std::move(upper));
}

void OBSet::Add(std::string_view name)
{
    Member(name);
}

void OBSet::SetOn(std::string_view name, bool on)
{
    Member(name).SetOn(on);
}

bool OBSet::IsOn(std::string_view name)
{
    return Member(name).IsOn();
}

void OBSet::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBSetMember> members(mMembers);
    stream.ReadObject(members);
}

void OBSet::Write(OBOStream& stream) const
{
    const OBStreamObjectVector<OBSetMember> members(mMembers);
    stream.WriteObject(members);
}
