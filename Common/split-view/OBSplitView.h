// The platform-neutral face of a script window's split view: one or two panels (script, index cards, outline), each
// with its display mode, side by side or one above the other, the splitter between them, and the factory of the
// View menu's panel, split and swap commands. The platform view holds the real panels.
#pragma once

#include "Common/split-view/OBSplitViewCommandFactory.h"
#include "Common/split-view/OBSplitViewHost.h"
#include "Core/Common/base/OBSubject.h"

#include <cstdint>
#include <string>

class OBScript;
class OBView;

// Posted by the split view's commands, with the split view's OBSubject part as sender.
inline const std::string kSplitViewChanged = "Split View Changed";

class OBSplitView : public OBSubject {
public:
    // Split modes.
    static constexpr std::int16_t kNotSplit = 0;
    static constexpr std::int16_t kStacked = 1;
    static constexpr std::int16_t kSideBySide = 2;
    // The splitter band's thickness.
    static constexpr std::int16_t kSplitterThickness = 7;

    OBSplitView();
    ~OBSplitView() override;
    OBSplitView(const OBSplitView&) = delete;
    OBSplitView& operator=(const OBSplitView&) = delete;

    virtual OBView* GetFirstPanel() = 0;
    // Null when not split.
    virtual OBView* GetSecondPanel() = 0;
    // The panel with the focus, or the one that had it last while the window is in the background; null when no
    // panel of a split view has had it.
    virtual OBView* GetActivePanel() = 0;
    // Gives the panel the focus and redraws.
    virtual void SetActivePanel(OBView* panel) = 0;
    // kSecond when a second panel exists and has the focus.
    virtual OBPanel GetActivePanelIndex() = 0;
    // Shows a panel of the type in that place; a panel already of that type only takes the mode, and answers false.
    virtual bool SetPanel(OBPanel which, int panelType, int displayMode) = 0;
    virtual std::int16_t GetSplitMode() = 0;
    // Splitting gives the new second panel the first panel's type; unsplitting keeps the active panel.
    virtual void SetSplitMode(std::int16_t mode) = 0;
    virtual void SwapPanels() = 0;
    virtual std::int16_t GetSplitterPosition() = 0;
    std::int16_t GetFirstPanelExtent() { return static_cast<std::int16_t>(GetSplitterPosition() - kSplitterThickness); }
    // Throws std::logic_error here: only a platform view has a splitter to place.
    virtual void SetSplitterPosition(std::int16_t position, bool layout);

    bool IsSplit() { return GetSplitMode() != kNotSplit; }
    // The second panel when the first is active, else the first.
    OBView* GetInactivePanel();
    // While locked, every panel, split and swap command is disabled.
    void SetCommandsLocked(bool locked) { mCommandFactory.SetLocked(locked); }
    OBSplitViewCommandFactory& GetCommandFactory() { return mCommandFactory; }

    // The script the panels show; its locked pages keep the script panels out of speed view. Null when none.
    const OBScript* GetScript() const { return mScript; }
    void SetScript(const OBScript* script) { mScript = script; }

private:
    OBSplitViewCommandFactory mCommandFactory;
    const OBScript* mScript = nullptr;
};
