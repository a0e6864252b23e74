// A dialog factory that answers alerts and text questions as a test sets it, and records what it was asked.
#pragma once

#include "Core/Common/documents/OBAskBeforeAutosaveDialog.h"
#include "Core/Common/questions/OBChooseDirectoryDialog.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBProgressDialog.h"
#include "Core/Common/questions/OBProgressUpdaterImp.h"

#include <optional>
#include <string>

// Stands in for real dialogs so that code which asks questions can run unattended. A test sets
// mAnswer and mTextAnswer beforehand and reads the other fields afterwards. The methods that would
// create a dialog or an updater return null.
class AnsweringDialogs : public OBDialogFactory {
public:
    std::unique_ptr<OBProgressDialog> CreateProgressWindow(const std::string&, const std::string&) override
    {
        return nullptr;
    }
    std::unique_ptr<OBProgressDialog> CreateProgressDialog(const std::string&, bool, bool) override { return nullptr; }
    std::unique_ptr<OBChooseDirectoryDialogImp> CreateChooseDirectoryDialogImp(const OBDirectory&,
                                                                               const std::string&) override
    {
        return nullptr;
    }
    std::unique_ptr<OBProgressUpdaterImp> CreateProgressUpdaterImp() override { return nullptr; }
    std::unique_ptr<OBAskBeforeAutosaveDlgImp> CreateAskBeforeAutosaveDlgImp(const std::string&, const std::string&,
                                                                             const std::string&) override
    {
        return nullptr;
    }
    // Cancelled unless a text answer is set; the filter is not consulted, so answers out of its range come through.
    OBAskTextResult AskForText(const std::string& prompt, const std::string&, const std::string& defaultText,
                               const std::string&, const Filter&) override
    {
        // Recorded before the answer is looked at, so a cancelled question can be checked as well.
        mTextPrompt = prompt;
        mTextPreset = defaultText;
        if (!mTextAnswer)
            return {};
        return {0, *mTextAnswer};
    }
    std::int32_t ShowAlert(const std::string& message, const std::string&, std::int32_t kind, const OBDialogType&,
                           std::int32_t, const std::string& first, const std::string& second) override
    {
        // Each alert overwrites the one before, so only the last can be checked.
        mAsked = message;
        mAlertKind = kind;
        // Buttons "Save" and "Cancel" are recorded as "Save/Cancel".
        mButtons = first + "/" + second;
        return mAnswer;
    }
    std::int32_t ShowThreeButtonAlert(const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&, const std::string&) override
    {
        // This alert ignores mAnswer and records nothing.
        return 0;
    }

    std::int32_t mAnswer = 0;
    // Empty until an alert is shown, which tells no alert apart from one with an empty message.
    std::optional<std::string> mAsked;
    // Stays -1 until the first alert.
    std::int32_t mAlertKind = -1;
    std::string mButtons;
    std::optional<std::string> mTextAnswer;
    std::string mTextPrompt;
    std::string mTextPreset;
};
