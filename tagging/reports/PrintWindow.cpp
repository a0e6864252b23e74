/*
 * Shows a finished report as a row of page pictures, one at a time, as the backdrop of a canvas.
 * ShowPages takes the pictures and opens the first; the page keys and ShowPages alike go through
 * ShowPage, which keeps the index in range.
 */
#include "tagging/reports/PrintWindow.h"

#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/PushButton.h"

#include <algorithm>

namespace {

constexpr int kPreviewWidth = 573;
constexpr int kPreviewHeight = 784;
constexpr int kPreviewTextSize = 10;

} // namespace

PrintWindow::PrintWindow()
{
    SetTitle("Untitled");
    SetWidth(kPreviewWidth);
    SetHeight(kPreviewHeight);
    // Anchored to nothing: the page keeps its size and place when the window is resized.
    mCanvas = &Add<Canvas>("Canvas1");
    // The canvas ends at 737 (8 + 729), which leaves the close button at 753 below the page.
    mCanvas->SetBounds(10, 8, kCanvasWidth, kCanvasHeight);
    mClosePB = &Add<PushButton>("ClosePB", "close");
    mClosePB->SetBounds(468, 753, 69, 20);
    mClosePB->SetTextSize(kPreviewTextSize);
    mClosePB->Action = [this] { ClosePB_Action(); };
}

PrintWindow& PrintWindow::Shared()
{
    return Window::Instance<PrintWindow>();
}

void PrintWindow::ShowPages(std::vector<std::shared_ptr<Picture>> pages)
{
    mPages = std::move(pages);
    // With no pages ShowPage returns early, so this reset is what makes ShownPage report -1.
    mShownPage = -1;
    ShowPage(0);
    Show();
}

bool PrintWindow::KeyDown(const std::string& key)
{
    if (key == std::string(1, kPageUpKey))
        ShowPage(mShownPage - 1);
    else if (key == std::string(1, kPageDownKey))
        ShowPage(mShownPage + 1);
    else
        return false;
    return true;
}

void PrintWindow::ShowPage(int page)
{
    // Needed before the clamp, whose upper bound would be -1 and so below its lower one.
    if (mPages.empty())
        return;
    // With three pages, Page Down on the last asks for page 3 and gets 2 again.
    mShownPage = std::clamp(page, 0, PageCount() - 1);
    mCanvas->SetBackdrop(mPages[static_cast<std::size_t>(mShownPage)]);
}
