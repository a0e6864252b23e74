// Drags a tab along the ruler: a copy follows the mouse, snapped to sixteenths; releasing it moves, adds or (off the
// tab band) removes the stop as one undo step.
#pragma once

#include "Core/Common/base/OBMouseEvent.h"

#include <memory>

class OBGraphics;
class OBRuler;
class OBRulerTab;

class OBTabDragger : public OBMouseListener {
public:
    // Undo kinds.
    static constexpr std::int32_t kNewTab = 23;
    static constexpr std::int32_t kRemoveTab = 24;
    static constexpr std::int32_t kMoveTab = 25;

    explicit OBTabDragger(OBRuler& ruler) : mRuler(ruler) {}
    ~OBTabDragger() override;

    // Takes the tab for the next drag.
    void Hold(OBRulerTab& tab) { mSource = &tab; }
    bool MouseDown(const OBMouseEvent& event) override;
    void MouseDragged(const OBMouseEvent& event) override { TrackMove(event); }
    void MouseUp(const OBMouseEvent&) override { TrackEnd(); }

    void DrawCopy(OBGraphics& graphics) const;

    void TrackStart();
    void TrackMove(const OBMouseEvent& event);
    void TrackEnd();

private:
    void WriteStops();
    void Finish();

    OBRuler& mRuler;
    OBRulerTab* mSource = nullptr;
    std::unique_ptr<OBRulerTab> mCopy;
};
