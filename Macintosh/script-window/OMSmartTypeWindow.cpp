#include "Macintosh/script-window/OMSmartTypeWindow.h"

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBException.h"
#include "Macintosh/script-window/OMSmartTypeTable.h"
#include "platform/Layouts.h"
#include "platform/MacWindows.h"

#include <algorithm>

namespace {

// Room for the row's inset, the frame and a margin.
constexpr int kWidthBesideText = 28;
constexpr int kMinimumWidth = 80;
constexpr int kGapAboveLine = 10;

Rect ToRect(int left, int top, int width, int height)
{
    return Rect{static_cast<SInt16>(top), static_cast<SInt16>(left), static_cast<SInt16>(top + height),
                static_cast<SInt16>(left + width)};
}

} // namespace

OMSmartTypeWindow::OMSmartTypeWindow(LStream& stream) : OMWindow(CreateWindowFromStream(stream), nullptr)
{
    SetPaneID(stream.ReadPaneID());
}

OMSmartTypeWindow::~OMSmartTypeWindow() = default;

void OMSmartTypeWindow::RegisterClasses()
{
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMSmartTypeWindow>);
    URegistrar::RegisterClass(OMSmartTypeTable::class_ID, &CreateFromStream<OMSmartTypeTable>);
}

std::unique_ptr<OMSmartTypeWindow> OMSmartTypeWindow::Make()
{
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, nullptr);
    auto* made = dynamic_cast<OMSmartTypeWindow*>(window.get());
    if (made == nullptr)
        throw OBException("View " + std::to_string(kViewID) + " is no smart type window", -1);
    window.release();
    return std::unique_ptr<OMSmartTypeWindow>(made);
}

void OMSmartTypeWindow::FinishCreateSelf()
{
    OMWindow::FinishCreateSelf();
    // A list that comes and goes with typing is no window to choose from the Window menu.
    ChangeWindowAttributes(GetMacWindow(), kWindowNoAttributes, kWindowInWindowMenuAttribute);
    mTable = dynamic_cast<OMSmartTypeTable*>(FindPaneByID(kTableID));
    if (mTable == nullptr)
        return;
    mTable->AddListener(this);
    mTable->SetClickMessage(kClickMessage);
    mTable->ShowRowsOf(*this);
}

void OMSmartTypeWindow::ListenToMessage(MessageT message, void* parameter)
{
    if (message != kClickMessage || parameter == nullptr)
        return;
    const std::int32_t row = *static_cast<const std::int32_t*>(parameter);
    if (row >= 0 && row < static_cast<std::int32_t>(GetItems().size()))
        RowClicked(row);
}

void OMSmartTypeWindow::RowClicked(std::int32_t index)
{
    OBSmartTypeWindow::Select(index);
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
    if (IsWindowVisible(GetMacWindow()))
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
    SetWindowBounds(GetMacWindow(), kWindowContentRgn, &bounds);
    if (mTable != nullptr)
        mTable->SetFrame(Drawing::Rect{0, 0, height, width});
    LWindow::Show();
}

void OMSmartTypeWindow::HideWindow()
{
    Rect bounds{};
    GetWindowBounds(GetMacWindow(), kWindowStructureRgn, &bounds);
    OBSmartTypeMgr::Prefs().mWindowRect = OBGenericRect<int>(bounds.left, bounds.top, bounds.right, bounds.bottom);
    LWindow::Hide();
}

void OMSmartTypeWindow::RowsChanged()
{
    if (mTable != nullptr)
        mTable->Refresh();
}

void OMSmartTypeWindow::SelectionChanged()
{
    if (mTable != nullptr)
        mTable->Refresh();
}
