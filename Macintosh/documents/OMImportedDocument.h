// Opens a foreign file as a new document: a converter file as a script, plain text and RTF as a script or a text
// document, as the user answers. A file that fails to import, or whose import the user cancels, leaves no document
// behind.
#pragma once

class LCommander;
class OBFile;
class OMDocument;

class OMImportedDocument {
public:
    static constexpr int kConverterKind = 19;
    static constexpr int kRTFKind = 20;
    static constexpr int kTextKind = 21;

    // The new document's commander is the application.
    explicit OMImportedDocument(LCommander& application) : mApplication(application) {}

    // The file of kind 19, 20 or 21 in a new window, answered; null when the user chose not to open it or cancelled
    // the import. Errors of the file are thrown, once the new document has closed again.
    OMDocument* Open(const OBFile& file, int kind);

private:
    enum class Target { kScript, kText, kNone };

    // Asks whether plain text or RTF becomes a script or a text document.
    static Target AskTarget(int kind);
    OMDocument* ImportAsScript(const OBFile& file, int kind);
    OMDocument* ImportAsText(const OBFile& file, int kind);

    LCommander& mApplication;
};
