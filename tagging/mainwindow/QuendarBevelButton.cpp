/*
 * Gives a bevel button its caption font and size as it is constructed.
 */
#include "tagging/mainwindow/QuendarBevelButton.h"

namespace {

constexpr int kButtonCaptionSize = 10;

} // namespace

QuendarBevelButton::QuendarBevelButton(const std::string& caption) : BevelButton(caption)
{
    SetTextFont("System");
    SetTextSize(kButtonCaptionSize);
}
