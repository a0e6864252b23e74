// How a screenplay document reaches the split view of its window, and the null host of a document without a window.
#pragma once

#include "Common/split-view/OBSplitViewState.h"

#include <cstdint>

// What an outline panel shows of each scene.
struct OBOutlinePanelOptions {
    bool actionVisible = true;
    bool summaryVisible = true;
    bool titleVisible = true;
};

enum class OBPanel { kFirst = 1, kSecond = 2 };

class OBSplitViewHost {
public:
    virtual ~OBSplitViewHost() = default;

    virtual bool HasWindow() const = 0;
    // The arrangement the window shows.
    virtual OBSplitViewState GetSplitViewState() const = 0;
    // The window takes only a valid state; its first panel then takes up the text's selection.
    virtual void SetSplitViewState(const OBSplitViewState& state) = 0;
    // Shows a panel of the type in that place; a script panel takes up the text's selection.
    virtual void SetPanel(OBPanel which, std::uint16_t type, std::int32_t displayMode) = 0;
    virtual void SetActivePanel(OBPanel which) = 0;
    // Of the outline panel in that place; another kind of panel answers the defaults and ignores the setter.
    virtual OBOutlinePanelOptions GetOutlineOptions(OBPanel which) const = 0;
    virtual void SetOutlineOptions(OBPanel which, const OBOutlinePanelOptions& options) = 0;
};

// No window: one script panel in page view, outlines with the default options, and nothing to apply anything to.
class OBNullSplitViewHost final : public OBSplitViewHost {
public:
    static OBNullSplitViewHost& Instance();
    // The host itself, or the null host for none.
    static OBSplitViewHost& Or(OBSplitViewHost* host) { return host != nullptr ? *host : Instance(); }

    bool HasWindow() const override { return false; }
    OBSplitViewState GetSplitViewState() const override;
    void SetSplitViewState(const OBSplitViewState&) override {}
    void SetPanel(OBPanel, std::uint16_t, std::int32_t) override {}
    void SetActivePanel(OBPanel) override {}
    OBOutlinePanelOptions GetOutlineOptions(OBPanel) const override { return {}; }
    void SetOutlineOptions(OBPanel, const OBOutlinePanelOptions&) override {}
};
