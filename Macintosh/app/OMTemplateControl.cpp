/*
 * Draws a selectable icon with a name below it and reports its selection to listeners. The icon is
 * loaded once at construction and held until destruction. A click goes through SetSelected, which
 * changes the state, broadcasts and asks for a repaint. Deselecting is silent, so a listener can
 * clear another control from within its message handler.
 */
#include "Macintosh/app/OMTemplateControl.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/drawing/DrawingPort.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr int kIconSize = 64;
constexpr int kIconTop = 12;
constexpr int kNameTop = 82;
constexpr int kNameWidth = 168;
constexpr int kNameHeight = 34;
constexpr Drawing::Color kTemplateHighlight{0xB5B5, 0xD5D5, 0xFFFF};

// The keys must be in lower case, as they are compared with a lowered folder name.
constexpr std::array<std::pair<const char*, const char*>, 4> kCategoryIcons = {{
    {"scripts", "Film_Template"},
    {"tv templates", "TV_Template"},
    {"text documents", "Text_Template"},
    {"graphic novels", "GraphicNovel_Template"},
}};

std::string LowerCaseOf(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The image belongs to the caller; OMTemplateControl releases it in its destructor.
CGImageRef LoadTemplateIcon(const std::string& name)
{
    const OMCRef<CFURLRef> url(OMCBundle().CopyResourceURL(name, "png", "icons"), true);
    return OMCImageDataProvider(url.Get()).CreateImage(OMCImageDataProvider::kPNG, nullptr, false, 0);
}

} // namespace

OMTemplateControl::OMTemplateControl(const std::string& name, const std::string& folderPath, const std::string& iconName)
    : LPane({0, 0, kHeight, kWidth}),
      mName(name),
      mFolderPath(folderPath),
      mIconName(iconName),
      mIcon(LoadTemplateIcon(iconName))
{
}

OMTemplateControl::~OMTemplateControl()
{
    CGImageRelease(mIcon);
}

// "TV Templates" is lowered to "tv templates" and gives "TV_Template"; a name without an entry
// gives "appicon".
std::string OMTemplateControl::IconNameFor(const std::string& folderName)
{
    const std::string lower = LowerCaseOf(folderName);
    for (const auto& [category, icon] : kCategoryIcons)
        if (lower == category)
            return icon;
    return "appicon";
}

void OMTemplateControl::SetSelected(bool selected)
{
    if (selected != mSelected) {
        // Set before the broadcast, so that a listener that asks IsSelected gets the new state.
        // Selecting a selected control again broadcasts nothing.
        mSelected = selected;
        if (selected)
            BroadcastMessage(msg_Selected, this);
    }
    Refresh();
}

void OMTemplateControl::DrawSelf(Drawing::Port& port)
{
    const int width = GetFrame().Width();
    // At the standard width of 110 this is (110 - 64) / 2 = 23, so the icon spans 23 to 87 across
    // and 12 to 76 down.
    const int iconLeft = (width - kIconSize) / 2;
    const Drawing::Rect icon{kIconTop, iconLeft, kIconTop + kIconSize, iconLeft + kIconSize};
    // Wrapped within the control, which clips what lies outside it.
    const int nameWidth = std::min(kNameWidth, width);
    // At a width of 110 the name box shrinks from 168 to 110, which puts its left at 0; it ends at
    // 82 + 34 = 116, within the height of 119.
    const int nameLeft = (width - nameWidth) / 2;
    const Drawing::Rect name{kNameTop, nameLeft, kNameTop + kNameHeight, nameLeft + nameWidth};
    // The background is painted in white when not selected, which wipes out an earlier highlight.
    port.SetForeColor(mSelected ? kTemplateHighlight : Drawing::kWhite);
    port.PaintRect({0, 0, GetFrame().Height(), width});
    if (mIcon)
        port.DrawImage(CGImageGetQImage(mIcon), icon);
    port.SetForeColor(Drawing::kBlack);
    port.SetTextFont(Drawing::Font::InterfaceFamily());
    port.SetTextSize(Drawing::Font::InterfaceSize());
    port.SetTextFace(0);
    port.TextBox(OBMacRoman::FromUTF8(mName).text, name, Drawing::TextJustification::Center);
}

void OMTemplateControl::ClickSelf(const EventRecord& /*event*/, Drawing::Point /*localPoint*/)
{
    SetSelected(true);
}
