/*
 * Draws text, lines, rectangles and pictures through a borrowed QPainter, and measures text with
 * Qt's own metrics and layout. Colour, font and style are kept here and handed to Qt at each call,
 * so a change affects later calls only.
 */
#include "platform/rbframework/Graphics.h"

#include "platform/toolbox/QtStrings.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/RBFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

Graphics::Graphics(QPainter* painter, int width, int height) : mPainter(painter), mWidth(width), mHeight(height)
{
}

void Graphics::DrawString(const std::string& text, int x, int y)
{
    if (!mPainter)
        return;
    // Font and pen stay set on the painter afterwards, so a caller that goes on using it must save
    // and restore it, as the list box's delegate does.
    mPainter->setFont(Font());
    mPainter->setPen(QColor(mForeColor.Red(), mForeColor.Green(), mForeColor.Blue()));
    mPainter->drawText(x, y, FromRoman(text));
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (mPainter)
        mPainter->fillRect(x, y, width, height, QColor(mForeColor.Red(), mForeColor.Green(), mForeColor.Blue()));
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!mPainter)
        return;
    mPainter->setPen(QColor(mForeColor.Red(), mForeColor.Green(), mForeColor.Blue()));
    mPainter->drawLine(x1, y1, x2, y2);
}

void Graphics::DrawPicture(const Picture& picture, int x, int y)
{
    if (mPainter)
        mPainter->drawImage(x, y, picture.Image());
}

int Graphics::StringWidth(const std::string& text) const
{
    return QFontMetrics(Font()).horizontalAdvance(FromRoman(text));
}

int Graphics::StringHeight(const std::string& text, int width) const
{
    QTextDocument document;
    // As in a multi-line field, whose document has no margin of its own.
    document.setDocumentMargin(0);
    document.setDefaultFont(Font());
    document.setPlainText(FromRoman(text));
    // The width makes the document wrap, so it has to be set before size() is read. The height is
    // rounded up to keep the last line whole: 30.2 gives 31.
    document.setTextWidth(width);
    return static_cast<int>(std::ceil(document.size().height()));
}

int Graphics::TextAscent() const
{
    return QFontMetrics(Font()).ascent();
}

int Graphics::TextHeight() const
{
    return QFontMetrics(Font()).height();
}

QFont Graphics::Font() const
{
    return RBFont::Make(mTextFont, mTextSize, mBold, mItalic, mUnderline);
}
