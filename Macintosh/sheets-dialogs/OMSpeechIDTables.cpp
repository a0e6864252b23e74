/*
 * Sets up and fills the casting panels' tables, with row identifiers that double as list indexes.
 */
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"

#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"

OMDataIDTable& OMSetUpIDTable(OMSpeechEditSheet& sheet, ResIDT panel, PaneIDT tableID,
                              std::unique_ptr<OMTableHelper> helper)
{
    auto& table = sheet.PanelPane<OMDataIDTable>(panel, tableID);
    table.AddListener(&sheet);
    // The table takes ownership of the helper.
    table.AdoptHelper(std::move(helper));
    return table;
}

void OMFillIDTable(OMDataIDTable& table, std::size_t count)
{
    const StStopBroadcasting quiet(table);
    table.UnselectAllCells();
    table.RemoveAllCells();
    table.InsertCols(1, 0, false);
    // A count of 3 gives rows 0, 1 and 2; a count of 0 leaves no rows.
    for (std::size_t identifier = 0; identifier < count; ++identifier)
        table.AppendID(static_cast<SInt32>(identifier));
    table.Refresh();
}

void OMSelectIDQuietly(OMDataIDTable& table, SInt32 identifier)
{
    // Needed even though the sheet is deaf during panel steps: the characters panel also selects
    // an actor while handling a click, when the sheet is listening, and the selection would come
    // back as the user's choice.
    const StStopBroadcasting quiet(table);
    if (identifier < 0)
        table.UnselectAllCells();
    else
        table.SelectID(identifier);
    table.Refresh();
}

void OMEnableWhen(LPane& pane, bool enable)
{
    if (enable)
        pane.Enable();
    else
        pane.Disable();
}
