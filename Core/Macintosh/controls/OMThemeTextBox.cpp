/*
 * Keeps one string, filled from the description or by either setter, and lays it out anew from
 * that string at each draw, so a change of text needs only a refresh.
 */
#include "Core/Macintosh/controls/OMThemeTextBox.h"

#include "carbon-wrappers/OMCUtil.h"
#include "platform/drawing/DrawingFont.h"

namespace {

constexpr Drawing::Color kDimmedText{0x8000, 0x8000, 0x8000};

Drawing::TextJustification JustificationOf(SInt16 justification)
{
    switch (justification) {
    case OMThemeTextBox::kCenter:
        return Drawing::TextJustification::Center;
    case OMThemeTextBox::kRight:
        return Drawing::TextJustification::Right;
    // kDefault (0), kLeft (-2) and any code outside the enum end here and draw left-aligned.
    default:
        return Drawing::TextJustification::Left;
    }
}

} // namespace

OMThemeTextBox::OMThemeTextBox(const Drawing::Rect& frame, PaneIDT paneID, SInt16 justification, bool dimWhenDisabled)
    : LPane(frame, paneID), mJustification(justification), mDimWhenDisabled(dimWhenDisabled)
{
}

// Leaves dimming at its default, so a box built from a description dims while disabled.
OMThemeTextBox::OMThemeTextBox(LStream& stream)
    : OMThemeTextBox(stream.RequireFrame(), stream.ReadPaneID(), static_cast<SInt16>(stream.ReadCode("justification")))
{
    mText = stream.ReadString("title");
}

std::string OMThemeTextBox::GetDescriptor() const
{
    // Cuts only the answer: of 300 stored characters the caller gets the first 255, while DrawSelf
    // still passes on all 300.
    return mText.substr(0, 255);
}

void OMThemeTextBox::SetDescriptor(const std::string& text)
{
    mText = text;
    Refresh();
}

void OMThemeTextBox::SetCFDescriptor(CFStringRef text)
{
    SetDescriptor(OMCUtil::ToStdString(text));
}

void OMThemeTextBox::DrawSelf(Drawing::Port& port)
{
    port.SetTextFont(Drawing::Font::InterfaceFamily());
    port.SetTextSize(Drawing::Font::InterfaceSize());
    port.SetTextFace(0);
    port.SetForeColor(mDimWhenDisabled && !IsEnabled() ? kDimmedText : Drawing::kBlack);
    // Top, left, bottom, right in the pane's own coordinates: a frame 100 wide and 20 high gives
    // {0, 0, 20, 100}.
    port.TextBox(mText, {0, 0, GetFrame().Height(), GetFrame().Width()}, JustificationOf(mJustification));
}
