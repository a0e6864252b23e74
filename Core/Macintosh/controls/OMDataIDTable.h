// A one-column list whose rows each hold one 32-bit identifier; the helper names the rows by it.
#pragma once

#include "Core/Macintosh/controls/OMBasicHiliteTableView.h"

class OMDataIDTable : public OMBasicHiliteTableView {
public:
    static constexpr ClassIDT class_ID = FourCC("IDtb");

    OMDataIDTable(const Drawing::Rect& frame, PaneIDT paneID, const OMTableSettings& settings, LCommander* superCommander);
    // As a table of its description, with no rows.
    explicit OMDataIDTable(LStream& stream);

    // Broadcast after every click on a row, once the click has selected it; 0 broadcasts nothing.
    void SetClickMessage(MessageT message) { mClickMessage = message; }

    // A new last row, without refreshing.
    void AppendID(SInt32 identifier);
    // -1 when the cell holds no identifier.
    SInt32 GetCellID(const STableCell& cell) const;
    // (0, 0) when absent.
    STableCell FindCellForID(SInt32 identifier) const;
    // Selects the cell before it when rows remain; nothing when absent.
    void RemoveID(SInt32 identifier);
    // -1 when nothing is selected.
    SInt32 GetSelectedID() const;
    void SelectID(SInt32 identifier);
    void RefreshID(SInt32 identifier);

    SInt32 GetHelperIndex(const STableCell& cell) const override { return GetCellID(cell); }
    // Only data of exactly one identifier is taken.
    bool ItemIsAcceptable(DragRef drag, DragItemRef item) override;
    void ReceiveDragItem(DragRef drag, DragItemRef item) override;

protected:
    void ClickCell(const STableCell& cell, const EventRecord& mouseDown) override;

private:
    MessageT mClickMessage = 0;
};
