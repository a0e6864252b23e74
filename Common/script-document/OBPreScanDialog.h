// Asks, before a script prints, whether the format assistant is to check it first; its two boxes stop the question
// and the assistant for later prints.
#pragma once

#include <memory>

class OBPreScanDialogImp {
public:
    virtual ~OBPreScanDialogImp() = default;

    // True when the user confirmed the check.
    virtual bool Run() = 0;
    virtual bool GetStopAsking() const = 0;
    virtual bool GetStopRunning() const = 0;
};

class OBPreScanDialog {
public:
    // Made by the format assistant's factory.
    OBPreScanDialog();
    ~OBPreScanDialog();
    OBPreScanDialog(const OBPreScanDialog&) = delete;
    OBPreScanDialog& operator=(const OBPreScanDialog&) = delete;

    bool Run() { return mImp->Run(); }
    bool GetStopAsking() const { return mImp->GetStopAsking(); }
    bool GetStopRunning() const { return mImp->GetStopRunning(); }

private:
    std::unique_ptr<OBPreScanDialogImp> mImp;
};
