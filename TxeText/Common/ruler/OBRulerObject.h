// The things on a ruler: tabs, the tab well and the three indent markers. Each is placed by its position in inches
// from the page area's left edge (-1.0 while off the ruler) and reaches its ruler through a handle that outlives it.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/base/OBMouseEvent.h"

#include <cstdint>
#include <memory>

class OBGraphics;
class OBRuler;

// Cleared when the ruler goes, so that objects still held elsewhere stop reaching it.
struct OBRulerHandle {
    OBRuler* mRuler = nullptr;
    bool mAlive = true;
};

class OBRulerObject {
public:
    static constexpr double kOffRuler = -1.0;

    OBRulerObject(std::shared_ptr<OBRulerHandle> ruler, std::int32_t kind, OBGenericDimension<int> size);
    virtual ~OBRulerObject() = default;

    // The listener that takes the drag over, or none.
    virtual OBMouseListener* MouseDown(const OBMouseEvent& event) = 0;
    virtual void Draw(OBGraphics& graphics) const = 0;
    // What a double click on it reports to the ruler's client; a click on the well goes on as a single click.
    virtual std::int32_t DoubleClickKind() const = 0;

    const OBGenericRect<int>& Bounds() const { return mBounds; }
    void SetBounds(const OBGenericRect<int>& bounds) { mBounds = bounds; }
    std::int32_t Kind() const { return mKind; }
    double Position() const { return mPosition; }
    // Invalidates the old and the new place on the ruler.
    void MoveTo(double inches);
    bool IsDragging() const { return mDragging; }
    void SetDragging(bool dragging) { mDragging = dragging; }
    bool IsVisible() const { return mVisible; }
    void SetVisible(bool visible) { mVisible = visible; }
    void Invalidate() const;

protected:
    OBRuler* Ruler() const { return mRuler->mAlive ? mRuler->mRuler : nullptr; }
    void SetKind(std::int32_t kind) { mKind = kind; }
    // Where the object sits vertically in the ruler's tab band.
    virtual std::int32_t TopIn(const OBGenericRect<int>& band) const = 0;

private:
    std::shared_ptr<OBRulerHandle> mRuler;
    OBGenericRect<int> mBounds;
    OBGenericDimension<int> mSize;
    std::int32_t mKind;
    double mPosition = kOffRuler;
    bool mDragging = false;
    bool mVisible = true;
};

class OBRulerTab : public OBRulerObject {
public:
    enum TabKind : std::int32_t { kLeft = 1, kCenter = 2, kRight = 3, kDecimal = 4 };

    OBRulerTab(std::shared_ptr<OBRulerHandle> ruler, std::int32_t kind);
    OBMouseListener* MouseDown(const OBMouseEvent& event) override;
    void Draw(OBGraphics& graphics) const override;
    std::int32_t DoubleClickKind() const override;
    // The glyph of a tab kind, its stem at x and its base on the line at y.
    static void DrawGlyph(OBGraphics& graphics, std::int32_t kind, std::int32_t x, std::int32_t y, bool dimmed);

protected:
    std::int32_t TopIn(const OBGenericRect<int>& band) const override;
};

// Clicking it cycles the kind of tab that a click on the ruler makes.
class OBRulerTabWell : public OBRulerObject {
public:
    static constexpr std::int32_t kWidth = 14;

    explicit OBRulerTabWell(std::shared_ptr<OBRulerHandle> ruler);
    OBMouseListener* MouseDown(const OBMouseEvent& event) override;
    void Draw(OBGraphics& graphics) const override;
    std::int32_t DoubleClickKind() const override;
    std::int32_t CurrentKind() const { return Kind(); }

protected:
    std::int32_t TopIn(const OBGenericRect<int>& band) const override { return band.Top(); }
};

class OBRulerMarginMarker : public OBRulerObject {
public:
    enum MarkerKind : std::int32_t { kLeft = 0, kRight = 1, kFirstLine = 2 };
    // The part of the left marker that moves it alone, leaving the first line where it is on the page.
    static constexpr OBGenericDimension<int> kTopPart{9, 8};

    OBRulerMarginMarker(std::shared_ptr<OBRulerHandle> ruler, std::int32_t kind);
    OBMouseListener* MouseDown(const OBMouseEvent& event) override;
    void Draw(OBGraphics& graphics) const override;
    std::int32_t DoubleClickKind() const override;

protected:
    std::int32_t TopIn(const OBGenericRect<int>& band) const override;
};
