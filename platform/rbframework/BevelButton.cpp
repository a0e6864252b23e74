/*
 * Hands PushButton a text-only QToolButton whose bevel shows even when the pointer is elsewhere,
 * since auto-raise is off.
 */
#include "platform/rbframework/BevelButton.h"

#include <QToolButton>

namespace {

QAbstractButton* MakeBevel()
{
    auto* button = new QToolButton;
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

} // namespace

BevelButton::BevelButton(const std::string& caption) : PushButton(MakeBevel(), caption)
{
}
