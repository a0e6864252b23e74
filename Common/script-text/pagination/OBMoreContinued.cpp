/*
 * Streams the continued-mark settings and gives index-checked access to them. Switches are held as
 * integers but stored as booleans, so a switch set to 2 comes back as 1. Read and
 * AssignWithFontMapping both end in MapFont, so a later Write stores the mapped font name, not the
 * one that came in.
 */
#include "Common/script-text/pagination/OBMoreContinued.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

namespace {
constexpr const char* kSource = "Common/OBMoreContinued";

std::size_t CheckedIndex(std::int32_t index)
{
    // Checked before the cast, because -1 would turn into a huge unsigned index past the four
    // entries.
    OB_ASSERT(index >= 0 && index < 4, kSource);
    return static_cast<std::size_t>(index);
}

void ReadSwitch(OBIStream& stream, std::int32_t& value)
{
    bool on = value != 0;
    stream.ReadBool(on);
    value = on ? 1 : 0;
}
} // namespace

OBMoreContinued::OBMoreContinued()
    : mFont(OBFontSpec::DefaultFontName(), 12, 0, OBColor::Black(), OBColor::White(), 0, 0)
{
}

void OBMoreContinued::Read(OBIStream& stream)
{
    stream.ReadObject(mFont);
    for (std::int32_t& value : mSwitches)
        ReadSwitch(stream, value);
    for (std::string& mark : mMarks)
        stream.ReadString(mark);
    // Numbering comes before automatic, the reverse of the members' order; Write must keep the
    // same sequence.
    ReadSwitch(stream, mContinuedNumber);
    ReadSwitch(stream, mAutomatic);
    MapFont();
}

void OBMoreContinued::Write(OBOStream& stream) const
{
    stream.WriteObject(mFont);
    for (std::int32_t value : mSwitches)
        stream.WriteBool(value != 0);
    for (const std::string& mark : mMarks)
        stream.WriteString(mark);
    stream.WriteBool(mContinuedNumber != 0);
    stream.WriteBool(mAutomatic != 0);
}

std::int32_t OBMoreContinued::GetSwitch(std::int32_t index) const
{
    return mSwitches[CheckedIndex(index)];
}

void OBMoreContinued::SetSwitch(std::int32_t index, std::int32_t value)
{
    mSwitches[CheckedIndex(index)] = value;
}

std::string OBMoreContinued::MarkText(std::int32_t index) const
{
    return mMarks[CheckedIndex(index)];
}

void OBMoreContinued::SetMarkText(std::int32_t index, const std::string& text)
{
    mMarks[CheckedIndex(index)] = text;
}

void OBMoreContinued::AssignWithFontMapping(const OBMoreContinued& source)
{
    *this = source;
    // Only this copy's font is renamed; the source keeps its own.
    MapFont();
}

void OBMoreContinued::MapFont()
{
    // Without a mapping manager the name stays as it is.
    if (const OBFontMappingMgr* mapping = OBFontMappingMgr::Instance())
        mFont.SetName(mapping->MapFont(mFont.GetName()));
}
