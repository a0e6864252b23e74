// A table with the system's highlight colour, active or not, and the list keys: navigation,
// Delete, Return and typing, each announced by its message.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OMBasicHiliteTableView : public OMTableView {
public:
    using OMTableView::OMTableView;

    // Keys the table does not take go on to the super-commander.
    bool HandleKeyPress(const EventRecord& keyEvent) override;

protected:
    void HiliteCellActively(Drawing::Port& port, const STableCell& cell) override;

private:
    bool HandleNavigationKey(unsigned char key, const EventRecord& keyEvent);
    STableCell NavigationTarget(unsigned char key) const;
    STableCell VisibleCellAt(int localV, const STableCell& fallback) const;
};
