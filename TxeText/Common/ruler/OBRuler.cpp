/*
 * Mirrors the indents and tab stops of a client's selection as objects that can be hit, drawn and
 * dragged. Notices from the client lead to ReadShown, whose result is compared with the state last
 * shown, and Sync then moves the markers, rebuilds the tabs and relists the objects. A press goes
 * through ObjectAt to the object hit, or to NewTabAt. During a drag refreshes are only noted, and
 * HoldRefresh makes up for them at the end. The markers, tabs and tab well are owned by their own
 * members, while mObjects merely points to them.
 */
#include "TxeText/Common/ruler/OBRuler.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBUnits.h"
#include "TxeText/Common/ruler/OBRulerClient.h"
#include "TxeText/Common/text/OBTxeNotifications.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr std::int32_t kStripInset = 5;
// The height lost to the inset of 5 above and one pixel below.
constexpr std::int32_t kStripShrink = 6;
constexpr std::int32_t kWellInset = 4;
constexpr int kRulerHollowFill = 1;

const std::array<const std::string*, 4> kRefreshNames = {&kSelectionChanged, &kScrollPositionChanged,
                                                         &kAppearanceChanged, &kParagraphStyleChanged};

bool SameStops(const std::vector<OBValueTriple>& a, const std::vector<OBValueTriple>& b)
{
    // The four-iterator form also compares the lengths, so a list is not equal to a longer one
    // that begins with it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const OBValueTriple& x, const OBValueTriple& y) {
        return x.GetFirst() == y.GetFirst() && x.GetSecond() == y.GetSecond() && x.GetThird() == y.GetThird();
    });
}

} // namespace

OBRuler::OBRuler()
    : mSelf(std::make_shared<OBRulerHandle>(OBRulerHandle{this, true})), mTabDragger(*this), mMarginDragger(*this)
{
}

OBRuler::~OBRuler()
{
    StopObserving();
    // Tabs and markers share this handle, and the flag tells whoever still holds it that the ruler
    // is gone.
    mSelf->mAlive = false;
}

void OBRuler::SetClient(OBRulerClient* client, bool showTabs)
{
    // Must precede the change of client, so that notices from the old one no longer arrive.
    StopObserving();
    mClient = client;
    mTabWell.reset();
    if (showTabs)
        mTabWell = std::make_unique<OBRulerTabWell>(mSelf);
    for (const std::int32_t kind : {OBRulerMarginMarker::kFirstLine, OBRulerMarginMarker::kLeft,
                                    OBRulerMarginMarker::kRight})
        mMarkers.at(static_cast<std::size_t>(kind)) = std::make_unique<OBRulerMarginMarker>(mSelf, kind);
    mShowTabs = showTabs;
    mTabs.clear();
    mTabCache.clear();
    // Also relists mObjects, which until then still points to the objects replaced above.
    Sync();
    if (mClient == nullptr)
        return;
    for (const std::string* name : kRefreshNames)
        OBNotificationCenter::Instance().AddObserver(this, *name, mClient);
}

void OBRuler::Refresh()
{
    // A drag holds on to its tab or marker, so the objects are rebuilt only once it is over.
    if (mHoldingRefresh)
        mRefreshMissed = true;
    else if (IsShown())
        Sync();
}

void OBRuler::HoldRefresh(bool hold)
{
    // A drag moves objects the client has not been told of: the ruler is read whole after it.
    if (hold)
        mShown.reset();
    // Set before the Refresh below, which would otherwise only note itself as missed again.
    mHoldingRefresh = hold;
    // However many refreshes were missed, one runs. If none was, the emptied mShown still makes
    // the next notice sync.
    if (!hold && std::exchange(mRefreshMissed, false))
        Refresh();
}

void OBRuler::Notify(const OBNotification& notification)
{
    // An appearance change syncs without a comparison, since it may alter nothing that Shown
    // records.
    if (notification.GetName() == kAppearanceChanged)
        Refresh();
    else
        RefreshIfChanged();
}

bool OBRuler::IsLocked() const
{
    return mClient == nullptr || mClient->IsLocked();
}

