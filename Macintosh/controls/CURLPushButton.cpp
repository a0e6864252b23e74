/*
 * Draws a line of text as a link and turns a mouse press on it into a drag or a broadcast.
 * ClickSelf chooses: with shift down and dragging allowed the URL goes out through URLDragTask,
 * otherwise TrackPress follows the mouse. TrackPress passes each change of place to HotSpotAction,
 * which keeps mPressed for DrawSelf, and a release inside ends in HotSpotResult and the value
 * message. Nothing here calls OpenLink, so whoever hears that message has to.
 */
#include "Macintosh/controls/CURLPushButton.h"

#include "Core/Common/base/OBApplicationLauncher.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "platform/toolbox/Drag.h"
#include "platform/framework/LDragTask.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MouseTracking.h"
#include "platform/framework/UTextTraits.h"


#include <array>

namespace {

// DrawSelf takes pressed traits only from an ID of 0 or more, so this value means there are none.
constexpr SInt16 kNoTraits = -1;

std::string RomanText(LStream& stream, const char* key)
{
    // The cut follows the conversion, so it counts Mac Roman bytes, one to a character.
    return OBMacRoman::FromUTF8(stream.ReadString(key)).text.substr(0, CURLPushButton::kLongestText);
}

std::uint16_t HalfwayToWhite(std::uint16_t channel)
{
    // The sum is unsigned int and cannot overflow 16 bits: 0 gives 32767, and 65535 stays 65535.
    return static_cast<std::uint16_t>((channel + 0xFFFFu) / 2);
}

// Drags one item of text out of the button's frame.
class URLDragTask : public LDragTask {
public:
    URLDragTask(const EventRecord& mouseDown, std::string text) : LDragTask(mouseDown), mText(std::move(text)) {}

protected:
    void AddFlavors(DragRef drag) override
    {
        AddDragItemFlavor(drag, 1, FourCC("TEXT"), mText.data(), static_cast<Size>(mText.size()), 0);
    }

private:
    std::string mText;
};

} // namespace

CURLPushButton::CURLPushButton(LStream& stream)
    : LPane(stream.RequireFrame(), stream.ReadPaneID()),
      mTitle(RomanText(stream, "title")),
      mURL(RomanText(stream, "url")),
      mValueMessage(stream.ReadCode("message", stream.ReadPaneID())),
      mTextTraitsID(static_cast<SInt16>(stream.ReadCode("traits"))),
      mPressedTraitsID(static_cast<SInt16>(stream.ReadCode("pressedTraits", kNoTraits))),
      mUsePressedColor(stream.ReadCode("usePressedColor") != 0),
      mCursorID(static_cast<SInt16>(stream.ReadCode("cursor")))
{
    const std::vector<SInt32> colour = stream.ReadCodes("pressedColor");
    // Any count other than three leaves mPressedColor as it was constructed.
    if (colour.size() == 3)
        SetPressedColorRGB(static_cast<UInt16>(colour[0]), static_cast<UInt16>(colour[1]), static_cast<UInt16>(colour[2]));
}

void CURLPushButton::SetDescriptor(const std::string& title)
{
    mTitle = title.substr(0, kLongestText);
    Refresh();
}

void CURLPushButton::Activate()
{
    mActive = true;
    Refresh();
}

void CURLPushButton::Deactivate()
{
    mActive = false;
    Refresh();
}

std::string CURLPushButton::DraggedText(const std::string& url)
{
    // At least one character must remain between the brackets: "<a>" gives "a", while "<>" is
    // returned whole.
    if (url.size() > 2 && url.front() == '<' && url.back() == '>')
        return url.substr(1, url.size() - 2);
    return url;
}

bool CURLPushButton::OpenLink(const std::string& url)
{
    static constexpr std::array<const char*, 3> kSchemes{"http:", "https:", "mailto:"};
    for (const char* scheme : kSchemes) {
        const std::string_view prefix(scheme);
        // The URL must be longer than the scheme, so "http:" alone is refused. Case is ignored, so
        // "HTTP:x" passes.
        if (url.size() > prefix.size() && OBStringUtil::EqualNoCase(std::string_view(url).substr(0, prefix.size()), prefix)) {
            OBApplicationLauncher::Get().OpenURL(url);
            return true;
        }
    }
    return false;
}

