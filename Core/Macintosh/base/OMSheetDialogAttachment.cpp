/*
 * Records which sheet hangs on which window and puts one shared attachment on those windows.
 * OMShowSheet clears the window's old record before adding the new one, and OMHideSheet removes
 * it; both go through TakeDown. While attached, ExecuteSelf passes the window's command status
 * questions to the application.
 */
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"

#include "platform/framework/LApplication.h"
#include "platform/framework/LWindow.h"

#include <map>
#include <memory>

namespace {

// The sheet each window shows; the attachment lives while any window has a record.
struct SheetRecords {
    std::map<LWindow*, WindowRef> sheets;
    std::unique_ptr<OMSheetDialogAttachment> attachment;
};

SheetRecords& Records()
{
    static SheetRecords records;
    return records;
}

// False when the window had no record.
bool TakeDown(LWindow& window)
{
    SheetRecords& records = Records();
    const auto found = records.sheets.find(&window);
    if (found == records.sheets.end())
        return false;
    if (found->second)
        HideSheetWindow(found->second);
    // Must come before the reset below, which destroys the attachment once no window has a record.
    window.RemoveAttachment(*records.attachment);
    records.sheets.erase(found);
    if (records.sheets.empty())
        records.attachment.reset();
    window.Select();
    return true;
}

} // namespace

// The false keeps the window from giving its own answer after the application's.
OMSheetDialogAttachment::OMSheetDialogAttachment() : LAttachment(msg_CommandStatus, false) {}

void OMSheetDialogAttachment::ExecuteSelf(MessageT /*message*/, void* parameter)
{
    // The command is disabled first, so it stays off when there is no application to ask.
    auto& status = *static_cast<SCommandStatus*>(parameter);
    *status.enabled = false;
    if (LApplication* application = LApplication::GetCurrent())
        application->FindCommandStatus(status.command, *status.enabled, *status.usesMark, *status.mark, *status.name);
}

void OMShowSheet(WindowRef sheet, LWindow& window)
{
    TakeDown(window);
    SheetRecords& records = Records();
    // Tested after TakeDown, which may just have destroyed the attachment.
    if (!records.attachment)
        records.attachment = std::make_unique<OMSheetDialogAttachment>();
    LCommander::SetUpdateCommandStatus(true);
    ShowSheetWindow(sheet, window.GetMacWindow());
    records.sheets[&window] = sheet;
    window.AddAttachment(*records.attachment);
}

void OMHideSheet(WindowRef sheet, LWindow& window)
{
    const auto found = Records().sheets.find(&window);
    // Worked out now, because TakeDown erases the record that found points to.
    const bool heldThis = found != Records().sheets.end() && found->second == sheet;
    if (TakeDown(window) && heldThis)
        LCommander::SetUpdateCommandStatus(true);
}
