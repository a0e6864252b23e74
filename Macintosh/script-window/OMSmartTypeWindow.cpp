#include "Macintosh/script-window/OMSmartTypeWindow.h"

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Macintosh/script-window/OMSmartTypeTable.h"
#include "platform/LWindow.h"
#include "platform/MacWindows.h"

#include <algorithm>

namespace {

// Room for the row's inset, the frame and a margin.
constexpr int kWidthBesideText = 28;
constexpr int kMinimumWidth = 80;
constexpr int kGapAboveLine = 10;

// Typing stays with the script: the list takes no target, even where the platform activates it.
class ListWindow : public LWindow {
public:
    using LWindow::LWindow;
    void Activate() override {}
};

Rect ToRect(int left, int top, int width, int height)
{
    return Rect{static_cast<SInt16>(top), static_cast<SInt16>(left), static_cast<SInt16>(top + height),
                static_cast<SInt16>(left + width)};
}

} // namespace

OMSmartTypeWindow::OMSmartTypeWindow()
{
    const OBGenericRect<int>& remembered = OBSmartTypeMgr::Prefs().mWindowRect;
    WindowRef window = nullptr;
    CreateNewWindow(kWindowNoActivationAttribute,
                    ToRect(remembered.Left(), remembered.Top(), remembered.mDimension.mWidth, remembered.mDimension.mHeight), &window);
    mWindow = std::make_unique<ListWindow>(window, nullptr);
    auto table = std::make_unique<OMSmartTypeTable>(
        Drawing::Rect{0, 0, remembered.mDimension.mHeight, remembered.mDimension.mWidth}, *this);
    mTable = table.get();
    mWindow->AddSubPane(std::move(table));
}

OMSmartTypeWindow::~OMSmartTypeWindow() = default;

void OMSmartTypeWindow::RowClicked(std::int32_t index)
{
    Select(index);
    OBSmartTypeMgr::Get().AcceptSelection();
}

int OMSmartTypeWindow::NeededWidth() const
{
    int widest = 0;
    for (const OBSmartTypeListItem& item : GetItems())
        widest = std::max(widest, OMSmartTypeTable::TextWidth(item.GetDisplayText()));
    return std::max(kMinimumWidth, widest + kWidthBesideText);
}

void OMSmartTypeWindow::ShowWindow(const std::string&, const OBGenericPoint<int>& position)
{
    if (IsWindowVisible(mWindow->GetMacWindow()))
        return;
    const int height = OBSmartTypeMgr::Prefs().mWindowRect.mDimension.mHeight;
    Rect screen{};
    GetAvailableWindowPositioningBounds(nullptr, &screen);
    int top = position.mY;
    // Near the bottom of the screen the list opens above the caret line.
    if (top + height > screen.bottom)
        top -= kGapAboveLine + height;
    const int width = std::min(NeededWidth(), static_cast<int>(screen.right - screen.left));
    const Rect bounds = ToRect(position.mX, top, width, height);
    SetWindowBounds(mWindow->GetMacWindow(), kWindowContentRgn, &bounds);
    mTable->SetFrame(Drawing::Rect{0, 0, height, width});
    mWindow->Show();
}

void OMSmartTypeWindow::HideWindow()
{
    Rect bounds{};
    GetWindowBounds(mWindow->GetMacWindow(), kWindowStructureRgn, &bounds);
    OBSmartTypeMgr::Prefs().mWindowRect = OBGenericRect<int>(bounds.left, bounds.top, bounds.right, bounds.bottom);
    mWindow->Hide();
}

void OMSmartTypeWindow::RowsChanged()
{
    mTable->Refresh();
}

void OMSmartTypeWindow::SelectionChanged()
{
    mTable->Refresh();
}
