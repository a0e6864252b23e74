// The platform half of a rich-text document: it owns the document and its window, whose text pane shows the
// document's text.
#pragma once

#include "Common/file-formats/OBXMLDocumentParts.h"
#include "TxeText/Macintosh/OMTxeDocument.h"

#include <memory>

class OBFileSpec;
class OBRTDocument;
class OMHeaderSheet;
class OMPageLayoutSheet;
class OMPrintPreviewDialog;
class OMSinglePanelWindow;

class OMRTDocument : public OMTxeDocument {
public:
    static constexpr SInt16 kWindowViewID = 4500;

    // Throws OBException when the window is missing from the program's layouts.
    explicit OMRTDocument(LCommander* superCommander);
    ~OMRTDocument() override;

    // A new untitled document, or the file's; null when the file could not be read (the alert was shown and the
    // document closed).
    static OMRTDocument* Make(LCommander* superCommander, const OBFileSpec& file);

    OBRTDocument* GetRTDocument() const;
    OMSinglePanelWindow* GetRTWindow() const;
    bool HasCurrentTextPanel() const override;

    // The page-layout command opens its sheet on the window; the print-preview command a new preview in place of the
    // one kept before, kept until the document goes.
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // Null when none was opened.
    OMPageLayoutSheet* GetPageLayoutSheet() const { return mPageLayoutSheet.get(); }
    OMHeaderSheet* GetHeaderSheet() const { return mHeaderSheet.get(); }
    OMPrintPreviewDialog* GetPrintPreview() const { return mPrintPreview.get(); }
    // A text in the XML document format is read, and saved again, in that format; any other in the binary form.
    void ReadFile() override;
    void WriteSafely(const OBFileSpec& target) override;

private:
    static constexpr const char* kXMLExtension = "obx";

    OBXMLDocumentParts XMLParts() const;

    // Kept until the next one opens or the document goes, so that it never outlives the window.
    std::unique_ptr<OMPageLayoutSheet> mPageLayoutSheet;
    std::unique_ptr<OMHeaderSheet> mHeaderSheet;
    std::unique_ptr<OMPrintPreviewDialog> mPrintPreview;
};
