/*
 * Draws a clickable label and keeps its size in step with its text. The constructor routes the
 * canvas events to the private handlers, init takes the background from the application's mode,
 * and SetLinkType chooses the text colour and underline. SetText then measures, resizes and draws,
 * and later pointer and paint events redraw from the same stored fields through Render. The
 * setters for size, colours and link type do not redraw, so they belong before SetText.
 */
#include "advice/ui/TextButton.h"

#include "advice/model/LinkType.h"
#include "advice/ui/App.h"
#include "advice/ui/DisplayWindow.h"
#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/Picture.h"

#include <new>

namespace advice {

namespace {

constexpr int kBackdropDepth = 16;
const Color kHighlight(255, 255, 0);

struct LinkColors {
    Color text;
    bool underline;
};

// Null for the codes that leave the colours as they were.
const LinkColors* ColorsOf(std::int32_t type)
{
    static const LinkColors page{Color(10, 128, 255), true};
    static const LinkColors glossary{Color(10, 255, 128), false};
    static const LinkColors closeButton{Color(255, 255, 255), false};
    static const LinkColors style{Color(255, 128, 128), false};
    static const LinkColors file{Color(128, 128, 255), true};
    static const LinkColors navigation{Color(128, 255, 128), false};
    switch (type) {
    case kPageLink:
        return &page;
    case kGlossaryLink:
        return &glossary;
    case kGlossaryCloseButton:
        return &closeButton;
    case kFileLink:
        return &file;
    case kNavigationButton:
        return &navigation;
    default:
        // Codes below kFileLink without a case of their own share the style colours; the remaining
        // ones give null.
        return type < kFileLink ? &style : nullptr;
    }
}

Color BackgroundOf(std::int32_t mode)
{
    switch (mode) {
    case 0:
        return Color(127, 171, 146);
    case 1:
        return Color(70, 70, 70);
    default:
        return Color(0, 0, 0);
    }
}

} // namespace

TextButton::TextButton()
{
    MouseDown = [this](int x, int y) { return OnMouseDown(x, y); };
    MouseUp = [this](int x, int y) { OnMouseUp(x, y); };
    MouseEnter = [this] { OnMouseEnter(); };
    MouseExit = [this] { OnMouseExit(); };
    Paint = [this](::Graphics& g) { OnPaint(g); };
}

void TextButton::ApplyDesign(Control& canvas, Bounds bounds)
{
    SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    SetVisible(false);
    SetEnabled(false);
    SetParentControl(canvas);
}

void TextButton::init(std::int32_t counter)
{
    App& app = App::Current();
    mCounter = counter;
    if (Width() > 0 && Height() > 0) {
        // The old backdrop goes first, so a failed allocation leaves the button with none and
        // returns before the background colour and rollover are reset.
        SetBackdrop(nullptr);
        try {
            SetBackdrop(std::make_shared<Picture>(Width(), Height(), kBackdropDepth));
        } catch (const std::bad_alloc&) {
            MsgBox("memory error, text button");
            return;
        }
    }
    mBackgroundColor = BackgroundOf(app.mode);
    if (app.mode == 1 && Backdrop())
        if (const std::shared_ptr<Picture> green = app.green())
            Backdrop()->Graphics().DrawPicture(*green, 0, 0);
    if (Backdrop()) {
        ::Graphics& g = Backdrop()->Graphics();
        g.SetTextFont(PageFont());
        g.SetTextSize(app.fontsize);
        g.SetForeColor(mBackgroundColor);
    }
    mRollover = false;
}

void TextButton::SetText(const std::string& text)
{
    mText = text;
    if (mText.empty()) {
        Collapse();
        return;
    }
    ::Graphics measuring;
    ::Graphics& g = Backdrop() ? Backdrop()->Graphics() : measuring;
    // init has already put the page font on a backdrop's surface; the scratch surface still needs
    // it.
    if (!Backdrop())
        g.SetTextFont(PageFont());
    // Replaces the application's font size set by init, so the width is measured at the size
    // Render draws with.
    g.SetTextSize(mFontSize);
    SetBounds(Left(), Top(), App::Current().Device().StringWidth(g, mText), kHeight);
    DrawText();
}

void TextButton::Show()
{
    SetVisible(true);
    mRollover = false;
}

void TextButton::DrawText()
{
    if (mText.empty()) {
        Collapse();
        return;
    }
    Render();
    Refresh();
}

void TextButton::Render()
{
    ::Graphics& g = Graphics();
    g.SetTextFont(PageFont());
    g.SetTextSize(mFontSize);
    g.SetForeColor(mBackgroundColor);
    // Starts one pixel outside the control: at width 50 the fill covers columns -1 to 49.
    g.FillRect(-1, -1, Width() + 1, Height() + 1);
    g.SetForeColor(mRollover ? mHighlightColor : mTextColor);
    const TextDevice& device = App::Current().Device();
    const int h = device.TextHeight(g);
    // Twice over, as the label has always been drawn: antialiased edges come out heavier.
    device.DrawString(g, mText, 0, h);
    device.DrawString(g, mText, 0, h);
    // With a text height of 16 the baseline is at 16 and the underline at 18, inside the 24-pixel
    // button.
    if (mDrawLine)
        g.DrawLine(0, h + kUnderlineDrop, Width(), h + kUnderlineDrop);
}

void TextButton::SetLinkType(std::int32_t type)
{
    mLinkType = type;
    SetColors();
}

void TextButton::SetColors()
{
    // On null the previous type's colours and underline stay, though mLinkType has already
    // changed.
    const LinkColors* colors = ColorsOf(mLinkType);
    if (!colors)
        return;
    mTextColor = colors->text;
    mHighlightColor = kHighlight;
    SetDrawLine(colors->underline);
}

bool TextButton::OnMouseDown(int /*x*/, int /*y*/)
{
    return true;
}

void TextButton::OnMouseUp(int x, int y)
{
    // The edges at 0 do not count: at width 50, x from 1 to 49 is a click. A collapsed button can
    // never be pushed.
    if (x > 0 && x < Width() && y > 0 && y < Height()) {
        IsPushed(*this);
        return;
    }
    mRollover = false;
    DrawText();
}

void TextButton::OnMouseEnter()
{
    mRollover = true;
    DrawText();
}

void TextButton::OnMouseExit()
{
    // A button hidden while lit keeps mRollover set here; Show clears it.
    if (!Visible())
        return;
    mRollover = false;
    DrawText();
}

// Calls Render and not DrawText, whose Refresh would ask for another paint from within this one.
void TextButton::OnPaint(::Graphics& /*g*/)
{
    if (!Visible())
        return;
    if (mText.empty())
        Collapse();
    else
        Render();
}

void TextButton::Collapse()
{
    // Keeps the position. A later SetText with a label restores the size, but not visibility or
    // enabling.
    SetBounds(Left(), Top(), 0, 0);
    SetVisible(false);
    SetEnabled(false);
}

std::string TextButton::PageFont() const
{
    // The cast also gives null for a button that has no window yet.
    const auto* window = dynamic_cast<const DisplayWindow*>(Window());
    return window ? window->GetFont() : std::string();
}

} // namespace advice
