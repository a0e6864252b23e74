/*
 * Offers the scene and element reports in one small dialog and runs the one it was prepared for.
 * Init stores the mode and lays the window out; the Print action then goes through RunReport to
 * the method for that report. Both reports share RunWriter, which sets up a page writer, lets the
 * report draw, ends the job and closes the dialog. The document comes from a source function set
 * from outside and is asked for afresh at each use.
 */
#include "tagging/reports/PrintDialog.h"

#include "platform/rbframework/PopupMenu.h"
#include "platform/rbframework/PushButton.h"
#include "tagging/model/Document.h"
#include "tagging/reports/ElementReport.h"
#include "tagging/reports/ReportManager.h"
#include "tagging/reports/SceneReport.h"

#include <string>

namespace {

constexpr int kDialogWidth = 318;
constexpr int kDesignHeight = 259;
constexpr int kPreparedHeight = 136;
constexpr int kButtonTop = 201;
constexpr int kButtonWidth = 69;
constexpr int kControlHeight = 20;
constexpr int kDialogTextSize = 10;

std::function<const Document*()>& DocumentSource()
{
    // A local static is built at the first call, so the source can be set at any point of program
    // start without depending on the order in which globals are initialised.
    static std::function<const Document*()> source;
    return source;
}

} // namespace

PrintDialog::PrintDialog()
{
    SetTitle("Reports");
    SetMinimizeBox(false);
    SetZoomBox(false);
    SetWidth(kDialogWidth);
    SetFixedHeight(kDesignHeight);
    // The controls are placed against the full design height of 259, so the size must be set
    // first: the buttons' distance from the bottom edge is measured in it.
    CreateControls();
}

PrintDialog& PrintDialog::Shared()
{
    PrintDialog& dialog = Window::Instance<PrintDialog>();
    dialog.Show();
    return dialog;
}

void PrintDialog::SetDocumentSource(std::function<const Document*()> source)
{
    DocumentSource() = std::move(source);
}

void PrintDialog::CreateControls()
{
    mCatPU = &Add<PopupMenu>("CatPU");
    mCatPU->SetBounds(37, 24, 220, kControlHeight);
    mCatPU->SetTextSize(kDialogTextSize);
    mCancelPB = &AddButton("CancelPB", "Cancel", 37);
    mPreviewPB = &AddButton("PreviewPB", "Preview", 114);
    mPrintPB = &AddButton("PrintPB", "Print", 190);
    mPreviewPB->SetVisible(false);
    mPreviewPB->SetEnabled(false);
    // The actions capture this dialog, so they must not be called after it is gone.
    mCancelPB->Action = [this] { CancelPB_Action(); };
    mPreviewPB->Action = [this] { PreviewPB_Action(); };
    mPrintPB->Action = [this] { PrintPB_Action(); };
}

PushButton& PrintDialog::AddButton(const char* name, const char* caption, int left)
{
    // At the design height the row ends 38 above the bottom edge (259 - 201 - 20). At the prepared
    // height of 136 the same distance puts its top at 78, clear of the pop-up, which ends at 44.
    auto& button = Add<PushButton>(name, caption);
    button.SetBounds(left, kButtonTop, kButtonWidth, kControlHeight);
    button.SetTextSize(kDialogTextSize);
    // The row keeps its distance from the bottom edge when the dialog is prepared.
    button.SetLockBottom(true);
    return button;
}

void PrintDialog::SetFixedHeight(int height)
{
    // Equal minimum and maximum leave the user nothing to resize.
    SetMinimumSize(kDialogWidth, height);
    SetMaximumSize(kDialogWidth, height);
}

void PrintDialog::Init(std::int32_t mode)
{
    mWhichReport = mode;
    if (mode == kSceneReport) {
        SetFixedHeight(kPreparedHeight);
        SetTitle("Print Scene Report");
        mCatPU->SetVisible(false);
    } else if (mode == kElementReport) {
        SetTitle("Print Element Report");
        SetFixedHeight(kPreparedHeight);
        mCatPU->SetVisible(true);
        // Filled anew at each preparation, so the pop-up follows the document open at that moment
        // and the choice returns to the first row.
        LoadPopup();
    }
}

void PrintDialog::LoadPopup()
{
    mCatPU->DeleteAllRows();
    // This row shifts the categories by one: the category at position 0 becomes row 1.
    // ElementReport::Print takes the 1 off again, so the two must change together.
    mCatPU->AddRow(kAllCategories);
    for (const auto& category : OpenDocument().ZAZCategoryList.List())
        mCatPU->AddRow(category->GetText());
    mCatPU->SetListIndex(0);
}

void PrintDialog::RunReport(bool preview)
{
    // Any other mode runs nothing and leaves the dialog open.
    if (mWhichReport == kSceneReport)
        PrintSceneReport(preview);
    else if (mWhichReport == kElementReport)
        PrintElementReport(preview);
}

void PrintDialog::PrintSceneReport(bool preview)
{
    RunWriter(preview, [](ReportManager& writer) { SceneReport::Print(OpenDocument(), writer); });
}

void PrintDialog::PrintElementReport(bool preview)
{
    // Row and text are read before the page setup and print dialogs run. The lambda may capture
    // them by reference because RunWriter calls it before returning.
    const int chosenRow = mCatPU->ListIndex();
    const std::string rowText = mCatPU->Text();
    RunWriter(preview, [&](ReportManager& writer) { ElementReport::Print(OpenDocument(), writer, chosenRow, rowText); });
}

void PrintDialog::RunWriter(bool preview, const std::function<void(ReportManager&)>& report)
{
    ReportManager writer;
    // Must precede Init, which chooses between preview and printer by this setting.
    writer.SetPrintPreview(preview);
    // After a cancelled Init there is no surface to draw on, so both the report and End are
    // skipped. If the report throws, End is not reached and the writer's destructor abandons the
    // job.
    if (writer.Init()) {
        report(writer);
        writer.End();
    }
    Close();
}

const Document& PrintDialog::OpenDocument()
{
    // Static, so that the reference returned stays valid after the call; the reports then run on
    // an empty document and need no check for null.
    static const Document kNoDocument;
    const auto& source = DocumentSource();
    const Document* open = source ? source() : nullptr;
    return open ? *open : kNoDocument;
}
