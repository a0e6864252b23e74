// Compares a script with a script file the user chooses: the file is read by its kind into a temporary document,
// and the comparison is written into a new script named after the first with " Changes".
#pragma once

#include <memory>
#include <string>

class OBFileSpec;
class OBSPDocument;

class OBScriptCompareController {
public:
    explicit OBScriptCompareController(OBSPDocument& document) : mDocument(document) {}
    virtual ~OBScriptCompareController() = default;
    OBScriptCompareController(const OBScriptCompareController&) = delete;
    OBScriptCompareController& operator=(const OBScriptCompareController&) = delete;

    // Asks for the script file to compare with; nothing happens when the user cancels.
    void Run();
    // A file that holds no script this program reads is told, with the reason when its reader gave one.
    void HandleResult(const OBFileSpec& file);
    // The document's name without its extension, followed by " Changes".
    std::string ResultName() const;

protected:
    OBSPDocument& Document() const { return mDocument; }
    // A script document without a window or a file, to read a file into.
    virtual std::unique_ptr<OBSPDocument> CreateDocument() = 0;
    // Writes the comparison of the document with the revised script into a new script, which is shown when the
    // comparison gives a result and closed otherwise.
    virtual void Compare(OBSPDocument& revised) = 0;

private:
    // By the file's kind, through the strict readers; null for a file of another kind or one its reader refuses.
    std::unique_ptr<OBSPDocument> OpenScript(const OBFileSpec& file);

    OBSPDocument& mDocument;
};
