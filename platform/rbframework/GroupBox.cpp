/*
 * Wraps a QGroupBox and keeps the caption only as its title, converting between Mac OS Roman and
 * Qt text each way.
 */
#include "platform/rbframework/GroupBox.h"

#include "platform/toolbox/QtStrings.h"

#include <QGroupBox>

GroupBox::GroupBox(const std::string& caption) : Control(new QGroupBox)
{
    SetCaption(caption);
}

std::string GroupBox::Caption() const
{
    return ToRoman(static_cast<QGroupBox*>(Widget())->title());
}

void GroupBox::SetCaption(const std::string& caption)
{
    static_cast<QGroupBox*>(Widget())->setTitle(FromRoman(caption));
}
