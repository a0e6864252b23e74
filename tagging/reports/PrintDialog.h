// The reports dialog: prepared for the scene report or the element report (with its choice of category), it runs
// that report on Print, and closes when the report has run, printed or not. One window at a time.
#pragma once

#include "platform/rbframework/Window.h"

#include <cstdint>
#include <functional>

class Document;
class PopupMenu;
class PushButton;
class ReportManager;

class PrintDialog : public Window {
public:
    static constexpr std::int32_t kSceneReport = 0;
    static constexpr std::int32_t kElementReport = 1;
    static constexpr const char* kAllCategories = "All Categories";

    PrintDialog();

    // The open one, or a new one, shown.
    static PrintDialog& Shared();
    // Where the reports find the open document; null, or a source giving null, for none.
    static void SetDocumentSource(std::function<const Document*()> source);

    // Re-titles the dialog for the report (kSceneReport or kElementReport) and shows the category pop-up, filled,
    // for the element report only. Another mode is kept as the report to run, and nothing else changes.
    void Init(std::int32_t mode);
    // "All Categories", then the open document's categories in their sort order; the first row chosen.
    void LoadPopup();

    void CancelPB_Action() { Close(); }
    void PrintPB_Action() { RunReport(false); }
    // Its button stays hidden: nothing offers the preview to the user.
    void PreviewPB_Action() { RunReport(true); }

    // Each prints, or draws into the preview window, then closes the dialog; a cancelled page setup or print
    // dialog prints nothing.
    void PrintSceneReport(bool preview);
    void PrintElementReport(bool preview);

    std::int32_t WhichReport() const { return mWhichReport; }
    PopupMenu& CatPU() const { return *mCatPU; }
    PushButton& CancelPB() const { return *mCancelPB; }
    PushButton& PreviewPB() const { return *mPreviewPB; }
    PushButton& PrintPB() const { return *mPrintPB; }

private:
    void CreateControls();
    PushButton& AddButton(const char* name, const char* caption, int left);
    void SetFixedHeight(int height);
    void RunReport(bool preview);
    // A page writer for the report, closing the dialog after it whether the report ran or was cancelled.
    void RunWriter(bool preview, const std::function<void(ReportManager&)>& report);
    // An empty document when none is open.
    static const Document& OpenDocument();

    std::int32_t mWhichReport = 0;
    PopupMenu* mCatPU = nullptr;
    PushButton* mCancelPB = nullptr;
    PushButton* mPreviewPB = nullptr;
    PushButton* mPrintPB = nullptr;
};
