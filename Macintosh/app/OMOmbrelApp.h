// The word processor's application object: start-up, the application's commands, documents
// opened and made, events from the toolbox and from other programs, and quit.
#pragma once

#include "Core/Common/base/OBOmbrelApp.h"
#include "Core/Macintosh/base/OMApp.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/app/OMStartWindow.h"
#include "Macintosh/app/OMTxeDependancyMgr.h"
#include "platform/toolbox/AppleEvents.h"
#include "platform/toolbox/Scheduler.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OBFileSpec;
class OMDocument;
class OMFindDialog;
class OMHelpMenuAttachment;
class OMFormatAssistantFactory;
class OMRecentOpenedMgr;
class OBSmartTypeMgr;
class OBSpellCheckEngineImp;

// Whether a modal dialog or alert is up, which forbids quitting and making documents at start-up.
class OMOmbrelAppModalDialogCheckInterface {
public:
    virtual ~OMOmbrelAppModalDialogCheckInterface() = default;
    virtual bool IsModalUp() const = 0;
};

class OMOmbrelAppModalDialogCheck : public OMOmbrelAppModalDialogCheckInterface {
public:
    bool IsModalUp() const override;
};

class OMOmbrelApp : public OMApp, public OBOmbrelApp {
public:
    static constexpr OSType kSignature = FourCC("OBR2");
    // The most files one request from another program may name; a longer list is refused whole.
    static constexpr std::size_t kMostFilesPerRequest = 256;

    OMOmbrelApp();
    ~OMOmbrelApp() override;

    // What the launch opens, in place of a new document; absolute paths.
    void SetLaunchFiles(std::vector<std::string> files) { mLaunchFiles = std::move(files); }
    // Passes on what ended the start-up, when something did: the run itself only stops.
    void RethrowStartFailure() const;
    // An error alert with one OK button; the alert beeps and waits for its answer.
    static void ShowError(const std::string& message);
    bool IsStartingUp() const override { return mStartingUp; }
    bool IsInForeground() const override { return mInForeground; }
    void SetModalCheck(std::shared_ptr<OMOmbrelAppModalDialogCheckInterface> check) { mModalCheck = std::move(check); }

    // Refused while a document is being opened or a modal dialog is up, and when the review of
    // modified documents is cancelled; otherwise each document is asked in turn.
    bool AttemptQuit(SInt32 saveOption) override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool HandleKeyPress(const EventRecord& keyEvent) override;

    // The open-application event: a document unless a modal dialog is up.
    void StartUp();
    void NewDocument() override { NewDocumentCommand(); }
    void NewDocumentCommand();
    // Asks for a template with the New document dialog and makes an untitled script from it.
    void NewFromTemplateCommand();
    // The Open command: files of the kinds the bundle lists, each opened in turn.
    void ChooseDocument();
    // With their dots, as the bundle lists them.
    std::vector<std::string> GetDocumentExtensions() const override;
    // The splash window until the next mouse press.
    void ShowAboutBox();
    void OpenDocumentFile(const OBFile& file) override;
    void OpenDocumentSpec(const OBFileSpec& file) override;
    // Each file in turn, whatever became of the ones before; one alert names all that failed.
    void OpenDocuments(const std::vector<OBFileSpec>& files);
    // Events from other programs and from the system, as they arrive: the reply's result says
    // whether the event is taken, and what it asks is the work handed back, done from the main loop.
    AppleEventWork HandleAppleEvent(const AppleEvent& event, AppleEventReply& reply);

    // OpenDocumentSpec calls in progress.
    static int GetOpeningCount() { return sOpeningCount; }

protected:
    void Initialize() override;
    // The Help menu ends every bar.
    void CompleteMenuBar(std::vector<MenuRef>& menus) override;
    // Also the work of one event from another program, when no modal window is up, and the start
    // window shown while no document window is open and hidden otherwise.
    void IdleTime() override;
    // The document windows' toolbars follow too.
    void UpdateMenus() override;
    // Shown in a note; the loop goes on.
    void CatchException(const OBException& exception) override;
    void Suspend() override { mInForeground = false; }
    // A search text another program left in the shared find buffer reaches the find panel.
    void Resume() override;
    std::unique_ptr<OBTextToSpeechEngineImp> MakeSpeechEngineImp() override;
    std::vector<OBAutoSaveMgr::Document*> GetAutoSaveDocuments() const override;
    bool ReopenWorkspaceList() override;
    // The palettes go with the other services.
    void StopServices() override;
    // The navigator keeps whether it was shown, and its columns.
    void WillQuit() override;
    // Whether a document is open for the custom events to act on.
    virtual bool HasFrontDocument() const;

