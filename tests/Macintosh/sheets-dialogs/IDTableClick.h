// A press of the mouse on a row of an identifier table, as the user makes it.
#pragma once

#include "Core/Macintosh/controls/OMDataIDTable.h"

#include <gtest/gtest.h>

// Each press a second after the last, so that two never make a double click.
inline void ClickTableRow(OMDataIDTable& table, SInt32 identifier)
{
    static UInt32 clicks = 0;
    const STableCell cell = table.FindCellForID(identifier);
    ASSERT_FALSE(cell.IsNull());
    const OBGenericPoint<int> port =
        table.LocalToPort({20, int(cell.row - 1) * table.GetRowHeight() + table.GetRowHeight() / 2});
    const OBGenericPoint<int> global = table.PortToGlobal(port);
    EventRecord event;
    event.what = mouseDown;
    event.when = 1000 * ++clicks;
    event.where = {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
    table.Click(event, {port.mX, port.mY});
}
