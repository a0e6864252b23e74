// A link: a line of text that is pressed like a push button and broadcasts its value message when released inside.
// With the shift key held it is dragged out instead, as the text of its URL. It opens nothing itself: the window
// that holds it decides, through OpenLink, which opens web and mail addresses only.
#pragma once

#include "platform/toolbox/Cursors.h"
#include "platform/drawing/DrawingTypes.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LAttachment.h"
#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LPane.h"
#include "platform/framework/URegistrar.h"

#include <string>

class CURLPushButton : public LPane, public LBroadcaster, public LAttachable {
public:
    static constexpr ClassIDT class_ID = FourCC("URpb");
    static constexpr ThemeCursor kArrowCursor = 0;
    static constexpr std::size_t kLongestText = 255;

    // "title", "url", "traits", "pressedTraits", "usePressedColor", "pressedColor" ([red, green, blue]), "cursor"
    // and "message" of the description.
    explicit CURLPushButton(LStream& stream);

    // The value stays 0 whatever is set, and nothing is broadcast.
    SInt32 GetValue() const { return 0; }
    void SetValue(SInt32 /*value*/) {}
    MessageT GetValueMessage() const { return mValueMessage; }
    std::string GetDescriptor() const { return mTitle; }
    void SetDescriptor(const std::string& title);

    void Activate();
    void Deactivate();
    bool IsActive() const { return mActive; }

    // The URL, or the title when the URL is empty.
    std::string GetURL() const { return mURL.empty() ? mTitle : mURL; }
    // The same, cut to 255 bytes.
    std::string CopyURL() const { return GetURL().substr(0, kLongestText); }
    void SetURL(const std::string& url) { mURL = url.substr(0, kLongestText); }
    std::string GetTitle() const { return mTitle; }
    SInt16 GetTextTraitsID() const { return mTextTraitsID; }
    void SetTextTraitsID(SInt16 id) { mTextTraitsID = id; }
    SInt16 GetPressedTraitsID() const { return mPressedTraitsID; }
    void SetPressedTraitsID(SInt16 id) { mPressedTraitsID = id; }
    bool GetUsePressedColor() const { return mUsePressedColor; }
    void SetUsePressedColor(bool use) { mUsePressedColor = use; }
    Drawing::Color GetPressedColor() const { return mPressedColor; }
    void SetPressedColor(const Drawing::Color& colour) { mPressedColor = colour; }
    void SetPressedColorRGB(UInt16 red, UInt16 green, UInt16 blue) { mPressedColor = {red, green, blue}; }
    bool GetDragAllowed() const { return mDragAllowed; }
    void SetDragAllowed(bool allowed) { mDragAllowed = allowed; }
    SInt16 GetCursorID() const { return mCursorID; }
    void SetCursorID(SInt16 cursor) { mCursorID = cursor; }

    // Drags the URL out as text; true when a receiver took it.
    bool DragURL(const EventRecord& mouseDown);
    // What a drag of this URL carries: a URL in "<" and ">" without them.
    static std::string DraggedText(const std::string& url);
    // The holder's part: opens the URL when it is a web or mail address; false, opening nothing, otherwise.
    static bool OpenLink(const std::string& url);

    // The title's colour: the traits' colour, halfway to white unless the button is visible and active.
    Drawing::Color TitleColor() const;
    ThemeCursor CursorFor(EventModifiers modifiers) const;
    void AdjustMouseSelf(Drawing::Point localPoint) override;

    // The pressed look while the mouse is inside, the normal one when it leaves.
    void HotSpotAction(bool insideNow, bool insideBefore);
    // Released inside: the normal look again, then the value message.
    void HotSpotResult();
    bool IsPressed() const { return mPressed; }

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    void ActivateSelf() override { Activate(); }

private:
    void TrackPress(const EventRecord& event);
    void ApplyTraits(Drawing::Port& port, SInt16 traitsID, Drawing::Color& colour, Drawing::TextJustification& justification) const;

    std::string mTitle;
    std::string mURL;
    MessageT mValueMessage;
    SInt16 mTextTraitsID;
    SInt16 mPressedTraitsID;
    bool mUsePressedColor;
    Drawing::Color mPressedColor;
    SInt16 mCursorID;
    bool mDragAllowed = true;
    bool mActive = true;
    bool mPressed = false;
};
