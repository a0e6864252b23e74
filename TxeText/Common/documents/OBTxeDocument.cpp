/*
 * Loads, saves, lays out and prints a document whose content is one multi-page text, reached
 * through Text(). Reading and writing a file wrap Read and Write in file streams, and saving goes
 * to a temporary file that replaces the target only after it was written and checked. Text events
 * and notifications both end in marking the document modified. Printing holds a page layout object
 * on the text for the length of each call.
 */
#include "TxeText/Common/documents/OBTxeDocument.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintMgr.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBODataStream.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Common/pages/StPageLayout.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::uint32_t kContentChanged = 1;
constexpr std::int32_t kLockedDocumentMessage = 252;

} // namespace

OBTxeDocument::OBTxeDocument() = default;

OBTxeDocument::~OBTxeDocument()
{
    // The notification centre outlives the document, so a registration left behind would let a
    // later post reach a destroyed object.
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

OBMultiPageText& OBTxeDocument::Text()
{
    OBMultiPageText* text = GetText();
    OB_ASSERT(text != nullptr, "TxeText/Common/OBTxeDocument");
    return *text;
}

void OBTxeDocument::Read(OBIDataStream& stream)
{
    stream.ReadObject(Text());
}

void OBTxeDocument::Write(OBODataStream& stream)
{
    stream.Reset();
    stream.WriteObject(Text());
}

int OBTxeDocument::GetPageCount()
{
    return Text().PageCount(true);
}

void OBTxeDocument::Refresh()
{
    OBDocument::Refresh();
    Text().InvalidateAll();
}

OBGenericRect<int> OBTxeDocument::PageFrameRect()
{
    OBPrintAreaInfo area;
    OBGenericRect<int> frame = area.GetPageRect(GetPrintSpec());
    if (GetSheetArea() == OBTxeSheetArea::kPrintable)
        return frame;
    // The page keeps its place in the window; only its size becomes the paper's.
    const std::optional<OBGenericDimension<int>> paper = area.GetDocumentPaperSize(GetPrintSpec());
    // When the print spec yields no paper size, the print area's own paper rectangle supplies it.
    frame.mDimension = paper ? *paper : area.GetPaperRect().mDimension;
    return frame;
}

void OBTxeDocument::UpdatePageSetup()
{
    SetUpPages(Text(), PageFrameRect());
}

void OBTxeDocument::SetUpPages(OBMultiPageText& text, const OBGenericRect<int>& pageFrame)
{
    // 0.2 inch is 14.4 points, held as the whole number 14: pages lie 14 points apart, and the
    // frame starts half of that, 7 points, lower.
    const int margin = OBInchesToPoints(0.2);
    text.SetCenterHorizontally(true);
    text.SetPageGap(static_cast<std::int16_t>(margin));
    OBGenericRect<int> frame = pageFrame;
    frame.mPosition.mY += margin / 2;
    text.SetFrame(frame);
    // Centring and saving the page area follow SetFrame so that they work from the new frame.
    text.RecenterPages();
    text.SavePageArea();
    text.InvalidateRange(OBDocumentRangeSpec());
}

void OBTxeDocument::TextChangedEvent(const OBTextEvent& event)
{
    // The value is a set of bits: 3 contains the content bit and marks the document modified,
    // while 2 does not.
    if ((event.GetValue() & kContentChanged) != 0)
        SetModified(true);
}

void OBTxeDocument::Notify(const OBNotification& /*notification*/)
{
    // The notification is not examined, so whatever this object observes counts as a modification;
    // observing anything else would need a test here.
    SetModified(true);
}

void OBTxeDocument::ObserveTexts()
{
    const OBTextInterface* sender = &Text();
    OBNotificationCenter::Instance().AddObserver(this, kTextChanged, sender);
}

std::set<std::string> OBTxeDocument::GetNameLists()
{
    return Text().SpellIgnoreLists().mIgnoredWords;
}

void OBTxeDocument::UpdateSpellManager()
{
    OB_ASSERT(mSpellManager != nullptr, "TxeText/Common/OBTxeDocument");
    mSpellManager->SetDocData(&Text().SpellIgnoreLists());
}

void OBTxeDocument::ReadFromFile(const OBFile& file)
{
    OBFileStream fileStream(file, OBFileStreamMode::kRead);
    fileStream.RequireOpen();
    OBIDataStream stream(fileStream);
    Read(stream);
    // Told once, as the document opens: reading alone tells no one.
    if (IsLocked())
        OBShowAlert(OBOmbrelString(kLockedDocumentMessage), {}, 0, OBDialogTypeNote);
}

void OBTxeDocument::SaveToFile(const OBFile& file)
{
    OBAtomicFileWriter writer(file.GetPath());
    WriteToFile(OBFile{OBFileSpec(writer.GetTemporaryPath())});
    // Reached only when writing and checking did not throw, so a failed save leaves the existing
    // file in place.
    writer.Commit(OBFileReplace::kExisting);
}

void OBTxeDocument::WriteToFile(const OBFile& file)
{
    {
        // The inner block destroys the streams, and so closes the file, before CheckWrittenFile
        // looks at it.
        OBFileStream fileStream(file, OBFileStreamMode::kWrite);
        fileStream.RequireOpen();
        OBODataStream stream(fileStream);
        Write(stream);
        fileStream.Flush();
    }
    CheckWrittenFile(file);
}

std::string OBTxeDocument::DatedCopyName(const std::string& name, const std::tm& date)
{
    char text[32] = {};
    // Hyphens keep the date usable in a file name, where slashes would read as folders. With a
    // four-digit year it takes 10 characters, well within the buffer.
    std::strftime(text, sizeof text, "%m-%d-%Y", &date);
    return OBStringUtil::RemoveExtension(name) + text;
}

bool OBTxeDocument::SaveDatedCopy(const OBSaveAsFormat& format)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm today{};
    // Gives the user's local day, and fills the caller's own structure rather than one shared
    // between threads.
    localtime_r(&now, &today);
    return RunSaveDialog({format}, DatedCopyName(GetName(), today), {}, true);
}

bool OBTxeDocument::Print()
{
    // Declared before the manager and therefore destroyed after it, so the layout stays in force
    // for the whole job.
    StPageLayout layout(Text());
    const std::unique_ptr<OBPrintMgr> manager = MakePrintMgr();
    return manager != nullptr && manager->Print(0);
}

bool OBTxeDocument::PrintPage(OBPrintContext& job, std::int32_t page)
{
    StPageLayout layout(Text());
    // Pages count from 0, so with 5 pages 4 is the last to print and 5 answers false. The count is
    // taken while the layout above is in force.
    if (page >= GetPageCount())
        return false;
    OBTxePrinter(job, GetSheetArea()).PrintFrom(Text(), Text().RangeOf(OBPageRangeSpec(page)).mStart);
    return true;
}

std::int32_t OBTxeDocument::ClampPage(std::int32_t page)
{
    return page < 0 ? 0 : std::min(page, static_cast<std::int32_t>(GetPageCount()));
}

void OBTxeDocument::SetTextNotificationsEnabled(bool enabled)
{
    Text().SetNotificationsEnabled(enabled);
}

std::string OBTxeDocument::PageLabel(std::int32_t pageIndex)
{
    return Text().PageLabel(pageIndex);
}

std::int32_t OBTxeDocument::PageIndexFromLabel(const std::string& label)
{
    return Text().PageIndexFromLabel(label);
}