OBMouseListener* OBRuler::MouseDown(const OBMouseEvent& event)
{
    OBRulerObject* hit = ObjectAt(event.GetLocation());
    // A double click on the tab well counts as an ordinary press; anywhere else it is reported to
    // the client and starts no drag.
    if (event.GetClickCount() == 2 && (hit == nullptr || hit != mTabWell.get())) {
        if (mClient != nullptr)
            mClient->GuideLineMoved(hit != nullptr ? hit->DoubleClickKind() : OBRulerClient::kNothing);
        return nullptr;
    }
    if (hit == nullptr)
        return NewTabAt(event);
    // At the end of the list the pressed object is drawn over the others. It is then also the last
    // to be hit, until RebuildObjects restores the order.
    std::erase(mObjects, hit);
    mObjects.push_back(hit);
    return hit->MouseDown(event);
}

void OBRuler::Draw(OBGraphics& graphics)
{
    OBGenericRect<int> frame = Frame();
    frame.OffsetBy(Origin());
    graphics.DrawRect(frame, OBPen(OBColor::White(), OBPattern::Solid), OBBrush(OBColor::White(), OBPattern::Solid));
    OBGenericRect<int> strip = frame;
    strip.SetTop(strip.Top() + kStripInset);
    strip.SetBottom(strip.Bottom() - 1);
    strip.Inflate(-1, -1);
    OBBrush hollow(OBColor::White(), OBPattern::Solid);
    hollow.mFillKind = kRulerHollowFill;
    graphics.DrawRect(strip, OBPen(OBColor::MidGray(), OBPattern::Solid), hollow);
}

void OBRuler::DrawObjects(OBGraphics& graphics) const
{
    for (const OBRulerObject* object : mObjects)
        object->Draw(graphics);
    mTabDragger.DrawCopy(graphics);
    mMarginDragger.DrawCopies(graphics);
}

double OBRuler::PixelsPerInch() const
{
    // The display scale is in thousandths: 1000 gives 72 pixels to the inch, 1500 gives 108.
    return mClient != nullptr ? kPointsPerInch * mClient->DisplayScale() / 1000.0 : kPointsPerInch;
}

double OBRuler::Extent() const
{
    if (mClient == nullptr)
        return 0.0;
    return mClient->PageAreaRect().mDimension.mWidth / PixelsPerInch();
}

double OBRuler::ClampToLimits(double inches) const
{
    // Keeps the upper limit from falling below the lower, which std::clamp requires. A width of
    // 6.5 inches allows 0.5 to 6.0; a width of 0 allows only 0.5.
    const double high = std::max(kEndMargin, Extent() - kEndMargin);
    return std::clamp(inches, kEndMargin, high);
}

OBGenericRect<int> OBRuler::TabBand() const
{
    if (mClient == nullptr)
        return {};
    OBGenericRect<int> strip = Frame();
    strip.mPosition.mY += kStripInset;
    strip.mDimension.mHeight -= kStripShrink;
    return strip;
}

double OBRuler::SnapToSixteenth(double inches)
{
    // For 1.04 the remainder 0.04 is above 0.03125, giving 1.0625, while 1.03 gives 1.0. A
    // negative position has a negative remainder and so goes towards zero.
    const double remainder = std::fmod(inches, kSnap);
    return remainder < kSnap / 2 ? inches - remainder : inches - remainder + kSnap;
}

std::int32_t OBRuler::PixelOf(double inches) const
{
    return static_cast<std::int32_t>(std::lround(inches * PixelsPerInch()));
}

void OBRuler::ShowGuideLineAt(double inches)
{
    if (mClient != nullptr)
        mClient->ShowGuideLine(ToClientX(PixelOf(inches) + Origin().mX));
}

void OBRuler::Sync()
{
    // ReadShown needs a client, so without one the objects are just listed again.
    if (mClient == nullptr) {
        mShown.reset();
        RebuildObjects();
        return;
    }
    Sync(ReadShown());
}

void OBRuler::Sync(Shown shown)
{
    InvalidateRect(Frame());
    Marker(OBRulerMarginMarker::kLeft).MoveTo(shown.leftIndent / kPointsPerInch);
    Marker(OBRulerMarginMarker::kRight).MoveTo(shown.rightIndent / kPointsPerInch);
    // The first indent counts from the left one: 72 and 36 points put the marker at 1.5 inches.
    Marker(OBRulerMarginMarker::kFirstLine).MoveTo((shown.leftIndent + shown.firstIndent) / kPointsPerInch);
    if (mTabWell) {
        const OBGenericRect<int> band = TabBand();
        const std::int32_t left = Frame().Left() + kWellInset;
        mTabWell->SetBounds({left, band.Top(), left + OBRulerTabWell::kWidth, band.Bottom()});
    }
    if (mShowTabs)
        SyncTabs(shown.tabs);
    // Has to follow SyncTabs, which may have destroyed tabs that mObjects still points to.
    RebuildObjects();
    const bool active = shown.active;
    mShown = std::move(shown);
    if (active)
        Redraw();
}

