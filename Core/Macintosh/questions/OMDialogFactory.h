// The platform's dialog factory: every question goes through the interaction service, progress
// shows in toolbox windows.
#pragma once

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBUserInteraction.h"

class OMDialogFactory : public OBDialogFactory {
public:
    std::unique_ptr<OBProgressDialog> CreateProgressWindow(const std::string& title,
                                                           const std::string& message) override;
    std::unique_ptr<OBProgressDialog> CreateProgressDialog(const std::string& title, bool cancellable,
                                                           bool modal) override;
    std::unique_ptr<OBChooseDirectoryDialogImp> CreateChooseDirectoryDialogImp(const OBDirectory& folder,
                                                                               const std::string& prompt) override;
    std::unique_ptr<OBProgressUpdaterImp> CreateProgressUpdaterImp() override;
    std::unique_ptr<OBAskBeforeAutosaveDlgImp> CreateAskBeforeAutosaveDlgImp(const std::string& message,
                                                                             const std::string& title,
                                                                             const std::string& confirmText) override;
    OBAskTextResult AskForText(const std::string& prompt, const std::string& title, const std::string& defaultText,
                               const std::string& okTitle, const Filter& filter) override;
    std::int32_t ShowAlert(const std::string& message, const std::string& explanation, std::int32_t kind,
                           const OBDialogType& type, std::int32_t window, const std::string& first,
                           const std::string& second) override;
    std::int32_t ShowThreeButtonAlert(const std::string& title, const std::string& explanation,
                                      const std::string& message, const std::string& first,
                                      const std::string& second, const std::string& third) override;

    // The common road of the alerts: beeps once, then asks. Empty button texts mean no such
    // button, one blank the standard text; an empty OK text stands for the standard one.
    static OBAnswer::Choice ShowAlertStrings(std::int32_t alertType, const std::string& message,
                                             const std::string& explanation, const std::string& ok,
                                             const std::string& cancel, const std::string& other);
    // The title of a question the program asks whichever window is in front: the program's name.
    static std::string ProgramTitle();
};
