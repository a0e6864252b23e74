// The cells of the smart type window, "[S] Scene Heading" for an item with a letter; the selected cell highlighted.
// The items fill the cells row by row in as many equal columns as the layout's "columns" (one when absent). A click
// on a cell tells its listeners the cell's index.
#pragma once

#include "platform/LBroadcaster.h"
#include "platform/LPane.h"
#include "platform/URegistrar.h"

class OBSmartTypeWindow;

class OMSmartTypeTable : public LPane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("StcL");
    static constexpr int kRowHeight = 16;

    explicit OMSmartTypeTable(LStream& stream);

    std::int32_t GetColumnCount() const { return mColumns; }

    // The width a row's text takes in the table's font.
    static int TextWidth(const std::string& text);
    // The rows and the selection drawn are the window's; none until it is given.
    void ShowRowsOf(const OBSmartTypeWindow& rows) { mRows = &rows; }
    void SetClickMessage(MessageT message) { mClickMessage = message; }

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    // Never 0, so that a table narrower than its columns still maps points to cells.
    int ColumnWidth() const;

    const OBSmartTypeWindow* mRows = nullptr;
    MessageT mClickMessage = 0;
    std::int32_t mColumns = 1;
};
