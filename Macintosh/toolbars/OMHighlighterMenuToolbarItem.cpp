/*
 * Keeps the highlighter item's menu and icon in step with the current highlight color. The
 * constructor copies the menu, gives the pens their pictures and loads the icon's image and mask,
 * which the object holds until its destructor. When a document window shows a text, UpdateStatus
 * has UpdateChecks mark the current color and UpdateIcon redraw the icon in it.
 */
#include "Macintosh/toolbars/OMHighlighterMenuToolbarItem.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Macintosh/base/OMApp.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCToolbarItemControlController.h"
#include "platform/framework/LWindow.h"

namespace {

struct PenImage {
    MenuItemIndex index;
    const char* image;
};

// Pictures are matched to items by position alone, so a change in the menu's order needs the same
// change here. Item 8 has no entry and gets no picture.
constexpr PenImage kPenImages[] = {
    {3, "highyellow.png"},    {4, "highgreen.png"},      {5, "highblue.png"},     {6, "highpink.png"},
    {7, "highorange.png"},    {9, "lightenred.png"},     {10, "lightenorange.png"}, {11, "lightenyellow.png"},
    {12, "lightengreen.png"}, {13, "lightenblue.png"},   {14, "lightenpurple.png"}, {15, "lightengray.png"},
};

constexpr MenuItemIndex kFirstPen = 3;
// Scales a color channel to the range 0 to 1: 65535 becomes 1.0 and 32768 about 0.5.
constexpr double kChannelMax = 65535.0;

OBColor CurrentColor()
{
    return OMHighlightColor(static_cast<std::uint32_t>(kCmdHighlight));
}

CGImageRef LoadImage(const char* name)
{
    const OMCImage image(name, CFBundleGetMainBundle());
    // The caller owns the returned reference, which keeps the picture alive after the local
    // OMCImage is gone.
    return CGImageRetain(image.GetCGImage());
}

OMCImageView* ViewOf(HIToolbarItemRef item)
{
    auto* controller = OMCToolbarItemControlController::Find(item);
    return dynamic_cast<OMCImageView*>(controller ? controller->GetControl() : nullptr);
}

} // namespace

OMHighlighterMenuToolbarItem::OMHighlighterMenuToolbarItem(HIToolbarItemRef item)
    : OMCToolbarItemImp(item), mMenu(CopyMenu()), mImage(LoadImage("hilighter.png")), mMask(LoadImage("hilighterMask.png"))
{
    // Pens beyond the menu's end are skipped: with 10 items, those numbered 11 to 15 get no
    // picture.
    if (mMenu)
        for (const PenImage& pen : kPenImages)
            if (pen.index <= CountMenuItems(mMenu)) {
                const OMCImage image(pen.image, CFBundleGetMainBundle());
                SetMenuItemImage(mMenu, pen.index, image.GetCGImage());
            }
    OMApp* app = OMApp::GetInstance();
    MenuCommand first = 0;
    // TakeHighlighterFirstUse is asked last, so it is not called unless the first pen's command
    // could be read. When it agrees, that pen's color becomes the current one.
    if (app && mMenu && GetMenuItemCommandID(mMenu, kFirstPen, &first) == noErr && app->TakeHighlighterFirstUse())
        app->SetHighlightColor(OMHighlightColor(first));
}

OMHighlighterMenuToolbarItem::~OMHighlighterMenuToolbarItem()
{
    CGImageRelease(mImage);
    CGImageRelease(mMask);
    if (mMenu)
        ReleaseMenu(mMenu);
}

void OMHighlighterMenuToolbarItem::UpdateStatus(OMCCommandStateUpdater&, WindowRef window)
{
    auto* documentWindow = dynamic_cast<OMDocumentWindow*>(LWindow::FetchWindowObject(window));
    auto* controller = dynamic_cast<OMCMenuToolbarItemController*>(OMCToolbarItemControlController::Find(GetItemRef()));
    const bool showsText = documentWindow && documentWindow->GetTextDisplay();
    if (showsText)
        UpdateChecks();
    if (controller)
        controller->SetEnabled(showsText);
    if (showsText)
        UpdateIcon();
}

void OMHighlighterMenuToolbarItem::UpdateChecks()
{
    if (!mMenu)
        return;
    const OBColor current = CurrentColor();
    // The last item is kept out of the loop and is checked when no other matches. With 16 items, 1
    // to 15 are compared and 16 gets the mark only if none of them had the color.
    const MenuItemIndex last = CountMenuItems(mMenu);
    bool found = false;
    for (MenuItemIndex index = 1; index < last; ++index) {
        // Set to 0 for each item, so a command that cannot be read counts as no pen.
        MenuCommand command = 0;
        GetMenuItemCommandID(mMenu, index, &command);
        // Separators carry no pen.
        const bool matches = command != 0 && OMHighlightColor(command) == current;
        CheckMenuItem(mMenu, index, matches);
        found = found || matches;
    }
    if (last > 0)
        CheckMenuItem(mMenu, last, !found);
}

CGImageRef OMHighlighterMenuToolbarItem::CreateIconImage() const
{
    const OBColor color = CurrentColor();
    return CGImageCreateColoredAndMasked(color.GetRed() / kChannelMax, color.GetGreen() / kChannelMax, color.GetBlue() / kChannelMax,
                                         mImage, mMask, kIconSide, kIconSide);
}

void OMHighlighterMenuToolbarItem::UpdateIcon()
{
    OMCImageView* view = ViewOf(GetItemRef());
    if (!view)
        return;
    CGImageRef icon = CreateIconImage();
    // Falls back to the uncolored picture when no tinted one could be made. Only the tinted one is
    // released below, since mImage belongs to the item until its destructor.
    view->SetImage(icon ? icon : mImage);
    CGImageRelease(icon);
}
