/*
 * Keeps one borrowed pointer per palette kind, null until installed.
 */
#include "Core/Common/base/OBPalette.h"

#include <array>

namespace {

// Indexed by the value of Kind; a third kind needs a longer array.
std::array<OBPalette*, 2>& Installed()
{
    static std::array<OBPalette*, 2> palettes{};
    return palettes;
}

} // namespace

OBPalette* OBPalette::Get(Kind kind)
{
    return Installed()[static_cast<std::size_t>(kind)];
}

void OBPalette::Install(Kind kind, OBPalette* palette)
{
    Installed()[static_cast<std::size_t>(kind)] = palette;
}
