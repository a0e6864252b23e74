// While a sheet hangs on a window, the window's commands are answered by the application alone, so that only what
// the application itself offers stays enabled. One attachment serves every window that shows a sheet.
#pragma once

#include "platform/framework/LAttachment.h"
#include "platform/toolbox/MacWindows.h"

class LWindow;

class OMSheetDialogAttachment : public LAttachment {
public:
    OMSheetDialogAttachment();

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;
};

// Shows the sheet on the window, taking down any other sheet the window shows.
void OMShowSheet(WindowRef sheet, LWindow& window);
// Takes down the window's sheet and selects the window; the menus are asked again when it was this sheet.
void OMHideSheet(WindowRef sheet, LWindow& window);

// A sheet shown on its window from construction until it goes; a sheet holds one while it is up.
class OMShownSheet {
public:
    OMShownSheet(WindowRef sheet, LWindow& window) : mSheet(sheet), mWindow(window) { OMShowSheet(sheet, window); }
    ~OMShownSheet() { OMHideSheet(mSheet, mWindow); }
    OMShownSheet(const OMShownSheet&) = delete;
    OMShownSheet& operator=(const OMShownSheet&) = delete;

private:
    WindowRef mSheet;
    LWindow& mWindow;
};