bool CURLPushButton::DragURL(const EventRecord& mouseDown)
{
    URLDragTask task(mouseDown, DraggedText(CopyURL()));
    return task.DoDrag();
}

Drawing::Color CURLPushButton::TitleColor() const
{
    // Applying traits changes a port, so a scratch port of one pixel takes the change and the
    // window's port is left alone.
    Drawing::ImagePort scratch(1, 1);
    Drawing::Color colour = UTextTraits::SetPortTextTraits(mTextTraitsID, scratch).colour;
    if (!(IsVisible() && mActive))
        colour = {HalfwayToWhite(colour.red), HalfwayToWhite(colour.green), HalfwayToWhite(colour.blue)};
    return colour;
}

ThemeCursor CURLPushButton::CursorFor(EventModifiers modifiers) const
{
    return (modifiers & shiftKey) != 0 && mDragAllowed ? kArrowCursor : static_cast<ThemeCursor>(mCursorID);
}

void CURLPushButton::AdjustMouseSelf(Drawing::Point /*localPoint*/)
{
    SetThemeCursor(CursorFor(GetCurrentKeyModifiers()));
}

void CURLPushButton::HotSpotAction(bool insideNow, bool insideBefore)
{
    // Only a crossing of the frame's edge changes the look, so moves on one side of it cause no
    // redraw.
    if (insideNow == insideBefore)
        return;
    mPressed = insideNow;
    Refresh();
}

void CURLPushButton::HotSpotResult()
{
    // The pressed look goes first, so listeners find the button already back to normal.
    HotSpotAction(false, true);
    // The message carries a pointer to this local, which listeners may use only while the
    // broadcast runs.
    SInt32 value = GetValue();
    BroadcastMessage(mValueMessage, &value);
}

void CURLPushButton::DrawSelf(Drawing::Port& port)
{
    const Drawing::PortState saved = port.GetState();
    const Drawing::Rect box{0, 0, GetFrame().Height(), GetFrame().Width()};
    // The pressed look has three forms, tried in order: pressed traits with their own colour, then
    // mPressedColor over the normal traits, then the second drawing in Xor mode. Only one of them
    // applies to a press.
    const bool pressedTraits = mPressed && mPressedTraitsID >= 0;
    const UTextTraits::Applied traits = UTextTraits::SetPortTextTraits(pressedTraits ? mPressedTraitsID : mTextTraitsID, port);
    Drawing::Color colour = pressedTraits ? traits.colour : TitleColor();
    if (mPressed && !pressedTraits && mUsePressedColor)
        colour = mPressedColor;
    port.SetForeColor(colour);
    port.TextBox(mTitle, box, traits.justification);
    // Without pressed traits or colour, the title drawn over itself shows the press.
    if (mPressed && !pressedTraits && !mUsePressedColor) {
        port.SetTextMode(Drawing::TransferMode::Xor);
        port.TextBox(mTitle, box, traits.justification);
    }
    // Traits, colour and transfer mode were all set on the caller's port, so its state is put
    // back.
    port.SetState(saved);
}

void CURLPushButton::ClickSelf(const EventRecord& event, Drawing::Point /*localPoint*/)
{
    if (mDragAllowed && (event.modifiers & shiftKey) != 0) {
        DragURL(event);
        return;
    }
    TrackPress(event);
}

void CURLPushButton::TrackPress(const EventRecord& event)
{
    LWindow* window = GetWindow();
    if (window == nullptr)
        return;
    bool inside = true;
    // The button looks pressed from the first moment, before the mouse has moved.
    HotSpotAction(true, false);
    for (;;) {
        Point where{};
        MouseTrackingResult result = kMouseTrackingMouseUp;
        if (TrackMouseLocation(window->GetMacWindow(), &where, &result) != noErr)
            break;
        const bool now = PointIsInFrame({where.h, where.v});
        HotSpotAction(now, inside);
        inside = now;
        if (result == kMouseTrackingMouseUp)
            break;
    }
    (void)event;
    if (inside)
        HotSpotResult();
}
