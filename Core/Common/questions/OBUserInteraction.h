// The one road of every question put to the user: alerts, text entry, the autosave and
// save-changes questions, the file choosers, the colour picker, page setup and the print dialog.
// The program installs the platform's dialogs; tests install a scripted responder.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/questions/OBModalDialog.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/printing/OBPrintSettingValues.h"

#include <cstdint>
#include <string>
#include <vector>

// A kind of file a chooser offers by name; one without extensions lists every file.
struct OBFileFilter {
    std::string mName;
    // With their dot.
    std::vector<std::string> mExtensions;

    bool operator==(const OBFileFilter&) const = default;
};

// The paper a document is laid out on and which way round.
struct OBPageSetup {
    // The system's name of the paper, as "Letter" or "A4"; may be empty.
    std::string mPaperName;
    // In points, upright.
    OBGenericDimension<double> mPaperSize;
    bool mLandscape = false;

    bool operator==(const OBPageSetup&) const = default;
};

// What a print dialog starts from and what the user chose in it.
struct OBPrintChoice {
    // Told to the dialog's extensions, which offer their options by the kind of document.
    std::string mDocumentType;
    // The document's name, from which a file printed to is named.
    std::string mDocumentName;
    // The folder of the document's file, where a file printed to is proposed; empty for a document never saved.
    std::string mDocumentFolder;
    // Empty for the default printer.
    std::string mPrinterName;
    // The pages a job may print, and those chosen: every page while they cover the first.
    int mMinPage = 1;
    int mMaxPage = 9999;
    int mFirstPage = 1;
    int mLastPage = 9999;
    int mCopies = 1;
    // Printed into this file rather than on the printer; empty for the printer.
    std::string mOutputFile;
    // What the dialog's extensions show and edit.
    OBPrintSettingValues mSettings;

    bool operator==(const OBPrintChoice&) const = default;
};

// An item a toolbar may show: its identifier and the label the user sees.
struct OBToolbarItemName {
    std::string mIdentifier;
    std::string mLabel;

    bool operator==(const OBToolbarItemName&) const = default;
};

struct OBQuestion {
    enum class Kind {
        Alert,            // buttons: OK, Cancel, Other
        Text,             // a line of text, OK or Cancel
        AutosaveQuestion, // save (OK) or not (Cancel), with the two check boxes
        SaveChanges,      // save (OK), do not save (Other), Cancel; mText names the document
        ChooseFiles,      // existing files, filtered by extension
        ChooseFolder,
        SaveAs,           // a new file's place, name and format (mFilters), with the optional check box
        ChooseColor,      // a colour, starting from mColor
        ChooseFont,       // a font, starting from mFont
        PageSetup,        // paper and orientation, starting from mPageSetup
        Print,            // printer, pages, copies and file, starting from mPrint
        CustomizeToolbar, // a toolbar's items, from mToolbarAllowed, starting from mToolbarCurrent
        Dialog,           // mDialog run until OK or Cancel
    };
    // A button text that is empty means no such button; one blank means the standard text.
    static constexpr const char* kStandardButton = " ";

    Kind mKind = Kind::Alert;
    std::string mTitle;
    std::string mMessage;
    std::string mExplanation;
    // 0 stop, 1 note, 2 caution.
    std::int32_t mAlertType = 1;
    std::string mOKText;
    std::string mCancelText;
    std::string mOtherText;
    // The text field's starting text, or the suggested file name.
    std::string mText;
    // Text entry: letters typed are shown in capitals.
    bool mUpperCase = false;
    // File choosers: extensions with their dot; empty lists every file.
    std::vector<std::string> mExtensions;
    // Choosing files: the kinds offered, the first chosen at the start; when there are none,
    // mExtensions stands as one unnamed kind.
    std::vector<OBFileFilter> mFilters;
    bool mAllowMultiple = false;
    // The folder a chooser starts in (empty: the user's documents folder).
    std::string mFolder;
    // Save changes: asked while closing one document rather than quitting.
    bool mClosing = false;
    // The colour picker's starting colour.
    OBColor mColor;
    // The font chooser's starting font.
    OBFontDesc mFont;
    // Page setup's starting paper and orientation.
    OBPageSetup mPageSetup;
    // The print dialog's starting choice.
    OBPrintChoice mPrint;
    // Alerts and Save As: a check box with this text, unless empty, starting ticked or not.
    std::string mCheckBoxText;
    bool mChecked = false;
    // Customizing a toolbar: the items it may show, in order, those it shows at first and those it shows now;
    // separators and spaces may be shown more than once.
    std::vector<OBToolbarItemName> mToolbarAllowed;
    std::vector<std::string> mToolbarDefault;
    std::vector<std::string> mToolbarCurrent;
    // The asker's dialog, which outlives the question.
    OBModalDialog* mDialog = nullptr;
};

struct OBAnswer {
    enum Choice : std::int32_t { kOK = 1, kCancel = 2, kOther = 3 };

    Choice mChoice = kCancel;
    // The text entered, in Mac OS Roman.
    std::string mText;
    // Chosen files or folder, as paths.
    std::vector<std::string> mPaths;
    // The autosave question's check boxes.
    bool mDontAskAgain = false;
    bool mTurnOff = false;
    // The colour chosen.
    OBColor mColor;
    // The font chosen: its name, size and style are valid.
    OBFontDesc mFont;
    // The paper and orientation chosen.
    OBPageSetup mPageSetup;
    // What the print dialog was left with.
    OBPrintChoice mPrint;
    // Save As: the index of the kind chosen in mFilters.
    std::int32_t mFilterIndex = 0;
    // Whether the check box was left ticked.
    bool mChecked = false;
    // The toolbar items chosen, in order.
    std::vector<std::string> mToolbarItems;
};

class OBUserInteraction : public OBAbstractSingleton<OBUserInteraction> {
public:
    // The installed service; throws OBAssert when none is, so that no question goes unanswered
    // in silence.
    static OBUserInteraction& Get();

    // Runs to completion; every text is Mac OS Roman.
    virtual OBAnswer Ask(const OBQuestion& question) = 0;
    // The system's alert sound.
    virtual void Beep() = 0;
    // The user is in the middle of something: a modal dialog, an open menu, a mouse button down.
    virtual bool IsBusy() const = 0;
    // The watch while the program works, else the arrow.
    virtual void ShowWatchCursor(bool watch) = 0;
    // One of OBSetCursor's kinds; nothing where there is no mouse.
    virtual void SetCursor(std::int32_t /*kind*/) {}
};
