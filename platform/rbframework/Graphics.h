// A drawing surface of the companion programs: the current colour, font and style, and what is drawn with
// them. Sizes are pixels. A surface made without a painter only measures, as off-screen text measuring does.
#pragma once

#include "platform/rbframework/Color.h"

#include <string>

class Picture;
class QFont;
class QPainter;

class Graphics {
public:
    // Draws with `painter` (which the caller keeps), or only measures when it is null.
    explicit Graphics(QPainter* painter = nullptr, int width = 0, int height = 0);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    Color ForeColor() const { return mForeColor; }
    void SetForeColor(Color color) { mForeColor = color; }
    const std::string& TextFont() const { return mTextFont; }
    void SetTextFont(std::string family) { mTextFont = std::move(family); }
    int TextSize() const { return mTextSize; }
    void SetTextSize(int pixels) { mTextSize = pixels; }
    bool Bold() const { return mBold; }
    void SetBold(bool bold) { mBold = bold; }
    bool Italic() const { return mItalic; }
    void SetItalic(bool italic) { mItalic = italic; }
    bool Underline() const { return mUnderline; }
    void SetUnderline(bool underline) { mUnderline = underline; }

    // `y` is the baseline.
    void DrawString(const std::string& text, int x, int y);
    void FillRect(int x, int y, int width, int height);
    void DrawLine(int x1, int y1, int x2, int y2);
    // The whole picture at its natural size, its top-left corner at x and y.
    void DrawPicture(const Picture& picture, int x, int y);
    int StringWidth(const std::string& text) const;
    // The height of `text` wrapped to `width` as a multi-line field lays it out.
    int StringHeight(const std::string& text, int width) const;
    int TextAscent() const;
    // The distance from one line's baseline to the next in the current font and size.
    int TextHeight() const;

private:
    QFont Font() const;

    QPainter* mPainter;
    int mWidth;
    int mHeight;
    Color mForeColor;
    std::string mTextFont = "System";
    int mTextSize = 0;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
};
