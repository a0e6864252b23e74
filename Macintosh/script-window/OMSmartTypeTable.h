// The cells of the smart type window, "[S] Scene Heading" for an item with a letter; the selected cell highlighted
// and scrolled into view, so that a list longer than the window still shows it. The texts fill the cells row by row
// in as many equal columns as the layout's "columns" (one when absent). A click on a cell tells its listeners the
// cell's index; the table never takes the keys, which stay with the script being typed.
#pragma once

#include "Core/Macintosh/controls/OMBasicHiliteTableView.h"

#include <cstdint>
#include <string>
#include <vector>

class OMSmartTypeTable : public OMBasicHiliteTableView {
public:
    static constexpr ClassIDT class_ID = FourCC("StcL");
    static constexpr int kRowHeight = 16;

    explicit OMSmartTypeTable(LStream& stream);

    std::int32_t GetColumnCount() const { return static_cast<std::int32_t>(GetColCount()); }

    // The width a row's text takes in the table's font.
    static int TextWidth(const std::string& text);
    // The table holds these texts in place of its cells, with nothing selected, scrolled to the top.
    void ShowTexts(const std::vector<std::string>& texts);
    // The cell of the index becomes the only one selected and is scrolled into view; -1 selects none.
    void ShowSelected(std::int32_t index);
    void SetClickMessage(MessageT message) { mClickMessage = message; }

    void PlaceChanged() override;

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    MessageT mClickMessage = 0;
};