    // A new untitled script.
    virtual void NewScriptDocument();
    // A new untitled rich-text document.
    virtual void NewTextDocument();
    // False when the file is no document that this program reads.
    virtual bool OpenByKind(const OBFile& file, int kind);
    // Followed by the notice about the older form, once the script opened; null when it could not be read.
    OMDocument* OpenOlderFormatScript(const OBFileSpec& file);

private:
    // The pane classes that layout descriptions name.
    static void RegisterClasses();
    class StOpening;
    // A new untitled script, made from the stationery unless no stationery file is named.
    void MakeNewScript(const OBFileSpec& stationery);

    // The documents among the application's sub-commanders, as one of their interfaces sees them.
    template <class Interface>
    std::vector<Interface*> DocumentsAs() const
    {
        std::vector<Interface*> documents;
        for (LCommander* sub : GetSubCommanders()) {
            if (auto* document = dynamic_cast<Interface*>(sub))
                documents.push_back(document);
        }
        return documents;
    }

    void InitializeSteps();
    // The open documents are kept for the next start.
    void SaveWorkspace();
    // The scene navigator, then the scene inspector, each shown unless it was hidden at the last quit.
    void ShowPalettes();
    // The manager that completes cues, headings and transitions, with its window.
    void InstallSmartType();
    // The spelling engine over the installed dictionaries, unless another engine is installed.
    void InstallSpelling();
    // Documents made while the application starts up give way to the next one made.
    void SetStartingUp(bool startingUp);
    // Why the file was not opened, or nothing when it was.
    std::optional<std::string> OpenDocument(const OBFileSpec& file);
    void InstallAppleEventHandlers();
    void AddAttachments();
    // In the order the documents were opened.
    std::vector<LWindow*> DocumentWindows() const;
    void FirstRunCommand();
    // The launch as the system announces it, before any other event: the files named on the
    // command line, or else none.
    void ScheduleLaunchEvent();
    void EnsureDocumentUnlessModal();
    AppleEventWork CustomAppleEventHandler(const AppleEvent& event, AppleEventReply& reply);
    // Refused unless every path is absolute: the sender's working folder means nothing here.
    AppleEventWork OpenDocumentsEvent(const AppleEvent& event, AppleEventReply& reply);
    // The same paths; each file is opened by its kind, printed through its document's print command, and closed again
    // unless it was open before.
    AppleEventWork PrintDocumentsEvent(const AppleEvent& event, AppleEventReply& reply);
    void PrintDocument(const OBFileSpec& file);
    // Null when no open document has the file.
    OMDocument* DocumentOf(const OBFileSpec& file) const;
    // The newest document window comes to the front, as after a start of the program.
    void BringDocumentForward();
    // The one document window, minimised, comes back rather than a new document.
    void Reopen();
    void LaunchAdviceBrowser();
    // A new script, titled apart, joins a collaboration; it closes again when none is joined.
    void JoinCollaboration();
    // The most recent document window shown, or null.
    LWindow* FrontDocumentWindow() const;
    void UpdateStartWindow();
    // The reason a file that no reader took is refused: damaged, or of a kind the program does not read.
    static std::string WhyNotOpened(const OBFileSpec& file);
    // Shows what the settings have to tell the user, once.
    void TellSettingsNotices();

    std::vector<std::string> mLaunchFiles;
    // The launch has been handled: the program may speak of other things.
    bool mLaunched = false;
    bool mInForeground = false;
    bool mStartingUp = true;
    OMTxeDependancyMgr mDependencyMgr;
    std::shared_ptr<OMOmbrelAppModalDialogCheckInterface> mModalCheck;
    std::unique_ptr<AppleEventServer> mEventServer;
    std::unique_ptr<OMStartWindow> mStartWindow;
    std::unique_ptr<OMFormatAssistantFactory> mFormatAssistant;
    // Installed at start-up unless another manager already answers.
    std::unique_ptr<OMDisplayMgr> mDisplayMgr;
    // Made at start-up unless another manager already keeps the list.
    std::unique_ptr<OMRecentOpenedMgr> mRecentFiles;
    std::unique_ptr<OBSmartTypeMgr> mSmartType;
    std::unique_ptr<OBSpellCheckEngineImp> mSpelling;
    // Made at start-up unless another panel already answers.
    std::unique_ptr<OMFindDialog> mFindDialog;
    std::unique_ptr<OMHelpMenuAttachment> mHelpMenu;
    Scheduler::TimerID mLaunchTimer = 0;
    std::exception_ptr mStartFailure;

    static int sOpeningCount;
};
