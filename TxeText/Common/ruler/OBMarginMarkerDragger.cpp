/*
 * Tracks the drag of an indent marker on copies, while the real markers stay put until the client
 * has taken the new indents. Hold names the markers, TrackStart copies them and stops the ruler's
 * refreshes, TrackMove shifts the copies within limits, and TrackEnd writes the result. Finish
 * then forgets the markers, so Hold must come before each drag.
 */
#include "TxeText/Common/ruler/OBMarginMarkerDragger.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/values/OBUnits.h"
#include "TxeText/Common/ruler/OBRuler.h"
#include "TxeText/Common/ruler/OBRulerClient.h"
#include "TxeText/Common/ruler/OBRulerObject.h"

#include <algorithm>

namespace {

constexpr double kPointsPerInch = 72.0;

std::int32_t WholePoints(double inches)
{
    return static_cast<std::int32_t>(inches * kPointsPerInch);
}

} // namespace

// Defined here because deleting the copies needs the complete marker type, which the header only
// declares.
OBMarginMarkerDragger::~OBMarginMarkerDragger() = default;

void OBMarginMarkerDragger::Hold(OBRulerMarginMarker& marker, OBRulerMarginMarker* linked)
{
    mSource = &marker;
    mLinkedSource = linked;
}

bool OBMarginMarkerDragger::MouseDown(const OBMouseEvent&)
{
    TrackStart();
    return true;
}

void OBMarginMarkerDragger::DrawCopies(OBGraphics& graphics) const
{
    for (const auto* copy : {mCopy.get(), mLinkedCopy.get()})
        if (copy != nullptr)
            copy->Draw(graphics);
}

void OBMarginMarkerDragger::TrackStart()
{
    OBRulerClient* client = mRuler.Client();
    if (mSource == nullptr || client == nullptr)
        return;
    // Held before the copies are made, so that no refresh moves the source markers during the
    // drag.
    mRuler.HoldRefresh(true);
    mCopy = std::make_unique<OBRulerMarginMarker>(*mSource);
    mSource->SetDragging(true);
    if (mLinkedSource != nullptr) {
        mLinkedCopy = std::make_unique<OBRulerMarginMarker>(*mLinkedSource);
        mLinkedSource->SetDragging(true);
    }
    mRuler.ShowGuideLineAt(mCopy->Position());
    // The limits come from the indents at the start of the drag and stay the same throughout it.
    mSnapshot = client->ParagraphFormat(gSelectionRangeSpec);
}

void OBMarginMarkerDragger::TrackMove(const OBMouseEvent& event)
{
    if (!mCopy)
        return;
    const double x = Limited(OBRuler::SnapToSixteenth(event.GetLocation().mX / mRuler.PixelsPerInch()));
    if (x != mCopy->Position()) {
        const double distance = x - mCopy->Position();
        mCopy->MoveTo(x);
        // The linked copy moves by the same distance, which keeps the first-line indent: from 1
        // and 1.5 inches to 1.25 and 1.75.
        if (mLinkedCopy)
            mLinkedCopy->MoveTo(mLinkedCopy->Position() + distance);
        mRuler.ShowGuideLineAt(x);
    }
    mRuler.Redraw();
}

double OBMarginMarkerDragger::Limited(double inches) const
{
    const double left = mSnapshot.GetLeftIndent() / kPointsPerInch;
    const double right = mSnapshot.GetRightIndent() / kPointsPerInch;
    const double first = mSnapshot.GetFirstIndent() / kPointsPerInch;
    switch (mCopy->Kind()) {
    case OBRulerMarginMarker::kLeft:
        inches = std::min(inches, right - kMinimumLineWidth);
        // The first line starts further right than the left indent here, so it sets the limit:
        // with the right indent at 6.5 inches and a first indent of 0.5, the left marker stops at
        // 5.0 instead of 5.5.
        if (mLinkedCopy && first > 0)
            inches = std::min(inches, right - kMinimumLineWidth - first);
        break;
    case OBRulerMarginMarker::kFirstLine: inches = std::min(inches, right - kMinimumLineWidth); break;
    default: inches = std::max({inches, left + kMinimumLineWidth, left + first + kMinimumLineWidth}); break;
    }
    return mRuler.ClampToLimits(inches);
}

void OBMarginMarkerDragger::TrackEnd()
{
    if (!mCopy)
        return;
    // Its destructor ends the drag on each return below and also when writing the indents throws.
    struct Cleanup {
        OBMarginMarkerDragger& dragger;
        ~Cleanup() { dragger.Finish(); }
    } cleanup{*this};
    OBRulerClient* client = mRuler.Client();
    if (client == nullptr)
        return;
    client->HideGuideLine();
    // An unmoved copy still has exactly the source's position, so a mere click leaves no undo
    // step.
    if (mCopy->Position() == mSource->Position())
        return;
    // Worked out before the write, because it reads the client's current indents.
    const OBParagraphDesc indents = ChangedIndents();
    {
        const StUndoGroup group(*client, kIndentsUndoKind);
        client->SetParagraphFormat(indents, gSelectionRangeSpec);
    }
    // Only once the text took the indents, so that a failed write leaves the markers where they were.
    mSource->MoveTo(mCopy->Position());
    if (mLinkedSource != nullptr)
        mLinkedSource->MoveTo(mLinkedCopy->Position());
}

OBParagraphDesc OBMarginMarkerDragger::ChangedIndents() const
{
    OBRulerClient& client = *mRuler.Client();
    const double to = mCopy->Position();
    OBParagraphDesc desc;
    switch (mCopy->Kind()) {
    case OBRulerMarginMarker::kLeft:
        desc.SetLeftIndent(OBInchesToPoints(to));
        if (mLinkedCopy)
            desc.SetFirstIndent(OBInchesToPoints(mLinkedCopy->Position() - to));
        else
            desc.SetFirstIndent(client.ParagraphFormat(gSelectionRangeSpec).GetFirstIndent()
                                - (WholePoints(to) - WholePoints(mSource->Position())));
        break;
    case OBRulerMarginMarker::kRight: desc.SetRightIndent(OBInchesToPoints(to)); break;
    default:
        // The first indent is relative to the left one: a marker at 108 points with a left indent
        // of 72 gives 36.
        desc.SetFirstIndent(OBInchesToPoints(to) - client.ParagraphFormat(gSelectionRangeSpec).GetLeftIndent());
        break;
    }
    return desc;
}

void OBMarginMarkerDragger::Finish()
{
    for (OBRulerMarginMarker* source : {mSource, mLinkedSource}) {
        if (source != nullptr) {
            source->SetDragging(false);
            source->Invalidate();
        }
    }
    mSource = nullptr;
    mLinkedSource = nullptr;
    mCopy.reset();
    mLinkedCopy.reset();
    // Comes last because it may refresh and redraw the ruler at once, which must find the copies
    // gone.
    mRuler.HoldRefresh(false);
}
