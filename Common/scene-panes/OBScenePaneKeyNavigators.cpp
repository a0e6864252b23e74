#include "Common/scene-panes/OBScenePaneKeyNavigators.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/prefs/OBAppPrefs.h"

#include <algorithm>

namespace {

// Scenes stand in rows of the pane's column count; the current scene is the first selected. Each key of a pair
// is the other's mirror: forward is Down, Right, Page Down and End.
class OBScenePaneKeyNavigator : public OBKeyHandler {
public:
    OBScenePaneKeyNavigator(OBScenePane& pane, const OBKeyEvent& event, bool forward)
        : mPane(pane), mCommand(event.IsCommandDown()), mShift(event.IsShiftDown()), mForward(forward)
    {
    }

protected:
    bool Forward() const { return mForward; }
    OBScenePane& Pane() const { return mPane; }
    bool Command() const { return mCommand; }
    bool Shift() const { return mShift; }
    std::int32_t Current() const { return mPane.CurrentSceneIndex(); }
    std::int32_t Count() const { return mPane.GetSceneCount(); }
    std::int32_t Columns() const { return std::max(1, mPane.GetColumnCount()); }
    std::int32_t RowStart() const { return Current() / Columns() * Columns(); }
    std::int32_t RowEnd() const { return std::min(RowStart() + Columns() - 1, Count() - 1); }
    // Read at each key, so that a change in the preferences counts at once.
    static bool MimicWord() { return OBAppPrefs::GetBoolPref(); }
    void SelectOrExtend(std::int32_t scene, bool extend)
    {
        if (extend)
            mPane.ExtendSelectionTo(scene);
        else
            mPane.SelectOnlyScene(scene);
    }

private:
    OBScenePane& mPane;
    bool mCommand;
    bool mShift;
    bool mForward;
};

// Up and Down: a row at a time.
class OBScenePaneRowNavigator : public OBScenePaneKeyNavigator {
public:
    using OBScenePaneKeyNavigator::OBScenePaneKeyNavigator;

    bool Handle() override
    {
        const std::int32_t edge = Forward() ? Count() - 1 : 0;
        if (!MimicWord() && Command()) {
            Pane().SelectOnlyScene(edge);
            Pane().RevealScene(edge);
        } else if (Forward() ? Current() < Count() - Columns() : Current() >= Columns()) {
            const std::int32_t target = Current() + (Forward() ? Columns() : -Columns());
            Pane().RevealScene(target);
            SelectOrExtend(target, Shift());
        } else if (Shift()) {
            Pane().ExtendSelectionTo(edge);
        }
        return true;
    }
};

// Left and Right: a scene at a time; with Command and the older layout, to the row's end.
class OBScenePaneSceneNavigator : public OBScenePaneKeyNavigator {
public:
    using OBScenePaneKeyNavigator::OBScenePaneKeyNavigator;

    bool Handle() override
    {
        if (!MimicWord() && Command())
            Pane().SelectOnlyScene(Forward() ? RowEnd() : RowStart());
        else if (Forward() ? Current() < Count() - 1 : Current() > 0)
            SelectOrExtend(Current() + (Forward() ? 1 : -1), Shift());
        Pane().RevealScene(Current());
        return true;
    }
};

// Page Up and Page Down: a screenful; with the older layout they only scroll.
class OBScenePanePageNavigator : public OBScenePaneKeyNavigator {
public:
    using OBScenePaneKeyNavigator::OBScenePaneKeyNavigator;

    bool Handle() override
    {
        const std::int32_t height = Pane().GetSceneHeight();
        if (height < 1)
            return false;
        const std::int32_t page = std::max(1, Pane().GetVisibleFrame().mDimension.mHeight / height);
        if (MimicWord()) {
            const std::int32_t target = Forward() ? std::min(Current() + page * Columns(), Count() - 1)
                                                  : std::max(0, Current() - page * Columns());
            SelectOrExtend(target, Shift());
        }
        Pane().ScrollBy((Forward() ? page : -page) * height);
        return true;
    }
};

// Home and End: the row's ends, with Command the script's; with the older layout they only scroll.
class OBScenePaneHomeEndNavigator : public OBScenePaneKeyNavigator {
public:
    using OBScenePaneKeyNavigator::OBScenePaneKeyNavigator;

    bool Handle() override
    {
        const std::int32_t scriptTarget = Forward() ? Count() - 1 : 0;
        if (!MimicWord()) {
            Pane().ScrollSceneToTop(scriptTarget);
            return true;
        }
        if (!Command())
            Pane().SelectOnlyScene(Forward() ? RowEnd() : RowStart());
        else
            SelectOrExtend(scriptTarget, Shift());
        Pane().RevealScene(Current());
        return true;
    }
};

} // namespace

std::unique_ptr<OBKeyHandler> MakeScenePaneNavigator(OBScenePane& pane, const OBKeyEvent& event)
{
    const std::int32_t key = event.GetKey().GetKeyID();
    const bool forward =
        key == OBKey::kDownArrow || key == OBKey::kRightArrow || key == OBKey::kPageDown || key == OBKey::kEnd;
    switch (key) {
    case OBKey::kUpArrow:
    case OBKey::kDownArrow:
        return std::make_unique<OBScenePaneRowNavigator>(pane, event, forward);
    case OBKey::kLeftArrow:
    case OBKey::kRightArrow:
        return std::make_unique<OBScenePaneSceneNavigator>(pane, event, forward);
    case OBKey::kPageUp:
    case OBKey::kPageDown:
        return std::make_unique<OBScenePanePageNavigator>(pane, event, forward);
    case OBKey::kHome:
    case OBKey::kEnd:
        return std::make_unique<OBScenePaneHomeEndNavigator>(pane, event, forward);
    default:
        return std::make_unique<OBNullKeyHandler>();
    }
}
