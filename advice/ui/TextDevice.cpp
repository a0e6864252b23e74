/*
 * Forwards each call to the Graphics it is given and keeps no state, so one device can serve many
 * surfaces.
 */
#include "advice/ui/TextDevice.h"

#include "platform/rbframework/Graphics.h"

namespace advice {

int TextDevice::StringWidth(const Graphics& g, const std::string& text) const
{
    return g.StringWidth(text);
}

int TextDevice::TextHeight(const Graphics& g) const
{
    return g.TextHeight();
}

void TextDevice::DrawString(Graphics& g, const std::string& text, int x, int y) const
{
    g.DrawString(text, x, y);
}

} // namespace advice
