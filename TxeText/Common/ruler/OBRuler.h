// The ruler above a text pane: it shows the page width in inches, reads the selection's indents and tab stops from
// its client and lets the user drag them, writing each change back as one undo step. The platform view supplies the
// frame, origin, coordinate conversion, invalidation and redraw.
//
// Positions are inches from the page area's left edge; the ruler's own coordinates are pixels from that edge.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/ruler/OBMarginMarkerDragger.h"
#include "TxeText/Common/ruler/OBRulerObject.h"
#include "TxeText/Common/ruler/OBTabDragger.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class OBGraphics;
class OBRulerClient;

class OBRuler : public OBObserver {
public:
    // A click cannot make a tab once the selection has this many.
    static constexpr std::size_t kMaxTabs = 31;
    static constexpr double kEndMargin = 0.5;
    static constexpr double kSnap = 0.0625;

    OBRuler();
    ~OBRuler() override;
    OBRuler(const OBRuler&) = delete;
    OBRuler& operator=(const OBRuler&) = delete;

    // Reads the client's selection at once and again at each of its selection, scrolling, appearance and paragraph
    // style changes. A null client leaves the ruler empty and locked.
    void SetClient(OBRulerClient* client, bool showTabs);
    OBRulerClient* Client() const { return mClient; }
    // Re-reads the client when the ruler shows, and draws the ruler again.
    void Refresh();
    // While held, refreshes wait and the last one missed runs when the hold ends.
    void HoldRefresh(bool hold);
    void Notify(const OBNotification& notification) override;
    bool IsLocked() const;

    // The listener that tracks the drag a press starts, or none.
    OBMouseListener* MouseDown(const OBMouseEvent& event);
    // The background; the platform view draws the scale and then the objects.
    virtual void Draw(OBGraphics& graphics);
    void DrawObjects(OBGraphics& graphics) const;

    // Geometry.
    double PixelsPerInch() const;
    // The page width in inches.
    double Extent() const;
    // Nothing is placed within half an inch of either end of the page width.
    double ClampToLimits(double inches) const;
    // The strip the markers and tabs sit in; empty without a client.
    OBGenericRect<int> TabBand() const;
    // The remainder below half a sixteenth rounds down, else up.
    static double SnapToSixteenth(double inches);
    // The ruler x of a position.
    std::int32_t PixelOf(double inches) const;
    void ShowGuideLineAt(double inches);

    // The objects in hit-testing order.
    const std::vector<OBRulerObject*>& Objects() const { return mObjects; }
    OBRulerMarginMarker& Marker(std::int32_t kind) const { return *mMarkers.at(static_cast<std::size_t>(kind)); }
    const OBRulerTabWell* TabWell() const { return mTabWell.get(); }
    const std::vector<std::unique_ptr<OBRulerTab>>& Tabs() const { return mTabs; }

    OBTabDragger& TabDragger() { return mTabDragger; }
    OBMarginMarkerDragger& MarginDragger() { return mMarginDragger; }

    // Platform.
    virtual bool IsShown() const = 0;
    virtual OBGenericPoint<int> Origin() const = 0;
    virtual OBGenericRect<int> Frame() const = 0;
    virtual void InvalidateRect(const OBGenericRect<int>&) {}
    virtual void Redraw() = 0;
    virtual std::int32_t ToClientX(std::int32_t x) const = 0;

private:
    // What the ruler shows of its client. A selection or paragraph notice that changes none of it, as a key typed
    // within a paragraph does, leaves the ruler as drawn.
    struct Shown {
        std::int32_t leftIndent = 0;
        std::int32_t rightIndent = 0;
        std::int32_t firstIndent = 0;
        double tabInterval = 0.0;
        std::int32_t scale = 0;
        OBGenericRect<int> pageArea;
        OBGenericRect<int> frame;
        bool locked = false;
        bool active = false;
        std::vector<OBValueTriple> tabs;
    };

    Shown ReadShown() const;
    static bool SameShown(const Shown& one, const Shown& other);
    void RefreshIfChanged();
    void Sync();
    void Sync(Shown shown);
    void SyncTabs(const std::vector<OBValueTriple>& stops);
    void RebuildObjects();
    void StopObserving();
    OBRulerObject* ObjectAt(const OBGenericPoint<int>& point) const;
    OBMouseListener* NewTabAt(const OBMouseEvent& event);

    OBRulerClient* mClient = nullptr;
    std::shared_ptr<OBRulerHandle> mSelf;
    std::vector<OBRulerObject*> mObjects;
    std::array<std::unique_ptr<OBRulerMarginMarker>, 3> mMarkers;
    std::unique_ptr<OBRulerTabWell> mTabWell;
    std::vector<std::unique_ptr<OBRulerTab>> mTabs;
    std::vector<OBValueTriple> mTabCache;
    std::optional<Shown> mShown;
    bool mShowTabs = true;
    bool mHoldingRefresh = false;
    bool mRefreshMissed = false;
    OBTabDragger mTabDragger;
    OBMarginMarkerDragger mMarginDragger;
};
