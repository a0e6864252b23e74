// Drags an indent marker (the left one by its lower part together with the first-line marker), keeping the right
// indent an inch clear of the others; releasing it writes the changed indents as one undo step.
#pragma once

#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <memory>

class OBGraphics;
class OBRuler;
class OBRulerMarginMarker;

class OBMarginMarkerDragger : public OBMouseListener {
public:
    static constexpr std::int32_t kIndentsUndoKind = 17;
    // The right indent keeps this far from the left and first-line indents.
    static constexpr double kMinimumLineWidth = 1.0;

    explicit OBMarginMarkerDragger(OBRuler& ruler) : mRuler(ruler) {}
    ~OBMarginMarkerDragger() override;

    // Takes the marker for the next drag; linked, the first-line marker moves with it.
    void Hold(OBRulerMarginMarker& marker, OBRulerMarginMarker* linked);
    bool MouseDown(const OBMouseEvent& event) override;
    void MouseDragged(const OBMouseEvent& event) override { TrackMove(event); }
    void MouseUp(const OBMouseEvent&) override { TrackEnd(); }

    void DrawCopies(OBGraphics& graphics) const;

    void TrackStart();
    void TrackMove(const OBMouseEvent& event);
    void TrackEnd();

private:
    double Limited(double inches) const;
    OBParagraphDesc ChangedIndents() const;
    void Finish();

    OBRuler& mRuler;
    OBRulerMarginMarker* mSource = nullptr;
    OBRulerMarginMarker* mLinkedSource = nullptr;
    std::unique_ptr<OBRulerMarginMarker> mCopy;
    std::unique_ptr<OBRulerMarginMarker> mLinkedCopy;
    OBParagraphSpec mSnapshot;
};
