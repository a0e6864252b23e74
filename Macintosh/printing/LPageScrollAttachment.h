// The print preview's navigation keys: Home and End go to the first and last page, Page Up and the up arrow back,
// Page Down and the down arrow on; other keys pass on.
#pragma once

#include "platform/framework/LAttachment.h"

class OMPrintPreviewDialog;

class LPageScrollAttachment : public LAttachment {
public:
    // The dialog must outlive the attachment.
    explicit LPageScrollAttachment(OMPrintPreviewDialog& dialog);

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;

private:
    OMPrintPreviewDialog& mDialog;
};
