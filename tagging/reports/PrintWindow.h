// The preview of a report: its pages as pictures on a canvas of a page's size, shown one at a time; Page Up and
// Page Down step through them. One window at a time; it stays open after the report until it is closed.
#pragma once

#include "platform/rbframework/Window.h"

#include <memory>
#include <string>
#include <vector>

class Canvas;
class Picture;
class PushButton;

class PrintWindow : public Window {
public:
    static constexpr int kCanvasWidth = 553;
    static constexpr int kCanvasHeight = 729;
    // The old system's characters of the page keys.
    static constexpr char kPageUpKey = 0x0B;
    static constexpr char kPageDownKey = 0x0C;

    PrintWindow();

    // The open one, or a new one.
    static PrintWindow& Shared();

    // Replaces the pages shown with these, the first in view, and shows the window.
    void ShowPages(std::vector<std::shared_ptr<Picture>> pages);
    int PageCount() const { return static_cast<int>(mPages.size()); }
    // From 0; -1 while there is none.
    int ShownPage() const { return mShownPage; }

    void ClosePB_Action() { Close(); }

    Canvas& Canvas1() const { return *mCanvas; }
    PushButton& ClosePB() const { return *mClosePB; }

protected:
    // A page key steps one page, no further than the first or the last.
    bool KeyDown(const std::string& key) override;

private:
    void ShowPage(int page);

    Canvas* mCanvas;
    PushButton* mClosePB;
    std::vector<std::shared_ptr<Picture>> mPages;
    int mShownPage = -1;
};
