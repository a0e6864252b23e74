/*
 * Shows help tags in one label window, made on first use and then given new text and a new place
 * for each later tag. The label is held through a QPointer, which turns null when the widget is
 * deleted, as closing it does here, so the next tag makes a fresh one.
 */
#include "platform/toolbox/HelpTags.h"

#include "platform/toolbox/QtStrings.h"

#include <QLabel>
#include <QPointer>

namespace {

QPointer<QLabel>& TagLabel()
{
    static QPointer<QLabel> label;
    return label;
}

QLabel& ShownLabel()
{
    QPointer<QLabel>& label = TagLabel();
    if (!label) {
        label = new QLabel;
        label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        label->setAttribute(Qt::WA_DeleteOnClose);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(3);
        label->setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid #a0a0a0; }");
    }
    return *label;
}

} // namespace

void HMDisplayTag(const std::string& text, const Drawing::Rect& globalRect)
{
    QLabel& label = ShownLabel();
    label.setText(FromRoman(text));
    label.adjustSize();
    // The size is settled first, so the label already fits its text when it appears; a rectangle
    // with bottom 100 puts the tag's top at 102.
    label.move(globalRect.left, globalRect.bottom + 2);
    label.show();
}

void HMHideTag()
{
    if (QLabel* label = TagLabel())
        label->hide();
}

std::string HMShownTagText()
{
    const QLabel* label = TagLabel();
    return label != nullptr && label->isVisible() ? ToRoman(label->text()) : std::string();
}
