#include "Macintosh/script-window/OMSmartTypeTable.h"

#include "Common/smart-type/OBSmartTypeWindow.h"
#include "Core/Macintosh/OMGraphicsImp.h"

#include <algorithm>

namespace {

constexpr int kTextInset = 2;
constexpr double kTableTextSize = 12;
constexpr Drawing::Color kSelectedRow{0xB5B5, 0xD5D5, 0xFFFF};

void SetTableFont(Drawing::Port& port)
{
    port.SetTextFont(OMGraphicsImp::FamilyFor("Geneva"));
    port.SetTextSize(kTableTextSize);
    port.SetTextFace(0);
}

} // namespace

OMSmartTypeTable::OMSmartTypeTable(LStream& stream)
    : LPane(stream.RequireFrame(), stream.ReadPaneID()), mColumns(std::max<SInt32>(1, stream.ReadCode("columns", 1)))
{
}

int OMSmartTypeTable::TextWidth(const std::string& text)
{
    Drawing::ImagePort port(1, 1);
    SetTableFont(port);
    return static_cast<int>(port.TextWidth(text) + 0.5);
}

int OMSmartTypeTable::ColumnWidth() const
{
    return std::max(1, GetFrame().Width() / mColumns);
}

void OMSmartTypeTable::DrawSelf(Drawing::Port& port)
{
    const Drawing::Rect frame{0, 0, GetFrame().Height(), GetFrame().Width()};
    port.SetForeColor(Drawing::kWhite);
    port.PaintRect(frame);
    SetTableFont(port);
    const Drawing::FontInfo font = port.GetFontInfo();
    static const std::vector<OBSmartTypeListItem> kNoRows;
    const std::vector<OBSmartTypeListItem>& items = mRows ? mRows->GetItems() : kNoRows;
    const int width = ColumnWidth();
    const Drawing::Region whole = port.GetClip();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const int top = static_cast<int>(index) / mColumns * kRowHeight;
        const int left = static_cast<int>(index) % mColumns * width;
        if (top >= frame.bottom)
            break;
        if (static_cast<std::int32_t>(index) == mRows->GetSelectedIndex()) {
            port.SetForeColor(kSelectedRow);
            port.PaintRect({top, left, top + kRowHeight, left + width});
        }
        port.SetForeColor(Drawing::kBlack);
        Drawing::Region cell(Drawing::Rect{top, left + kTextInset, top + kRowHeight, left + width - kTextInset});
        cell.Intersect(whole);
        port.SetClip(cell);
        port.MoveTo({left + kTextInset, top + (kRowHeight + font.ascent - font.descent) / 2});
        port.DrawText(items[index].GetDisplayText());
        port.SetClip(whole);
    }
    port.SetForeColor(Drawing::Color{0x8000, 0x8000, 0x8000});
    port.FrameRect(frame);
}

void OMSmartTypeTable::ClickSelf(const EventRecord&, Drawing::Point localPoint)
{
    if (localPoint.v < 0 || localPoint.h < 0 || localPoint.h >= mColumns * ColumnWidth())
        return;
    std::int32_t cell = localPoint.v / kRowHeight * mColumns + localPoint.h / ColumnWidth();
    BroadcastMessage(mClickMessage, &cell);
}
