/*
 * Keeps the user's settings in a stream: writing puts them out in one fixed order, and reading
 * takes them back in that order, group by group. A group is read only when all its bytes remain,
 * so a short file changes the leading groups and leaves the rest as they were. Values are brought
 * into range on reading, not on writing.
 */
#include "tagging/shell/PreferenceClass.h"

#include "platform/rbframework/BinaryStream.h"

#include <algorithm>

namespace {

// Six shorts make 12 bytes, two shorts and a long make 8, two shorts make 4. A field added to a
// group must raise its size here, or the check lets a short group through.
constexpr std::int32_t kWindowGroupSize = 12;
constexpr std::int32_t kAutosaveGroupSize = 8;
constexpr std::int32_t kAutoTagGroupSize = 4;

std::int32_t Flag(std::int16_t stored)
{
    return stored == 1 ? 1 : 0;
}

bool Holds(const BinaryStream& stream, std::int32_t bytes)
{
    return stream.Length() - stream.Position() >= bytes;
}

} // namespace

PreferenceClass::PreferenceClass(std::int32_t minWidth, std::int32_t minHeight)
    : MainWindowWidth(minWidth), MainWindowHeight(minHeight)
{
}

void PreferenceClass::Write(BinaryStream& stream) const
{
    // ConfirmPref goes before SearchPref, the reverse of their declaration; the group readers
    // depend on this order.
    for (std::int32_t field : {ConfirmPref, SearchPref, MainWindowWidth, MainWindowHeight, MainWindowLeft,
                               MainWindowTop, Autosave, AutosaveType})
        stream.WriteShort(static_cast<std::int16_t>(field));
    stream.WriteLong(AutosaveInterval);
    stream.WriteShort(static_cast<std::int16_t>(AutoTagChars));
    stream.WriteShort(static_cast<std::int16_t>(AutoTagInAction));
}

void PreferenceClass::Read(BinaryStream& stream)
{
    if (!Holds(stream, kWindowGroupSize))
        return;
    ReadWindowGroup(stream);
    if (!Holds(stream, kAutosaveGroupSize))
        return;
    ReadAutosaveGroup(stream);
    if (Holds(stream, kAutoTagGroupSize))
        ReadAutoTagGroup(stream);
}

void PreferenceClass::ReadWindowGroup(BinaryStream& stream)
{
    ConfirmPref = Flag(stream.ReadShort());
    SearchPref = Flag(stream.ReadShort());
    MainWindowWidth = std::max<std::int32_t>(stream.ReadShort(), kLeastWindowWidth);
    MainWindowHeight = std::max<std::int32_t>(stream.ReadShort(), kLeastWindowHeight);
    MainWindowLeft = stream.ReadShort();
    MainWindowTop = stream.ReadShort();
}

void PreferenceClass::ReadAutosaveGroup(BinaryStream& stream)
{
    Autosave = Flag(stream.ReadShort());
    AutosaveType = Flag(stream.ReadShort());
    // In milliseconds: a stored 10000 becomes 60000, and so does 0.
    AutosaveInterval = std::clamp(stream.ReadLong(), kLeastAutosaveInterval, kMostAutosaveInterval);
}

void PreferenceClass::ReadAutoTagGroup(BinaryStream& stream)
{
    AutoTagChars = Flag(stream.ReadShort());
    AutoTagInAction = Flag(stream.ReadShort());
}
