// A scroll bar of the framework: a Qt scroll bar placed at the pane's frame in its window. The user's clicks on its
// arrows and page areas broadcast msg_ScrollAction, a drag of its thumb msg_ThumbDragged, each with an
// SScrollMessage; values set by code broadcast nothing. One that stands alone in a view ('sbar') lies along the longer
// side of its frame.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LPane.h"

#include <memory>

class LStream;
class QWidget;

constexpr MessageT msg_ScrollAction = 205;
constexpr MessageT msg_ThumbDragged = 206;

constexpr SInt16 kControlUpButtonPart = 20;
constexpr SInt16 kControlDownButtonPart = 21;
constexpr SInt16 kControlPageUpPart = 22;
constexpr SInt16 kControlPageDownPart = 23;

class LScrollBar;

struct SScrollMessage {
    LScrollBar* scrollBar;
    SInt16 hotSpot;
    SInt32 value;
};

class LScrollBar : public LPane, public LBroadcaster {
public:
    enum class Orientation { Vertical, Horizontal };

    LScrollBar(const Drawing::Rect& frame, Orientation orientation);
    explicit LScrollBar(LStream& stream);
    ~LScrollBar() override;

    bool IsVertical() const { return mOrientation == Orientation::Vertical; }
    SInt32 GetValue() const { return mValue; }
    SInt32 GetMinValue() const { return mMinimum; }
    SInt32 GetMaxValue() const { return mMaximum; }
    // Held between the minimum and the maximum; a maximum below the minimum is taken as the minimum.
    void SetValue(SInt32 value);
    void SetMinValue(SInt32 minimum);
    void SetMaxValue(SInt32 maximum);
    // The amount of the content that shows at once, which sizes the thumb.
    void SetScrollViewSize(SInt32 size);
    SInt32 GetScrollViewSize() const { return mViewSize; }

    // What the user did, as the widget reports it.
    void PartClicked(SInt16 part);
    void ThumbMovedTo(SInt32 value);

    // Null until the pane has been finished inside a window.
    QWidget* GetWidget() const;
    void PlaceChanged() override;

protected:
    void FinishCreateSelf() override;

private:
    void ShowValues();

    struct Widget;
    std::unique_ptr<Widget> mWidget;
    Orientation mOrientation;
    SInt32 mValue = 0;
    SInt32 mMinimum = 0;
    SInt32 mMaximum = 0;
    SInt32 mViewSize = 0;
};
