// What the casting sheet's panels do to their tables themselves, each with the table's broadcasting off, so that
// their own changes do not come back to them as the user's.
#pragma once

#include "platform/framework/LSheet.h"

#include <cstddef>
#include <memory>

class LPane;
class OMDataIDTable;
class OMSpeechEditSheet;
class OMTableHelper;

// The panel's table, heard by the sheet and named by the helper.
OMDataIDTable& OMSetUpIDTable(OMSpeechEditSheet& sheet, ResIDT panel, PaneIDT tableID,
                              std::unique_ptr<OMTableHelper> helper);

// No selection, and the identifiers 0 to count - 1 as its rows.
void OMFillIDTable(OMDataIDTable& table, std::size_t count);
// -1 clears the selection.
void OMSelectIDQuietly(OMDataIDTable& table, SInt32 identifier);
void OMEnableWhen(LPane& pane, bool enable);
