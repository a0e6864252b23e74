// The screenplay document: the script with its screenplay text and element definitions, and the title page, born
// with a new script's defaults; it keeps both texts' locked state with its own, prepares the script for output, and
// answers the words spelling and speech accept.
//
// Invariant: once constructed it has its script, the script's screenplay text and its title page text.
#pragma once

#include "Common/script-document/commands/OBSPCommandHndlr.h"
#include "Common/script-text/OBScriptTextForwards.h"
#include "Common/split-view/OBSplitViewHost.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class OBDisplayMgr;
class OBElement;
class OBElementList;
class OBPlatformDocument;
class OBRTText;
class OBTextInterface;
class StHideOmittedScenes;
class StHideScriptNotes;
struct OBXMLDocumentParts;

class OBSPDocument : public OBTxeDocument, public OBSPCommandHndlr {
public:
    // The engine must be started. A step that fails destroys what was built and throws.
    explicit OBSPDocument(OBPlatformDocument* platformDocument);
    ~OBSPDocument() override;

    // Whether the stream holds a script this program can read, in the binary form of either generation.
    static bool IsReadableFile(OBIDataStream& stream);
    // The binary form, also behind a 128-byte prefix. A list of elements read that lacks common types is completed;
    // both texts take the document's locked state, and the document observes its texts from then on. A file of
    // another kind or program throws OBNotAOmbrelFileException; the caller discards a document whose read threw.
    void Read(OBIDataStream& stream) override;
    // The binary form: header, screenplay text, title page, window, security, page format and split state.
    void Write(OBODataStream& stream) override;
    // Throws "Corrupted file" when the script the stream holds in the binary form does not read, or saves differently
    // once read back.
    static void RequireStableSave(OBIDataStream& saved);
    // What a binary save wrote must read back and save the same; else it throws and the save fails.
    void CheckWrittenFile(const OBFile& file) override;
    // The document's locked state, given to both texts, which then refuse edits.
    virtual void SetFlagOnTexts(bool locked);
    // PDF first, then the save-as list, then the export list.
    OBSaveAsFormat FindSaveAsFormat(const std::string& extension) override;
    // The XML document format, then its template form, then the other formats a script is saved in.
    std::vector<OBSaveAsFormat> GetSaveAsFormats() override;
    std::vector<OBSaveAsFormat> GetExportFormats() override;
    OBSaveAsFormat FindExportFormat(const std::string& extension) override;
    // Script notes and omitted scenes hidden until EndOutput.
    void BeginOutput() override;
    void EndOutput() override;
    // Also listens for "Doc Modified" from the screenplay text.
    void ObserveTexts() override;
    // Dual dialogue taken apart for output and put back leaves the document as it was.
    void TextChangedEvent(const OBTextEvent& event) override;
    void Notify(const OBNotification& notification) override;
    // Prints the script with its title page when the print options ask for it.
    std::unique_ptr<OBPrintMgr> MakePrintMgr() override;
    // The whole script, with its title page when the user leaves that choice ticked.
    bool SaveAsPDF() override;
    // A script is laid out on the whole paper, its margins measured from the paper's edge.
    OBTxeSheetArea GetSheetArea() const override { return OBTxeSheetArea::kPaper; }
    // The main text's ignored words and every name of the six SmartType lists, each as stored, in capitals, and in
    // title case or small letters.
    std::set<std::string> GetNameLists() override;
    OBMultiPageText* GetText() override;
    OBSPText* GetSPText() const;
    OBTextInterface* GetSPTextInterface() const;
    OBSPDocument* GetSPDocument() override { return this; }

    OBScript& GetScript() const { return *mScript; }
    // The script of the provider's front document; null without one, or when it is no screenplay document.
    static OBScript* GetScriptOfActiveDocument(OBDisplayMgr* provider);
    OBRTText& GetTitlePage() const { return *mTitlePage; }
    // The split view of the document's window from now on; null when the window goes.
    void SetSplitViewHost(OBSplitViewHost* host) { mSplitViewHost = host; }
    // The null host while the document has no window.
    OBSplitViewHost& GetSplitViewHost() const { return OBNullSplitViewHost::Or(mSplitViewHost); }

    // What the XML document format reads and writes of this document.
    OBXMLDocumentParts GetXMLParts();
    // A file the XML document format refuses throws OBNotAOmbrelFileException and leaves the script as it was; after
    // a read both texts take the document's locked state and the document observes its texts.
    void ReadFromXML(const OBFileSpec& file);
    // The document's file and modified mark are the caller's; a failure throws and leaves the file as it was.
    void SaveAsXML(const OBFileSpec& file);

    // The report of the kind: its sheet over the document's window, and on OK the report in a new document. Nothing
    // happens without an installed report factory.
    void MakeReport(std::int32_t kind);

    // The list becomes the script's own, completed with the common types it lacks.
    void InstallElements(const OBElementList& elements);

    // What Tab and Return do in the paragraph at the caret.
    std::string GetElementHint();
    // "[shortcut] name " for every element.
    std::string GetElementShortcutsText();
    // "[key] name " for every macro bound to exactly these modifiers.
    std::string GetMacroShortcutsText(bool shift, bool ctrl, bool alt);

    // The element set of a script imported from plain text, applied to the text's paragraphs.
    static void BuildDefaultElements(OBSPText& text);
    // Empties the text and lays out a title page; empty values take the placeholders.
    static void BuildTitlePage(OBRTText& text, const std::string& title, const std::string& author,
                               const std::string& contact);

private:
    void ReadState(OBIDataStream& stream);
    // A script of the earliest binary generation, whose stream holds no header of ours.
    void ReadOlderFormat(OBIDataStream& stream);
    // A new script's notes, revisions, macros, continued marks, SmartType lists and first paragraph.
    void InstallDefaults();
    // Takes the element list as the script's and gives each element its styles in the text.
    static void ApplyElementList(OBScript& script, const OBElementList& elements);
    std::string TabHint(const OBElement& element, bool paragraphEmpty);
    std::string ReturnHint(const OBElement& element, bool paragraphEmpty);
    bool IsParagraphEmptyAt(std::int32_t offset);

    std::shared_ptr<OBRTText> mTitlePage;
    std::unique_ptr<OBScript> mScript;
    std::unique_ptr<StHideScriptNotes> mHideNotesGuard;
    std::unique_ptr<StHideOmittedScenes> mHideOmittedGuard;
    OBSplitViewHost* mSplitViewHost = nullptr;
};
