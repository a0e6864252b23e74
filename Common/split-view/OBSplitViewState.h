// The stored arrangement of a script window's panels: whether and how it is split, which panel is active, where the
// splitter stands, and each panel's type and display mode. The window restores only a valid state.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBSplitView;

class OBSplitViewState : public OBStreamObject {
public:
    // Every field 0: not a state a window can take or a stream can carry.
    OBSplitViewState() = default;
    OBSplitViewState(std::int16_t splitterPosition, std::uint16_t splitMode, std::uint16_t firstPanelType,
                     std::uint16_t secondPanelType, std::uint16_t activePanel, std::int32_t firstDisplayMode,
                     std::int32_t secondDisplayMode);
    // What the split view shows.
    explicit OBSplitViewState(OBSplitView& splitView);

    // Panel types.
    static constexpr std::uint16_t kScriptPanel = 1;
    static constexpr std::uint16_t kIndexCardPanel = 3;
    static constexpr std::uint16_t kOutlinePanel = 5;

    // A second panel needs a splitter position and a split mode; a single panel needs neither split nor active 2.
    bool IsValid() const;

    // Throws OBAssert for an invalid state, writing nothing.
    void Write(OBOStream& stream) const override;
    // Trusts the stream for validity; a panel stored as type 4 reads as an outline in mode 0.
    void Read(OBIStream& stream) override;

    std::int16_t GetSplitterPosition() const { return mSplitterPosition; }
    std::uint16_t GetSplitMode() const { return mSplitMode; }
    std::uint16_t GetFirstPanelType() const { return mFirstPanelType; }
    std::int32_t GetFirstDisplayMode() const { return mFirstDisplayMode; }
    std::uint16_t GetSecondPanelType() const { return mSecondPanelType; }
    std::int32_t GetSecondDisplayMode() const { return mSecondDisplayMode; }
    std::uint16_t GetActivePanel() const { return mActivePanel; }
    // Whether a window that takes the state keeps its panel, split and swap commands disabled; not stored.
    bool IsCommandsLocked() const { return mCommandsLocked; }
    void SetCommandsLocked(bool locked) { mCommandsLocked = locked; }

    // Script panels' display modes.
    static constexpr std::int32_t kSpeedView = 1;
    static constexpr std::int32_t kNormalView = 2;
    // Script panels in speed view show normal view instead.
    void LeaveSpeedView();

    bool operator==(const OBSplitViewState& other) const;

private:
    std::uint32_t mCode = 0;
    std::int32_t mVersion = 0;
    std::int16_t mSplitterPosition = 0;
    std::uint16_t mSplitMode = 0;
    std::uint16_t mFirstPanelType = 0;
    std::int32_t mFirstDisplayMode = 0;
    std::uint16_t mSecondPanelType = 0;
    std::int32_t mSecondDisplayMode = 0;
    std::uint16_t mActivePanel = 0;
    bool mCommandsLocked = false;
};
