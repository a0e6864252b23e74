// The pane scrolled by the views around it, and what it tells them of its text.
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StGuestDrawing.h"
#include "platform/framework/LScrollerView.h"

#include <array>

namespace {

const std::array<const std::string*, 3> kRulerNames = {&kSelectionChanged, &kParagraphStyleChanged,
                                                       &kScrollPositionChanged};

} // namespace

void OMTxeTextPP::ScrollOwnView(const std::function<void(OBTxeText&)>& scroll)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    const StGuestDrawing guest(*text, *this, GetSelectionPair());
    FocusDraw();
    scroll(*text);
    SetScrollOrigin(text->ScrollPosition());
    Refresh();
}

void OMTxeTextPP::ScrollAxisByPart(std::int32_t part, bool vertical)
{
    ScrollOwnView([&](OBTxeText& text) { text.ScrollByParts(vertical ? 0 : part, vertical ? part : 0); });
}

void OMTxeTextPP::ScrollAxisTo(std::int32_t position, bool vertical)
{
    ScrollOwnView([&](OBTxeText& text) {
        OBGenericPoint<int> scroll = text.ScrollPosition();
        (vertical ? scroll.mY : scroll.mX) = position;
        text.ScrollToPosition(scroll);
    });
}

OBGenericPoint<int> OMTxeTextPP::ScrollExtent()
{
    OBTxeText* text = Text();
    return text ? text->MaxScrollPosition() : OBGenericPoint<int>();
}

OBGenericPoint<int> OMTxeTextPP::ScrollViewSize()
{
    OBTxeText* text = Text();
    const OBGenericPoint<int> divisors = text ? text->ScrollBarDivisors() : OBGenericPoint<int>{1, 1};
    return {GetFrame().Width() / divisors.mX, GetFrame().Height() / divisors.mY};
}

void OMTxeTextPP::ImageChanged()
{
    if (auto* scroller = dynamic_cast<LScrollerView*>(GetSuperView()))
        scroller->SubImageChanged();
}

void OMTxeTextPP::WatchText(OBTxeText* text)
{
    OBNotificationCenter& centre = OBNotificationCenter::Instance();
    centre.RemoveObserver(this, std::string());
    if (!text)
        return;
    // The display hears the rest of what the ruler and an enclosing scroller follow.
    ObserveText();
    centre.AddObserver(this, kCheckMaxScrollChanged, static_cast<OBTextInterface*>(text));
    centre.AddObserver(this, kAppearanceChanged, &text->PaintSurface());
    // A new text is a new selection and a new image for the views around the pane.
    centre.Post(kSelectionChanged, static_cast<OBRulerClient*>(this));
    ImageChanged();
}

void OMTxeTextPP::Notify(const OBNotification& notification)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    const std::string& name = notification.GetName();
    // A new zoom changes the whole image and the ruler's scale, in this pane too when another has the keys.
    if (name == kAppearanceChanged) {
        if (!IsTarget())
            Refresh();
        OBNotificationCenter::Instance().Post(name, static_cast<OBRulerClient*>(this));
        return;
    }
    // The target display takes up the text's selection, and its scroll position when the text scrolled itself.
    OBTextDisplay::Notify(notification);
    if (name != kSelectionChanged)
        ImageChanged();
    for (const std::string* relayed : kRulerNames)
        if (name == *relayed)
            OBNotificationCenter::Instance().Post(name, static_cast<OBRulerClient*>(this));
    // A command of the document's, such as an element chosen in a menu, changes the caret's paragraph without
    // passing through this pane.
    if (name == kTextChanged && notification.GetSender() == GetTextInterface())
        TellRulerOfTheCaretsParagraph();
}
