/*
 * Takes a snapshot of a split view's arrangement and moves it to and from a stream. Write refuses
 * an invalid state, while Read fills the fields as they come and converts the old outline type, so
 * a caller must ask IsValid before using what was read. Split mode and active panel share one
 * 16-bit value in the stream.
 */
#include "Common/split-view/OBSplitViewState.h"

#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBView.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <utility>

namespace {

constexpr std::uint32_t kCode = 0x53706C74; // "Splt"
constexpr std::int32_t kVersion = 1;
// An outline panel of an older kind.
constexpr std::uint16_t kOldOutlinePanel = 4;

// Goes through a signed 16-bit variable, and the cast back keeps the bits: a stored -1 becomes
// 65535.
std::uint16_t ReadUnsignedShort(OBIStream& stream)
{
    std::int16_t value = 0;
    stream >> value;
    return static_cast<std::uint16_t>(value);
}

void UpgradeOldOutline(std::uint16_t& type, std::int32_t& displayMode)
{
    // Other types keep their display mode; an old outline loses its own, since the new type starts
    // in mode 0.
    if (type != kOldOutlinePanel)
        return;
    type = OBSplitViewState::kOutlinePanel;
    displayMode = 0;
}

} // namespace

OBSplitViewState::OBSplitViewState(std::int16_t splitterPosition, std::uint16_t splitMode,
                                   std::uint16_t firstPanelType, std::uint16_t secondPanelType,
                                   std::uint16_t activePanel, std::int32_t firstDisplayMode,
                                   std::int32_t secondDisplayMode)
    : mCode(kCode), mVersion(kVersion), mSplitterPosition(splitterPosition), mSplitMode(splitMode),
      mFirstPanelType(firstPanelType), mFirstDisplayMode(firstDisplayMode), mSecondPanelType(secondPanelType),
      mSecondDisplayMode(secondDisplayMode), mActivePanel(activePanel)
{
}

OBSplitViewState::OBSplitViewState(OBSplitView& splitView)
    : OBSplitViewState(splitView.GetSplitterPosition(), static_cast<std::uint16_t>(splitView.GetSplitMode()), 0, 0,
                       static_cast<std::uint16_t>(splitView.GetActivePanelIndex()), 0, 0)
{
    // Without a first panel its type stays 0, which IsValid rejects.
    if (OBView* first = splitView.GetFirstPanel()) {
        mFirstPanelType = static_cast<std::uint16_t>(first->GetPanelType());
        mFirstDisplayMode = GetPanelDisplayMode(*first);
    }
    OBView* second = splitView.GetSecondPanel();
    // A second panel can exist while the view is not split; recording it then would pair a panel
    // type with split mode 0 and make the state invalid.
    if (splitView.IsSplit() && second) {
        mSecondPanelType = static_cast<std::uint16_t>(second->GetPanelType());
        mSecondDisplayMode = GetPanelDisplayMode(*second);
    }
}

void OBSplitViewState::LeaveSpeedView()
{
    // The type is copied but the mode is a pointer, so the assignment below reaches the field
    // itself.
    for (auto [type, mode] : {std::pair{mFirstPanelType, &mFirstDisplayMode}, std::pair{mSecondPanelType, &mSecondDisplayMode}}) {
        if (type == kScriptPanel && *mode == kSpeedView)
            *mode = kNormalView;
    }
}

bool OBSplitViewState::IsValid() const
{
    // Only the range of a panel type is checked, so 2 and 4 pass although they have no public
    // constant. A first panel is required; a second may be 0 for none.
    if (mSplitterPosition < 0 || mSplitMode > 2 || mFirstPanelType < 1 || mFirstPanelType > 5 ||
        mSecondPanelType > 5 || mActivePanel > 2)
        return false;
    // For example, a second panel of type 3 with split mode 1 is valid at splitter position 200
    // but not at 0.
    if (mSecondPanelType != 0)
        return mSplitterPosition != 0 && mSplitMode != 0;
    // A single panel may keep a splitter position, but panel 2 cannot be active when there is
    // none.
    return mSplitMode == 0 && mActivePanel != 2;
}

void OBSplitViewState::Write(OBOStream& stream) const
{
    if (!IsValid())
        throw OBAssert(120, "Common/OBSplitView");
    stream.WriteULong(mCode);
    stream.WriteLong(mVersion);
    stream.WriteShort(mSplitterPosition);
    // The active panel takes bits 4 to 7 and the split mode bits 0 to 3: panel 2 in split mode 1
    // gives 0x21. IsValid limits both to 2, so neither runs into the other.
    stream.WriteShort(static_cast<std::int16_t>((mActivePanel << 4) | mSplitMode));
    stream.WriteShort(static_cast<std::int16_t>(mFirstPanelType));
    stream.WriteShort(static_cast<std::int16_t>(mSecondPanelType));
    stream.WriteLong(mFirstDisplayMode);
    stream.WriteLong(mSecondDisplayMode);
}

void OBSplitViewState::Read(OBIStream& stream)
{
    // The code and version read here replace the current ones, and a later Write stores them
    // again.
    stream >> mCode >> mVersion >> mSplitterPosition;
    const std::uint16_t modes = ReadUnsignedShort(stream);
    mSplitMode = modes & 0x0F;
    mActivePanel = (modes >> 4) & 0x0F;
    mFirstPanelType = ReadUnsignedShort(stream);
    mSecondPanelType = ReadUnsignedShort(stream);
    stream >> mFirstDisplayMode >> mSecondDisplayMode;
    // Both display modes must have been read by now, or the stream would overwrite the 0 set for
    // an old outline.
    UpgradeOldOutline(mFirstPanelType, mFirstDisplayMode);
    UpgradeOldOutline(mSecondPanelType, mSecondDisplayMode);
}

bool OBSplitViewState::operator==(const OBSplitViewState& other) const
{
    // The code, the version and the commands lock are left out, so states that differ only in
    // these are equal.
    return mSplitterPosition == other.mSplitterPosition && mSplitMode == other.mSplitMode &&
           mFirstPanelType == other.mFirstPanelType && mFirstDisplayMode == other.mFirstDisplayMode &&
           mSecondPanelType == other.mSecondPanelType && mSecondDisplayMode == other.mSecondDisplayMode &&
           mActivePanel == other.mActivePanel;
}
