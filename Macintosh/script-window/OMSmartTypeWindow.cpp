/*
 * Connects the smart type list to a Carbon window and the table inside it. Changes of rows and
 * selection are passed down to the table; a click travels back up as a message, becomes the
 * selection and is then accepted through OBSmartTypeMgr. The place and width are worked out only
 * when a hidden window is shown. A layout may lack the table, so code that uses it checks for null
 * first.
 */
#include "Macintosh/script-window/OMSmartTypeWindow.h"

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Macintosh/script-window/OMSmartTypeTable.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/Layouts.h"
#include "platform/toolbox/MacWindows.h"

#include <algorithm>

namespace {

// Room for the cell's inset, the frame and a margin.
constexpr int kWidthBesideText = 28;
constexpr int kMinimumWidth = 80;
constexpr int kGapAboveLine = 10;

// Rect stores top before left and edges instead of sizes, in 16 bits: left 100, top 520, width
// 200, height 150 become {520, 100, 670, 300}.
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
    // Both classes must be registered before Make runs, because the layout's panes are created
    // through the registry.
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMSmartTypeWindow>);
    URegistrar::RegisterClass(OMSmartTypeTable::class_ID, &CreateFromStream<OMSmartTypeTable>);
}

std::unique_ptr<OMSmartTypeWindow> OMSmartTypeWindow::Make()
{
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, nullptr);
    auto* made = dynamic_cast<OMSmartTypeWindow*>(window.get());
    if (made == nullptr)
        throw OBException("View " + std::to_string(kViewID) + " is no smart type window", -1);
    // Ownership changes hands only after the cast has succeeded; when the throw above happens, the
    // unique_ptr still destroys the view of the wrong class.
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
    // Until this is set the table broadcasts message 0, which ListenToMessage ignores.
    mTable->SetClickMessage(kClickMessage);
}

void OMSmartTypeWindow::ListenToMessage(MessageT message, void* parameter)
{
    if (message == kClickMessage && parameter != nullptr)
        CellClicked(*static_cast<const std::int32_t*>(parameter));
}

std::int32_t OMSmartTypeWindow::GetColumnCount() const
{
    return mTable != nullptr ? mTable->GetColumnCount() : 1;
}

void OMSmartTypeWindow::CellClicked(std::int32_t cell)
{
    if (cell < 0 || cell >= GetCellCount())
        return;
    // AcceptSelection takes no index, so the clicked cell has to become the selection first.
    OBSmartTypeWindow::Select(cell);
    // An empty cell holds nothing to accept.
    if (cell < static_cast<std::int32_t>(GetItems().size()))
        OBSmartTypeMgr::Get().AcceptSelection();
}

int OMSmartTypeWindow::NeededWidth() const
{
    int widest = 0;
    for (const OBSmartTypeListItem& item : GetItems())
        widest = std::max(widest, OMSmartTypeTable::TextWidth(item.GetDisplayText()));
    // A widest text of 172 pixels needs 200. An empty list needs 28, which PlacedBounds raises to
    // its minimum.
    return widest + kWidthBesideText;
}

Rect OMSmartTypeWindow::PlacedBounds(const OBGenericPoint<int>& position) const
{
    const OBGenericRect<int>& remembered = OBSmartTypeMgr::Prefs().mWindowRect;
    const int height = remembered.mDimension.mHeight;
    int top = position.mY;
    // The screen that holds the caret, not the desktop of all screens.
    const OBGenericRect<int> screen = OBGraphics::GetDisplayBoundsFor(OBGenericRect<int>(position.mX, position.mY,
                                                                                          position.mX + 1,
                                                                                          position.mY + 1));
    if (OBSmartTypeMgr::Prefs().mAutoPositionWindow) {
        Rect structure{};
        Rect content{};
        GetWindowBounds(GetMacWindow(), kWindowStructureRgn, &structure);
        GetWindowBounds(GetMacWindow(), kWindowContentRgn, &content);
        const int frames = (content.top - structure.top) + (structure.bottom - content.bottom);
        // With a height of 150 and frames of 20, a caret at 700 would need 870. On a screen ending
        // at 800 the top becomes 700 - (10 + 20 + 150) = 520; on one ending at 1000 it becomes
        // 720.
        if (top + height + frames > screen.Bottom())
            top -= kGapAboveLine + frames + height;
        else
            top += frames;
    }
    const int needed = NeededWidth();
    int width = remembered.mDimension.mWidth;
    // The needed width counts only between the two limits: 60 is raised to 80, and 200 stays 200
    // on a wider screen. A need that reaches the screen's width falls back to the remembered
    // width.
    if (kMinimumWidth > needed)
        width = kMinimumWidth;
    else if (screen.mDimension.mWidth > needed)
        width = needed;
    return ToRect(position.mX, top, width, height);
}

void OMSmartTypeWindow::ShowWindow(const std::string& title, const OBGenericPoint<int>& position)
{
    // A list already on screen keeps its place and size while its contents change; only the title
    // below is brought up to date.
    if (!IsWindowVisible(GetMacWindow())) {
        const Rect bounds = PlacedBounds(position);
        SetWindowBounds(GetMacWindow(), kWindowContentRgn, &bounds);
        // The table's frame is relative to the window's content, so it starts at 0, 0 and covers
        // all of it.
        if (mTable != nullptr)
            mTable->SetFrame(Drawing::Rect{0, 0, bounds.bottom - bounds.top, bounds.right - bounds.left});
        LWindow::Show();
    }
    CFStringRef shown = nullptr;
    CopyWindowTitleAsCFString(GetMacWindow(), &shown);
    const OMCString current(shown, true);
    if (current.ToStdString() != title)
        SetWindowTitleWithCFString(GetMacWindow(), OMCString(title).Get());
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
    if (mTable == nullptr)
        return;
    std::vector<std::string> texts;
    for (const OBSmartTypeListItem& item : GetItems())
        texts.push_back(item.GetDisplayText());
    // ShowTexts also clears the highlight, so the selected row is marked again only by a following
    // SelectionChanged.
    mTable->ShowTexts(texts);
}

void OMSmartTypeWindow::SelectionChanged()
{
    if (mTable != nullptr)
        mTable->ShowSelected(GetSelectedIndex());
}
