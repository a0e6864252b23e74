// The platform-neutral base of every document whose content is one styled text laid out in pages: it stores the
// text as the document's content, keeps the modified mark in step with the text, sets the text's pages up from the
// print settings, prints through it, and holds the document's spell manager.
#pragma once

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "TxeText/Common/printing/OBTxePrinter.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <set>
#include <string>

class OBFile;
class OBFileSpec;
class OBPrintContext;
class OBMultiPageText;
class OBPrintMgr;
class OBTxeTextSpellMgr;

class OBTxeDocument : public OBDocument, public OBTextListener, public OBObserver {
public:
    // The subclass makes the main text, then calls ObserveTexts.
    OBTxeDocument();
    ~OBTxeDocument() override;

    // The main text as one framed object.
    void Read(OBIDataStream& stream) override;
    // Starts the stream afresh, so that its header is written first.
    void Write(OBODataStream& stream) override;
    // After laying the whole text out.
    int GetPageCount() override;
    // The window, then the whole text.
    void Refresh() override;
    // Centred pages a little apart, each framed as the document's sheets print (PageFrameRect).
    virtual void UpdatePageSetup();
    // What UpdatePageSetup does, for a text that no document holds yet.
    static void SetUpPages(OBMultiPageText& text, const OBGenericRect<int>& pageFrame);
    // Bit 0 of the event's value means the content changed.
    void TextChangedEvent(const OBTextEvent& event) override;
    // Whatever the document is told of, it has changed.
    void Notify(const OBNotification& notification) override;
    // Around printing and exporting; nothing to prepare here.
    virtual void BeginOutput() {}
    virtual void EndOutput() {}
    // The end of every read: listens for changes of the main text.
    virtual void ObserveTexts();
    // Null when the document cannot print.
    virtual std::unique_ptr<OBPrintMgr> MakePrintMgr() = 0;
    // The words spelling accepts in this document: a copy of those the main text ignores.
    virtual std::set<std::string> GetNameLists();
    // Null only while a subclass is being made or unmade.
    virtual OBMultiPageText* GetText() = 0;

    // In the binary document form; a file that cannot be opened, read or written throws, and a failed save leaves
    // the file as it was. A locked document says so once it is read.
    void ReadFromFile(const OBFile& file);
    void SaveToFile(const OBFile& file);
    // Into a file that stands in for the target while a safe save writes it: a second safe save there would
    // write beside that file and leave it empty.
    void WriteToFile(const OBFile& file);
    // Called on what WriteToFile wrote, before it takes the target's place: a throw fails the save.
    virtual void CheckWrittenFile(const OBFile& /*file*/) {}
    // Asks where to save a copy in the format, proposing the document's name with today's date.
    bool SaveDatedCopy(const OBSaveAsFormat& format);
    // The same in the XML document format, as the document's own "obx" format saves it.
    bool SaveDatedCopyAsXML() { return SaveDatedCopy(FindSaveAsFormat("obx")); }
    // The name without its last extension, followed directly by the date as "%m-%d-%Y".
    static std::string DatedCopyName(const std::string& name, const std::tm& date);
    // With page layout on for the duration; false when there is no print manager or it did not print.
    bool Print();
    // Prints the page (counted from 0) into the job, with page layout on; false when the text has no such page.
    bool PrintPage(OBPrintContext& job, std::int32_t page);
    // The part of a sheet the document's pages are framed on: the printable area unless the document says otherwise.
    virtual OBTxeSheetArea GetSheetArea() const { return OBTxeSheetArea::kPrintable; }
    // Asks where to save the document as PDF, proposing its name, and writes it there; false when the user cancelled
    // or the PDF could not be written.
    virtual bool SaveAsPDF() = 0;
    // 0 for a negative page, else at most the page count.
    std::int32_t ClampPage(std::int32_t page);
    void SetTextNotificationsEnabled(bool enabled);
    std::string PageLabel(std::int32_t pageIndex);
    std::int32_t PageIndexFromLabel(const std::string& label);

    const std::shared_ptr<OBTxeTextSpellMgr>& SpellManager() const { return mSpellManager; }
    void SetSpellManager(std::shared_ptr<OBTxeTextSpellMgr> manager) { mSpellManager = std::move(manager); }
    // Lends the spell manager the main text's ignore lists; throws OBAssert when no manager is set.
    void UpdateSpellManager();

protected:
    // The rectangle each page is laid out in, in points: the sheet area the document prints on, so that the screen,
    // the print, the PDF and the preview frame a page alike.
    OBGenericRect<int> PageFrameRect();

private:
    OBMultiPageText& Text();

    std::shared_ptr<OBTxeTextSpellMgr> mSpellManager;
};
