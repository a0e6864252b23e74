// The maker of the toolkit's generic dialogs, so that platform-neutral code can ask for a
// progress window, the autosave question, a line of text or an alert without knowing how the
// platform shows them.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/questions/OBDialogType.h"

#include <cstdint>
#include <memory>
#include <string>

class OBAskBeforeAutosaveDlgImp;
class OBChooseDirectoryDialogImp;
class OBDirectory;
class OBProgressDialog;
class OBProgressUpdaterImp;

struct OBAskTextResult {
    std::int32_t mCancelled = 1;
    // Empty when cancelled.
    std::string mText;

    bool IsCancelled() const { return mCancelled != 0; }
    // A text that is not a number counts as 0.
    std::int32_t AsInt() const;
};

// Decides whether the text of an entry field may stand.
class Filter {
public:
    enum Kind : std::int32_t { kPlainText = 0, kNumberRange = 1 };

    Filter(std::int32_t kind = kPlainText, std::int32_t value = -1) : mKind(kind), mValue(value) {}
    virtual ~Filter() = default;

    std::int32_t GetKind() const { return mKind; }
    std::int32_t GetValue() const { return mValue; }
    // `current` with [start, end) replaced by `inserted` is the would-be text; `final` when the
    // user confirms it.
    virtual bool Validate(const std::string& current, std::int32_t start, std::int32_t end, const std::string& inserted,
                          bool final) const;

private:
    std::int32_t mKind;
    std::int32_t mValue;
};

// Accepts a final number between minimum and maximum, both included, and tells the user the
// bounds otherwise; partial input is never refused.
class NumberRangeFilter : public Filter {
public:
    NumberRangeFilter(std::int32_t minimum, std::int32_t maximum);
    bool Validate(const std::string& current, std::int32_t start, std::int32_t end, const std::string& inserted,
                  bool final) const override;

private:
    std::int32_t mMinimum;
    std::int32_t mMaximum;
};

class OBDialogFactory : public OBAbstractSingleton<OBDialogFactory> {
public:
    // Answers of the three-button alert.
    enum ThreeButtonAnswer : std::int32_t { kFirstButton = 1, kSecondButton = 2, kThirdButton = 3 };

    // The installed factory; throws OBAssert when none is.
    static OBDialogFactory& Get();

    // Shown, cancellable and application-modal.
    virtual std::unique_ptr<OBProgressDialog> CreateProgressWindow(const std::string& title,
                                                                   const std::string& message) = 0;
    // Shown, with a determinate bar.
    virtual std::unique_ptr<OBProgressDialog> CreateProgressDialog(const std::string& title, bool cancellable,
                                                                   bool modal) = 0;
    virtual std::unique_ptr<OBChooseDirectoryDialogImp> CreateChooseDirectoryDialogImp(const OBDirectory& folder,
                                                                                       const std::string& prompt) = 0;
    virtual std::unique_ptr<OBProgressUpdaterImp> CreateProgressUpdaterImp() = 0;
    virtual std::unique_ptr<OBAskBeforeAutosaveDlgImp> CreateAskBeforeAutosaveDlgImp(const std::string& message,
                                                                                     const std::string& title,
                                                                                     const std::string& confirmText) = 0;
    // Keeps asking until the filter accepts the text or the user cancels.
    virtual OBAskTextResult AskForText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText, const std::string& okTitle,
                                       const Filter& filter) = 0;
    // See OBShowAlert.
    virtual std::int32_t ShowAlert(const std::string& message, const std::string& explanation, std::int32_t kind,
                                   const OBDialogType& type, std::int32_t window, const std::string& first,
                                   const std::string& second) = 0;
    // 1 for the first button, 3 for the third, 2 otherwise; the title is not shown.
    virtual std::int32_t ShowThreeButtonAlert(const std::string& title, const std::string& explanation,
                                              const std::string& message, const std::string& first,
                                              const std::string& second, const std::string& third) = 0;
};

// Alert kinds and their answers:
//   0  one OK button                                         always 0
//   1  OK (first text) and Cancel (second text), empty texts  0 for OK, 1 otherwise
//      standing for the standard ones
//   2  OK and Cancel, empty texts standing for the two        2 for OK, 3 otherwise
//      default labels of the two-choice alert
// `window` is 0, or -1 for the front document window.
std::int32_t OBShowAlert(const std::string& message, const std::string& explanation, std::int32_t kind,
                         const OBDialogType& type, std::int32_t window = 0, const std::string& first = {},
                         const std::string& second = {});
std::int32_t OBShowThreeButtonAlert(const std::string& title, const std::string& explanation,
                                    const std::string& message, const std::string& first,
                                    const std::string& second, const std::string& third);
OBAskTextResult OBAskForText(const std::string& prompt, const std::string& title, const std::string& defaultText,
                             const std::string& okTitle, const Filter& filter);
