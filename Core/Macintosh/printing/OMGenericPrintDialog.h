// The system's print dialog for a document: printer, pages, copies and printing to a file, asked through the
// interaction service and kept in the document's print record. The dialog's extensions learn which kind of document
// prints; subclasses of a kind fill and read their own settings around the dialog.
#pragma once

#include "Core/Common/printing/OBPrintDialog.h"
#include "platform/toolbox/PrintRecord.h"

#include <string>
#include <utility>

class OBDocument;

class OMGenericPrintDialog : public OBPrintDialog {
public:
    static constexpr const char* kTextDocumentType = "com.ombrel.print.documenttype.text";

    // The name is the document's, which a file printed to is named after.
    explicit OMGenericPrintDialog(std::string documentName) : mDocumentName(std::move(documentName)) {}
    // A file printed to is proposed beside the document's file, under the document's name.
    explicit OMGenericPrintDialog(const OBDocument& document);

    // Throws OBAssert for print settings over no print record of this platform.
    bool Run(OBPrintSpec& spec) override;

protected:
    // Throws OBAssert for print settings over no print record of this platform.
    static Printing::PrintRecord& RecordOf(OBPrintSpec& spec);

    virtual void BeforeDialog(OBPrintSpec& /*spec*/) {}
    virtual void AfterDialog(OBPrintSpec& /*spec*/, bool /*accepted*/) {}
    virtual std::string DocumentType() const { return kTextDocumentType; }

private:
    std::string mDocumentName;
    std::string mDocumentFolder;
};
