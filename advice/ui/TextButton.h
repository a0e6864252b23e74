// A one-line text that behaves like a hyperlink: its colours and underline follow the link type it carries,
// it lights up under the pointer, and a click inside raises IsPushed. It carries its link's page, file name
// and type for its owner, which decides what a click does.
#pragma once

#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/Color.h"
#include "platform/rbframework/RBEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace advice {

class TextButton : public Canvas {
public:
    static constexpr int kHeight = 24;
    static constexpr int kUnderlineDrop = 2;

    TextButton();

    // A new backdrop at the button's size (kept when it has none), the mode's background colour, and the
    // page font for measuring the label.
    void init(std::int32_t counter);
    // Sizes the button to the label (measured width × 24) and draws it; an empty label collapses it to 0 × 0,
    // hidden and disabled. Visibility and enabling are otherwise the owner's.
    void SetText(const std::string& text);
    const std::string& GetText() const { return mText; }
    // Visible, and no longer lit.
    void Show();
    void DrawText();
    void SetDrawLine(bool drawLine) { mDrawLine = drawLine; }
    void SetLinkType(std::int32_t type);
    std::int32_t GetLinkType() const { return mLinkType; }
    void SetColors();
    void SetPage(std::string pageID) { mPage = std::move(pageID); }
    const std::string& GetPage() const { return mPage; }
    void SetFontSize(std::int32_t size) { mFontSize = size; }
    void SetFilename(std::string name) { mFilename = std::move(name); }
    const std::string& GetFilename() const { return mFilename; }

    Color GetTextColor() const { return mTextColor; }
    Color GetHighlightColor() const { return mHighlightColor; }
    Color GetBackgroundColor() const { return mBackgroundColor; }
    bool GetDrawLine() const { return mDrawLine; }
    bool IsRollover() const { return mRollover; }
    std::int32_t GetCounter() const { return mCounter; }

    RBEvent<void(TextButton& sender)> IsPushed;

protected:
    struct Bounds {
        int left;
        int top;
        int width;
        int height;
    };
    // A pooled button's design: hidden and disabled at `bounds`, inside `canvas`.
    void ApplyDesign(Control& canvas, Bounds bounds);

private:
    bool OnMouseDown(int x, int y);
    void OnMouseUp(int x, int y);
    void OnMouseEnter();
    void OnMouseExit();
    void OnPaint(::Graphics& g);
    void Collapse();
    // Draws the label on the control without asking for a paint.
    void Render();
    std::string PageFont() const;

    std::string mText;
    Color mTextColor;
    Color mHighlightColor;
    Color mBackgroundColor;
    bool mDrawLine = false;
    bool mRollover = false;
    std::int32_t mLinkType = 0;
    std::string mPage;
    std::int32_t mFontSize = 0;
    std::string mFilename;
    std::int32_t mCounter = 0;
};

} // namespace advice
