/*
 * Builds the program's dialogs and puts its questions to the user. Progress windows are created
 * here and shown at once, while the folder chooser, autosave question and progress updater are
 * returned as objects for the caller to run. Text questions and alerts are asked on the spot
 * through OBUserInteraction, and the caller waits for the answer. The alerts meet in
 * ShowAlertStrings, and each caller translates the returned choice into its own result codes.
 */
#include "Core/Macintosh/questions/OMDialogFactory.h"

#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Macintosh/questions/OMAskBeforeAutosaveDialog.h"
#include "Core/Macintosh/questions/OMChooseFolderDialog.h"
#include "Core/Macintosh/questions/OMCoreProgressWindow.h"
#include "Core/Macintosh/questions/OMProgressUpdater.h"
#include "carbon-wrappers/OMCBundle.h"

namespace {

// Installed before main runs, like the other platform services.
const bool sInstalledDialogFactory = [] {
    // A factory that is already installed is left in place.
    if (OBDialogFactory::Instance() == nullptr)
        new OMDialogFactory;
    return true;
}();

// Default labels of the two-choice alert.
constexpr std::int32_t kDefaultOKText = 65024;
constexpr std::int32_t kDefaultCancelText = 65025;

// Makes sure a button exists: an empty label becomes the standard one, where an empty cancel or
// other text would mean no button.
std::string OrStandard(const std::string& text)
{
    return text.empty() ? OBQuestion::kStandardButton : text;
}

// Like OrStandard, but an empty label is read from the string resource with the given number.
std::string OrResource(const std::string& text, std::int32_t number)
{
    return text.empty() ? OBStringResource(number).GetString() : text;
}

} // namespace

std::unique_ptr<OBProgressDialog> OMDialogFactory::CreateProgressWindow(const std::string& title,
                                                                        const std::string& message)
{
    // Cancellable and modal. The modal state begins in the constructor, before the window is
    // shown.
    auto window = std::make_unique<OMCoreProgressWindow>(title, message, true, true);
    window->Show();
    return window;
}

std::unique_ptr<OBProgressDialog> OMDialogFactory::CreateProgressDialog(const std::string& title, bool cancellable,
                                                                        bool modal)
{
    // Starts without a message; the caller can set one later through SetMessage.
    auto window = std::make_unique<OMCoreProgressWindow>(title, std::string(), cancellable, modal);
    window->SetBarType(OMCoreProgressWindow::kDeterminate);
    window->Show();
    return window;
}

std::unique_ptr<OBChooseDirectoryDialogImp> OMDialogFactory::CreateChooseDirectoryDialogImp(const OBDirectory& folder,
                                                                                            const std::string& prompt)
{
    return std::make_unique<OMChooseFolderDialog>(folder, prompt);
}

std::unique_ptr<OBProgressUpdaterImp> OMDialogFactory::CreateProgressUpdaterImp()
{
    return std::make_unique<OMProgressUpdater>();
}

std::unique_ptr<OBAskBeforeAutosaveDlgImp> OMDialogFactory::CreateAskBeforeAutosaveDlgImp(
    const std::string& message, const std::string& title, const std::string& confirmText)
{
    return std::make_unique<OMAskBeforeAutosaveDialog>(message, title, confirmText);
}

// Asks until the filter accepts the text or the user gives up. The result code is 0 with the text
// when accepted, or 1 with no text when the choice was anything but OK.
OBAskTextResult OMDialogFactory::AskForText(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText, const std::string& okTitle,
                                            const Filter& filter)
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Text;
    question.mTitle = title;
    question.mMessage = OBStringUtil::StripAmpersands(prompt);
    question.mText = defaultText;
    question.mOKText = okTitle;
    question.mUpperCase = filter.GetKind() == Filter::kNumberRange;
    for (;;) {
        const OBAnswer answer = OBUserInteraction::Get().Ask(question);
        if (answer.mChoice != OBAnswer::kOK)
            return {1, {}};
        // The filter sees the text only after OK. If it refuses "abc", the loop asks again with
        // "abc" in the field instead of the default text.
        if (filter.Validate({}, 0, 0, answer.mText, true))
            return {0, answer.mText};
        // The refused text stays in the field for the user to mend.
        question.mText = answer.mText;
    }
}

// The kind decides both the buttons and the result codes: kind 0 has one button and returns 0,
// kind 1 returns 0 for OK and 1 otherwise, and other kinds return 2 for OK and 3 otherwise.
// Callers must therefore read the result together with the kind they passed.
std::int32_t OMDialogFactory::ShowAlert(const std::string& message, const std::string& explanation,
                                        std::int32_t kind, const OBDialogType& type, std::int32_t,
                                        const std::string& first, const std::string& second)
{
    OB_ASSERT(type != nullptr, "Core/Macintosh/OMDialogFactory");
    const std::int32_t alertType = type->GetAlertType();
    switch (kind) {
    case 0:
        // The empty cancel and other texts leave the alert with its OK button alone, so the choice
        // need not be looked at.
        ShowAlertStrings(alertType, message, explanation, {}, {}, {});
        return 0;
    case 1:
        return ShowAlertStrings(alertType, message, explanation, OrStandard(first), OrStandard(second), {}) ==
                       OBAnswer::kOK
                   ? 0
                   : 1;
    // Differs from kind 1 in its codes and in taking missing labels from the string resources.
    default:
        return ShowAlertStrings(alertType, message, explanation, OrResource(first, kDefaultOKText),
                                OrResource(second, kDefaultCancelText), {}) == OBAnswer::kOK
                   ? 2
                   : 3;
    }
}

// The title is not used, since the alert carries the program's name. Note the parameter order: the
// explanation comes before the message here, but after it in ShowAlertStrings.
std::int32_t OMDialogFactory::ShowThreeButtonAlert(const std::string&, const std::string& explanation,
                                                   const std::string& message, const std::string& first,
                                                   const std::string& second, const std::string& third)
{
    switch (ShowAlertStrings(1, message, explanation, OBStringUtil::StripAmpersands(first),
                             OBStringUtil::StripAmpersands(second), OBStringUtil::StripAmpersands(third))) {
    case OBAnswer::kOK: return kFirstButton;
    case OBAnswer::kOther: return kThirdButton;
    // The second button sits in the cancel place, so a choice that is neither OK nor the third
    // button is reported as the second.
    default: return kSecondButton;
    }
}

OBAnswer::Choice OMDialogFactory::ShowAlertStrings(std::int32_t alertType, const std::string& message,
                                                   const std::string& explanation, const std::string& ok,
                                                   const std::string& cancel, const std::string& other)
{
    OBUserInteraction& service = OBUserInteraction::Get();
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Alert;
    question.mTitle = ProgramTitle();
    question.mAlertType = alertType;
    question.mMessage = message;
    question.mExplanation = explanation;
    // Only the OK text is filled in here, so an alert has at least that button; empty cancel and
    // other texts pass through unchanged.
    question.mOKText = OrStandard(ok);
    question.mCancelText = cancel;
    question.mOtherText = other;
    // Sounds before the question, because Ask returns only once there is an answer.
    service.Beep();
    return service.Ask(question).mChoice;
}

std::string OMDialogFactory::ProgramTitle()
{
    return OMCBundle().GetInfoString(CFSTR("CFBundleName"));
}
