/*
 * Loads the PNG named after a four-character type from the icons folder of a bundle and draws it
 * scaled to its frame. The pane owns one image at a time, released when the type changes or the
 * pane goes away.
 */
#include "Core/Macintosh/controls/OMIconPane.h"

#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCRef.h"

#include <algorithm>

namespace {

// The four characters of the type, trailing blanks dropped ('TEXT' names icons/TEXT.png).
std::string NameOfType(OSType type)
{
    std::string name;
    for (int shift = 24; shift >= 0; shift -= 8)
        name += static_cast<char>((type >> shift) & 0xFF);
    // For four blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the name is empty.
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

} // namespace

OMIconPane::OMIconPane(const Drawing::Rect& frame, PaneIDT paneID, OSType iconType, CFBundleRef bundle)
    : LPane(frame, paneID), mBundle(bundle)
{
    SetIconType(iconType);
}

OMIconPane::~OMIconPane()
{
    CGImageRelease(mIconRef);
}

void OMIconPane::SetIconType(OSType iconType)
{
    mIconType = iconType;
    CGImageRelease(mIconRef);
    const OMCRef<CFURLRef> url(OMCBundle(mBundle).CopyResourceURL(NameOfType(iconType), "png", "icons"), true);
    mIconRef = OMCImageDataProvider(url.Get()).CreateImage(OMCImageDataProvider::kPNG, nullptr, false, 0);
    Refresh();
}

void OMIconPane::DrawSelf(Drawing::Port& port)
{
    if (!mIconRef)
        return;
    const int width = GetFrame().Width();
    const int height = GetFrame().Height();
    // The smaller ratio keeps both sides inside: a 128 by 128 icon in a frame 64 wide and 32 high
    // is scaled by 0.25 to 32 by 32, with left 16 and top 0.
    const double scale = std::min(double(width) / CGImageGetWidth(mIconRef), double(height) / CGImageGetHeight(mIconRef));
    const int shownWidth = static_cast<int>(CGImageGetWidth(mIconRef) * scale);
    const int shownHeight = static_cast<int>(CGImageGetHeight(mIconRef) * scale);
    const int left = (width - shownWidth) / 2;
    const int top = (height - shownHeight) / 2;
    port.DrawImage(CGImageGetQImage(mIconRef), {top, left, top + shownHeight, left + shownWidth});
}
