/*
 * Runs one drag of a tab from press to release. Hold names the source, TrackStart copies it, and
 * TrackMove moves only the copy, so the source keeps the old position for TrackEnd to compare
 * with. WriteStops turns the difference into client calls, and Finish clears the state for the
 * next drag.
 */
#include "TxeText/Common/ruler/OBTabDragger.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/ruler/OBRuler.h"
#include "TxeText/Common/ruler/OBRulerClient.h"
#include "TxeText/Common/ruler/OBRulerObject.h"

namespace {

constexpr std::int32_t kRemoveStop = 0;
constexpr std::int32_t kFromRuler = 1;

} // namespace

OBTabDragger::~OBTabDragger() = default;

bool OBTabDragger::MouseDown(const OBMouseEvent&)
{
    TrackStart();
    return true;
}

void OBTabDragger::DrawCopy(OBGraphics& graphics) const
{
    if (mCopy)
        mCopy->Draw(graphics);
}

void OBTabDragger::TrackStart()
{
    if (mSource == nullptr)
        return;
    mRuler.HoldRefresh(true);
    mCopy = std::make_unique<OBRulerTab>(*mSource);
    // The copy is drawn in full colour while the source is dimmed in its old place.
    mCopy->SetDragging(false);
    mSource->SetDragging(true);
    if (mCopy->Position() != OBRulerObject::kOffRuler)
        mRuler.ShowGuideLineAt(mCopy->Position());
}

void OBTabDragger::TrackMove(const OBMouseEvent& event)
{
    OBRulerClient* client = mRuler.Client();
    if (!mCopy || client == nullptr)
        return;
    const OBGenericRect<int> band = mRuler.TabBand();
    const std::int32_t y = event.GetLocation().mY;
    // Only the height decides whether the tab is off the ruler; sideways the position is clamped
    // instead.
    if (y < band.Top() || y >= band.Bottom()) {
        if (mCopy->Position() != OBRulerObject::kOffRuler)
            mCopy->MoveTo(OBRulerObject::kOffRuler);
        client->HideGuideLine();
    } else {
        // Clamping comes last, so a snap that steps past a limit is still brought back.
        const double x = mRuler.ClampToLimits(OBRuler::SnapToSixteenth(event.GetLocation().mX / mRuler.PixelsPerInch()));
        if (x != mCopy->Position()) {
            mCopy->MoveTo(x);
            mRuler.ShowGuideLineAt(x);
        }
    }
    mRuler.Redraw();
}

void OBTabDragger::TrackEnd()
{
    if (!mCopy)
        return;
    // Runs Finish on every way out, even when a client call throws; otherwise the ruler's refresh
    // would stay held.
    struct Cleanup {
        OBTabDragger& dragger;
        ~Cleanup() { dragger.Finish(); }
    } cleanup{*this};
    if (OBRulerClient* client = mRuler.Client()) {
        client->HideGuideLine();
        // A click without movement, or a new tab dropped off the band, leaves both positions equal
        // and makes no undo step.
        if (mCopy->Position() != mSource->Position())
            WriteStops();
    }
}

void OBTabDragger::WriteStops()
{
    OBRulerClient& client = *mRuler.Client();
    const double from = mSource->Position();
    const double to = mCopy->Position();
    // From 1.0 to 2.5 is a move, from -1.0 to 2.5 a new tab, and from 1.0 to -1.0 a removal.
    const std::int32_t kind = to == OBRulerObject::kOffRuler     ? kRemoveTab
                              : from == OBRulerObject::kOffRuler ? kNewTab
                                                                 : kMoveTab;
    {
        const StUndoGroup group(client, kind);
        if (from != OBRulerObject::kOffRuler)
            client.SetTabs(OBValueTriple(OBInchesToPoints(from), kRemoveStop, kFromRuler), gSelectionRangeSpec);
        if (to != OBRulerObject::kOffRuler)
            client.SetTabs(OBValueTriple(OBInchesToPoints(to), mCopy->Kind(), kFromRuler), gSelectionRangeSpec);
    }
    // The source moves only after the undo group has closed.
    mSource->MoveTo(to);
    mRuler.InvalidateRect(mRuler.TabBand());
}

void OBTabDragger::Finish()
{
    mSource->SetDragging(false);
    mSource = nullptr;
    mCopy.reset();
    mRuler.HoldRefresh(false);
}
