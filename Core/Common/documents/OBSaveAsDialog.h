// Asks where, under which name and in which of a document's formats to save the document, and saves it there.
#pragma once

#include <string>
#include <vector>

class OBDocument;

class OBSaveAsDialog {
public:
    // The names and extensions of the document's formats pair up by position, in the document's order.
    OBSaveAsDialog(OBDocument& document, std::vector<std::string> formatNames, std::vector<std::string> extensions)
        : mDocument(document), mFormatNames(std::move(formatNames)), mExtensions(std::move(extensions))
    {
    }
    virtual ~OBSaveAsDialog() = default;
    OBSaveAsDialog(const OBSaveAsDialog&) = delete;
    OBSaveAsDialog& operator=(const OBSaveAsDialog&) = delete;

    // True when the document was saved; the option goes to the format's save unchanged.
    [[nodiscard]] virtual bool Run(int option) = 0;

protected:
    OBDocument& mDocument;
    std::vector<std::string> mFormatNames;
    std::vector<std::string> mExtensions;
};
