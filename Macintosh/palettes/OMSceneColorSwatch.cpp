/*
 * Finds a scene colour's image in the program's bundle.
 */
#include "Macintosh/palettes/OMSceneColorSwatch.h"

#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCURL.h"

#include <array>

namespace {

// In the order of the scene colour indexes, after no colour.
constexpr std::array<const char*, 7> kSwatches = {"red", "orange", "yellow", "lightgreen", "blue", "violet", "granite"};

} // namespace

std::string OMSceneColorSwatchPath(std::int32_t color)
{
    // Colour 1 is entry 0, so colour 4 reads entry 3, lightgreen; without this check colour 0
    // would read before the array and 8 past its end.
    if (color < 1 || color > static_cast<std::int32_t>(kSwatches.size()))
        return {};
    const OMCBundle bundle;
    const CFURLRef url = bundle.CopyResourceURL(kSwatches[static_cast<std::size_t>(color - 1)], "png", "");
    if (url == nullptr)
        return {};
    const OMCURL holder(url, false);
    return holder.GetPath();
}
