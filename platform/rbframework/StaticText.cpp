/*
 * Shows text in a QLabel held by the base Control, converting it between the program's Roman
 * strings and Qt's on the way in and out.
 */
#include "platform/rbframework/StaticText.h"

#include "platform/toolbox/QtStrings.h"

#include <QLabel>

StaticText::StaticText(const std::string& text) : Control(new QLabel)
{
    // Without this, QLabel guesses the format and would render text that looks like HTML instead
    // of showing it as typed.
    static_cast<QLabel*>(Widget())->setTextFormat(Qt::PlainText);
    SetText(text);
}

std::string StaticText::Text() const
{
    return ToRoman(static_cast<QLabel*>(Widget())->text());
}

void StaticText::SetText(const std::string& text)
{
    static_cast<QLabel*>(Widget())->setText(FromRoman(text));
}

void StaticText::SetTextColor(Color color)
{
    mTextColor = color;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::WindowText, QColor(color.Red(), color.Green(), color.Blue()));
    Widget()->setPalette(palette);
}

void StaticText::SetTextAlign(Align align)
{
    const Qt::Alignment horizontal = align == Align::Center  ? Qt::AlignHCenter
                                     : align == Align::Right ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
}

void StaticText::SetMultiline(bool multiline)
{
    mMultiline = multiline;
    auto* label = static_cast<QLabel*>(Widget());
    label->setWordWrap(multiline);
    // The mask keeps the left, centre or right choice and replaces only the vertical part.
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask)
                        | (multiline ? Qt::AlignTop : Qt::AlignVCenter));
}