OBRuler::Shown OBRuler::ReadShown() const
{
    const OBParagraphSpec format = mClient->ParagraphFormat(gSelectionRangeSpec);
    Shown shown;
    shown.leftIndent = format.GetLeftIndent();
    shown.rightIndent = format.GetRightIndent();
    shown.firstIndent = format.GetFirstIndent();
    shown.tabInterval = mClient->ParagraphMeasure(gSelectionRangeSpec);
    shown.scale = mClient->DisplayScale();
    shown.pageArea = mClient->PageAreaRect();
    shown.frame = Frame();
    shown.locked = mClient->IsLocked();
    shown.active = mClient->IsActive();
    if (mShowTabs)
        shown.tabs = mClient->Tabs(gSelectionRangeSpec);
    return shown;
}

// A field added to Shown must be compared here too, or notices that change only that field leave
// the ruler as it was.
bool OBRuler::SameShown(const Shown& one, const Shown& other)
{
    return one.leftIndent == other.leftIndent && one.rightIndent == other.rightIndent &&
           one.firstIndent == other.firstIndent && one.tabInterval == other.tabInterval && one.scale == other.scale &&
           one.pageArea == other.pageArea && one.frame == other.frame && one.locked == other.locked &&
           one.active == other.active && SameStops(one.tabs, other.tabs);
}

void OBRuler::RefreshIfChanged()
{
    if (mHoldingRefresh) {
        // Once the drag ends this leads to a full Refresh, without a comparison.
        mRefreshMissed = true;
        return;
    }
    if (mClient == nullptr || !IsShown())
        return;
    Shown shown = ReadShown();
    if (!mShown || !SameShown(*mShown, shown))
        Sync(std::move(shown));
}

void OBRuler::SyncTabs(const std::vector<OBValueTriple>& stops)
{
    // Equal stops keep the existing tab objects. Otherwise the tabs are built from the stops at
    // the selection's start, with positions turned from points into inches.
    if (SameStops(stops, mTabCache))
        return;
    mTabCache = stops;
    mTabs.clear();
    for (const OBValueTriple& stop : mClient->Tabs(OBRangeSpec(&gSelectionStartPosition))) {
        mTabs.push_back(std::make_unique<OBRulerTab>(mSelf, stop.GetSecond()));
        mTabs.back()->MoveTo(stop.GetFirst() / kPointsPerInch);
    }
}

// The order matters where objects overlap: ObjectAt takes the first that contains the point, so
// the tab well comes before the markers and these before the tabs. Drawing runs the same way, so
// later objects cover earlier ones.
void OBRuler::RebuildObjects()
{
    mObjects.clear();
    if (mTabWell)
        mObjects.push_back(mTabWell.get());
    for (const auto& marker : mMarkers)
        if (marker)
            mObjects.push_back(marker.get());
    for (const auto& tab : mTabs)
        mObjects.push_back(tab.get());
}

void OBRuler::StopObserving()
{
    OBNotificationCenter::Instance().RemoveObserver(this, {});
}

OBRulerObject* OBRuler::ObjectAt(const OBGenericPoint<int>& point) const
{
    const auto hit = std::find_if(mObjects.begin(), mObjects.end(),
                                  [&](const OBRulerObject* object) { return object->Bounds().ContainsPoint(point); });
    return hit != mObjects.end() ? *hit : nullptr;
}

OBMouseListener* OBRuler::NewTabAt(const OBMouseEvent& event)
{
    if (mClient == nullptr || !mTabWell || mTabCache.size() >= kMaxTabs)
        return nullptr;
    const OBGenericRect<int> band = TabBand();
    // Only the lower half of the band makes tabs: with its top at 5 and a height of 14, y must be
    // above 12.
    if (event.GetLocation().mY <= band.Top() + band.mDimension.mHeight / 2)
        return nullptr;
    // The cache keeps the client's old stops, so SyncTabs sees a difference and rebuilds the tabs
    // once the client reports the new one.
    mTabs.push_back(std::make_unique<OBRulerTab>(mSelf, mTabWell->CurrentKind()));
    mObjects.push_back(mTabs.back().get());
    return mTabs.back()->MouseDown(event);
}
