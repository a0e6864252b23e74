// How a print job shows its progress and tells the user of a failed page; the dialogs install
// the one the user sees.
#pragma once

#include "Core/Common/OBAbstractSingleton.h"
#include "Core/Common/OBProgressUpdaterImp.h"

#include <memory>
#include <string>

class OBPrintFeedback : public OBAbstractSingleton<OBPrintFeedback> {
public:
    // The installed feedback; throws OBAssert when none was.
    static OBPrintFeedback& Get();

    virtual std::unique_ptr<OBProgressUpdaterImp> NewProgressUpdater() = 0;
    // An alert with the message and one button.
    virtual void ShowAlert(const std::string& message) = 0;
};
