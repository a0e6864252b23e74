/*
 * Turns a script into a stream of binary packets, one paragraph a step. A packet is a length, then
 * its fields, then a marker that the length does not count. The category packet comes first; scene
 * headings and character cues follow in text order, tied together by the running scene counter. A
 * scene's length is known only at the next heading or at the end of the text, so its packet comes
 * after the scene's cues.
 */
#include "Common/exporters/OBMovieMagicExportObject.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>

namespace {

constexpr std::int16_t kNextPacket = 35;
constexpr std::int16_t kLastPacket = 32767;
constexpr std::int16_t kSceneKind = 1;
constexpr std::int16_t kCharacterKind = 2;
constexpr std::int16_t kLengthKind = 3;
constexpr std::size_t kHeadingBytes = 48;
constexpr std::size_t kLongestCue = 4000;
// The page label and scene number come on top of this.
constexpr std::int32_t kScenePacketLength = 55;

const char* const kCategories[] = {
    "Cast Members", "Extras",   "Stunts",       "Vehicles", "Props",          "Special Effects",   "Costumes",
    "Makeup",       "Livestock", "Animal Handler", "Music",  "Sound",          "Set Dressing",      "Greenery",
    "Special Equipment", "Security", "Additional Labor", "Optical FX", "Mechanical FX", "Miscellaneous", "Notes"};

// A text ending in a digit is kept apart from what the program appends.
std::string Spaced(std::string text)
{
    // "12" becomes "12 ", while "12A" and an empty text stay as they are.
    if (!text.empty() && text.back() >= '0' && text.back() <= '9')
        text += ' ';
    return text;
}

} // namespace

// A bottom of 792 gives eighths of 99 units; the floor of 1 keeps WriteSceneLength from dividing
// by zero.
OBMovieMagicExportObject::OBMovieMagicExportObject(OBMultiPageText* source, const OBFileSpec& file,
                                                   const OBGenericRect<int>& paper)
    : OBExportObject(source, file), mEighth(std::max(paper.Bottom() / 8, 1))
{
}

bool OBMovieMagicExportObject::DoStep(std::uint32_t& position)
{
    const auto offset = static_cast<std::int32_t>(position);
    if (offset == 0)
        WriteCategories();
    OBGenericRange<int> paragraph{offset, offset};
    if (Source() != nullptr)
        paragraph = Source()->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
    const std::int32_t type = ElementTypeAt(offset);
    if (type == OBElement::kSceneHeading)
        WriteSceneHeading(offset, SourceText(paragraph.mStart, paragraph.mEnd));
    else if (type == OBElement::kCharacter)
        WriteCharacter(SourceText(paragraph.mStart, paragraph.mEnd));
    const std::int32_t next =
        Source() != nullptr
            ? Source()->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset))).mEnd
            : offset;
    position = static_cast<std::uint32_t>(std::max(next, offset + 1));
    // A paragraph range that does not move past the offset ends the export instead of repeating
    // the same paragraph.
    if (next < SourceLength() && next > offset)
        return true;
    // No heading follows the last scene to close it, so its length is measured to the end of the
    // text.
    if (!mFirstScene)
        WriteSceneLength(LineTop(SourceLength()), kLastPacket);
    // A zero stands where the next packet's length would be and ends the stream.
    WriteLong(0);
    return false;
}

void OBMovieMagicExportObject::WriteCategories()
{
    Write("SSI*");
    WriteShort(kNextPacket);
    std::string names;
    for (const char* name : kCategories)
        names += std::string(name) + '\0';
    // The 4 counts the two shorts written before the names; each name carries its own NUL, already
    // in the size.
    WriteLong(static_cast<std::int32_t>(names.size()) + 4);
    WriteShort(0);
    WriteShort(0);
    Write(names);
    WriteShort(kNextPacket);
}

void OBMovieMagicExportObject::WriteSceneHeading(std::int32_t offset, const std::string& heading)
{
    const std::int32_t top = LineTop(offset);
    // The earlier scene is closed before mPreviousTop and mLastScene change, because
    // WriteSceneLength reads both.
    if (mFirstScene)
        mFirstScene = false;
    else
        WriteSceneLength(top, kNextPacket);
    mPreviousTop = top;
    ++mSceneCounter;
    const std::string label = Spaced(Source()->PageLabelAt(offset, true));
    const std::string number =
        Spaced(ScriptText()->Data().Data().mSceneNumberMgr.GetSceneNumberTextAt(OBTextPosition(offset)));
    std::string fixedHeading = heading.substr(0, kHeadingBytes);
    fixedHeading.resize(kHeadingBytes, ' ');
    // The fixed 55 bytes are the kind and counter at 2 each, two tabs, the 48 heading bytes and
    // the closing NUL.
    WriteLong(static_cast<std::int32_t>(label.size() + number.size()) + kScenePacketLength);
    WriteShort(kSceneKind);
    WriteShort(mSceneCounter);
    Write(label + '\t' + number + '\t' + fixedHeading + '\0');
    WriteShort(kNextPacket);
    mLastScene = mSceneCounter;
}

void OBMovieMagicExportObject::WriteCharacter(const std::string& cue)
{
    const std::string kept = cue.substr(0, kLongestCue);
    // The 6 is three shorts. The cue has no terminator, so this length alone marks its end; a cue
    // before any heading carries scene 0.
    WriteLong(static_cast<std::int32_t>(kept.size()) + 6);
    WriteShort(kCharacterKind);
    WriteShort(mSceneCounter);
    WriteShort(0);
    Write(kept);
    WriteShort(kNextPacket);
}

void OBMovieMagicExportObject::WriteSceneLength(std::int32_t top, std::int16_t marker)
{
    // Half an eighth is added to round to the nearest: with eighths of 99, a height of 1000 gives
    // 1049 / 99 = 10, written as 1 page and 2 eighths.
    const std::int32_t eighths = (top - mPreviousTop + mEighth / 2) / mEighth;
    WriteLong(8);
    WriteShort(kLengthKind);
    WriteShort(mLastScene);
    WriteShort(static_cast<std::int16_t>(eighths / 8));
    WriteShort(static_cast<std::int16_t>(eighths % 8));
    WriteShort(marker);
}

std::int32_t OBMovieMagicExportObject::LineTop(std::int32_t offset) const
{
    return Source()->LineRectAt(false, false, offset).Top();
}
