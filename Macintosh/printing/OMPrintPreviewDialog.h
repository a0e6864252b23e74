// The print preview: a document's pages as they print, in a window that fills the screen, paged through with a scroll
// bar, the navigation keys or a typed page label, one page or two side by side, and printed from there.
#pragma once

#include "Macintosh/sheets-dialogs/OMDialog.h"
#include "platform/framework/URegistrar.h"

#include <cstdint>
#include <memory>
#include <string>

class LEditText;
class LPageScrollAttachment;
class LRadioGroupView;
class LScrollBar;
class OMTxeDocument;
class PrintPreviewPane;

using ResIDT = SInt16;

class OMPrintPreviewDialog : public OMDialog {
public:
    static constexpr ClassIDT class_ID = FourCC("PreV");
    static constexpr ResIDT kViewID = 4200;
    static constexpr PaneIDT kPreviewPaneID = FourCC("PREV");
    static constexpr PaneIDT kScrollBarID = FourCC("SCRL");
    static constexpr PaneIDT kPageFieldID = FourCC("PAGE");
    static constexpr PaneIDT kPagesGroupID = FourCC("RDIO");
    static constexpr PaneIDT kOnePageID = FourCC("ONE ");
    static constexpr PaneIDT kTwoPagesID = FourCC("TWO ");
    static constexpr PaneIDT kPrintID = FourCC("PRNT");

    explicit OMPrintPreviewDialog(LStream& stream);
    ~OMPrintPreviewDialog() override;

    // Shows the document's pages two at a time from the page of its selection; the document must outlive the
    // dialog. Throws OBException when the program's layouts lack the dialog or one of its panes.
    static std::unique_ptr<OMPrintPreviewDialog> Open(OMTxeDocument& document, const std::string& title);
    // What the program titles its previews.
    static std::string Title();

    // The page field's label, the scroll bar, the one- and two-page buttons, Print and Cancel.
    void ListenToMessage(MessageT message, void* parameter) override;
    // Print closes the preview and prints the document.
    bool ObeyCommand(CommandT command, void* parameter) override;
    // About, Close and Print only.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // Hides the window, gives the document's text back the layout it had and, when the preview was in front, brings the
    // document's window there.
    void DoClose() override;

    // The page, held within the document's, at the front; the scroll bar and the page field follow.
    void ShowPage(std::int32_t page);
    // As a click on that part of the scroll bar.
    void ScrollBy(SInt16 part);

protected:
    // Fills the screen.
    void FinishCreateSelf() override;

private:
    template <class T>
    T& RequirePane(PaneIDT paneID);
    void SetUp(OMTxeDocument& document, const std::string& title);
    // The whole window, frame and all, takes the screen's area for windows.
    void FillScreen();
    void HandleMessage(MessageT message, void* parameter);
    void GoToTypedLabel();
    void Scroll(MessageT message, const void* parameter);
    void FitScrollBarToPages();
    void UpdatePageField();
    // Hides the preview while the document prints, and closes it however printing ends.
    void PrintAndClose();

    OMTxeDocument* mDocument = nullptr;
    PrintPreviewPane* mPreviewPane = nullptr;
    LScrollBar* mScrollBar = nullptr;
    LEditText* mPageField = nullptr;
    LRadioGroupView* mPagesGroup = nullptr;
    // Also attached to the page field, which would otherwise take the navigation keys as typing.
    std::unique_ptr<LPageScrollAttachment> mKeyAttachment;
};
