// Saves a document as PDF through the platform's save panel: a script's panel asks whether the title page goes in,
// a text document's asks only where.
#pragma once

#include <memory>
#include <string>

class OBDocument;
class OBSaveAsDialog;

class OBSaveAsPDFDialog {
public:
    virtual ~OBSaveAsPDFDialog() = default;
    OBSaveAsPDFDialog(const OBSaveAsPDFDialog&) = delete;
    OBSaveAsPDFDialog& operator=(const OBSaveAsPDFDialog&) = delete;

    // True when the PDF was written. The print options and page range are set aside meanwhile and come back
    // afterwards, also when the save throws.
    [[nodiscard]] virtual bool Run();

protected:
    OBSaveAsPDFDialog(OBDocument& document, std::shared_ptr<OBSaveAsDialog> imp);
    // The name proposed: the document's name without its extension, as a PDF.
    static std::string ProposedFileName(const std::string& baseName);

private:
    std::shared_ptr<OBSaveAsDialog> mImp;
    OBDocument& mDocument;
};

class OBSaveScriptAsPDFDialog : public OBSaveAsPDFDialog {
public:
    // The base name is the document's name without its extension.
    OBSaveScriptAsPDFDialog(OBDocument& document, const std::string& baseName);
};

class OBSaveTextAsPDFDialog : public OBSaveAsPDFDialog {
public:
    OBSaveTextAsPDFDialog(OBDocument& document, const std::string& baseName);
};
