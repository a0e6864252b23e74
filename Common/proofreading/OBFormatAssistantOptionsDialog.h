// The dialog that edits the two preferences of the check before printing: whether the format assistant runs, and
// whether the user is asked first.
#pragma once

#include <cstdint>
#include <memory>

// The platform's dialog.
class OBFormatAssistantOptionsDialogImp {
public:
    virtual ~OBFormatAssistantOptionsDialogImp() = default;

    // 0 when the user confirmed.
    virtual std::int32_t Run() = 0;
    virtual void SetRunFormatAssistant(bool run) = 0;
    virtual void SetRunFormatAssistantAsk(bool ask) = 0;
    virtual bool GetRunFormatAssistant() const = 0;
    virtual bool GetRunFormatAssistantAsk() const = 0;
};

class OBFormatAssistantOptionsDialog {
public:
    explicit OBFormatAssistantOptionsDialog(std::unique_ptr<OBFormatAssistantOptionsDialogImp> imp)
        : mImp(std::move(imp))
    {
    }
    OBFormatAssistantOptionsDialog(const OBFormatAssistantOptionsDialog&) = delete;
    OBFormatAssistantOptionsDialog& operator=(const OBFormatAssistantOptionsDialog&) = delete;

    // Shows the stored preferences and stores the dialog's values when the user confirms.
    void Edit();

private:
    std::unique_ptr<OBFormatAssistantOptionsDialogImp> mImp;
};

// Runs the dialog over the platform's implementation.
void OBEditFormatAssistantOptions(std::unique_ptr<OBFormatAssistantOptionsDialogImp> imp);
