// The screenplay document's binary form.
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBFourFileReader.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneSummaries.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/documents/OBScratchPlatformDocument.h"
#include "Core/Common/printing/OBPageFormatState.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/streams/OBDocumentHeader.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/streams/StSilentStreamProgress.h"

#include <algorithm>

namespace {

// A stream's progress report for the guard's life, stopped however the transfer ends.
template <class Stream> class StStreamProgress {
public:
    template <class... Total> explicit StStreamProgress(Stream& stream, Total... total) : mStream(stream)
    {
        mStream.StartProgress(total...);
    }
    ~StStreamProgress() { mStream.StopProgress(); }
    StStreamProgress(const StStreamProgress&) = delete;
    StStreamProgress& operator=(const StStreamProgress&) = delete;

private:
    Stream& mStream;
};

} // namespace

bool OBSPDocument::IsReadableFile(OBIDataStream& stream)
{
    if (!stream.OpenHeader())
        return OBFourFileReader::Probe(stream);
    OBSPDocumentHeader header(false);
    stream.ReadObject(header);
    return header.IsReadable();
}

void OBSPDocument::Read(OBIDataStream& stream)
{
    if (stream.OpenHeader())
        ReadState(stream);
    else if (OBFourFileReader::Probe(stream))
        ReadOlderFormat(stream);
    else
        throw OBNotAOmbrelFileException();
    mScript->CompleteElements();
    SetFlagOnTexts(IsLocked());
    ObserveTexts();
}

namespace {

// The bytes of the script the stream holds, read into a document with no window, whose platform keeps nothing of its
// own, and saved again: two such saves of one script are alike to the byte.
OBMemObject SavedAgain(OBIDataStream& saved)
{
    OBScratchPlatformDocument scratch;
    OBSPDocument reread(&scratch);
    reread.Read(saved);
    OBMemObject output;
    OBODataStream written(output);
    reread.Write(written);
    return output;
}

OBMemObject SavedAgain(const OBMemObject& saved)
{
    OBMemObject input;
    input.Write(saved.GetData(), saved.GetSize());
    input.SetPosition(0);
    OBIDataStream stream(input);
    return SavedAgain(stream);
}

} // namespace

// A damaged file can read into a script that saves differently each time it is saved and read again, changing a
// little more on every save. Checked on what a save wrote rather than on every open, so that opening reads the file
// once: such a save fails, and the file it was to replace stays as it was.
void OBSPDocument::RequireStableSave(OBIDataStream& saved)
{
    const StSilentStreamProgress silent;
    const OBMemObject once = SavedAgain(saved);
    const OBMemObject twice = SavedAgain(once);
    const bool same = once.GetSize() == twice.GetSize() &&
                      std::equal(once.GetData(), once.GetData() + once.GetSize(), twice.GetData());
    if (!same)
        OBThrowCorruptedFile();
}

void OBSPDocument::CheckWrittenFile(const OBFile& file)
{
    OBFileStream fileStream(file, OBFileStreamMode::kRead);
    fileStream.RequireOpen();
    OBIDataStream stream(fileStream);
    RequireStableSave(stream);
}

void OBSPDocument::ReadState(OBIDataStream& stream)
{
    OBSPDocumentHeader header(false);
    OBWindowState window;
    OBDocumentSecurity security;
    OBPageFormatState pageFormat;
    OBSplitViewState splitState;
    {
        const StStreamProgress progress(stream);
        stream.ReadObject(header);
        header.CheckReadable();
        stream.ReadObject(*GetSPText());
        stream.ReadObject(*mTitlePage);
        stream.ReadObject(window);
        stream.ReadObject(security);
        stream.ReadObject(pageFormat);
        stream.ReadObject(splitState);
    }
    // Speed view cannot show where locked pages begin.
    if (mScript->HasLockedPages())
        splitState.LeaveSpeedView();
    SetStreamSize(static_cast<std::uint32_t>(stream.GetSize()));
    SetSecurity(security);
    SetStationery(header.IsTemplate());
    OBSPText& text = *GetSPText();
    {
        OBTextUpdateGuard update(text, 0);
        if (!IsStationery())
            SetWindowState(window);
        // Files that carry scene summaries as objects in the text.
        ExtractSceneSummaries(text);
        UpdatePageSetup();
        mScript->SceneListChanged();
        // The window shows the script as the text's layout suits it, whatever the stored state; it takes only a
        // valid one.
        if (!IsStationery())
            GetSplitViewHost().SetSplitViewState(splitState);
    }
    OBNotificationCenter::Instance().Post(kElementsChanged, mScript.get());
}

void OBSPDocument::ReadOlderFormat(OBIDataStream& stream)
{
    OBFourFileReader().ReadDocument(stream, *this);
    mScript->SceneListChanged();
    OBNotificationCenter::Instance().Post(kElementsChanged, mScript.get());
}

void OBSPDocument::Write(OBODataStream& stream)
{
    if (IsLocked())
        stream.Clear();
    else
        stream.Reset();
    {
        const StStreamProgress progress(stream, static_cast<std::int32_t>(GetStreamSize()));
        // Scene summaries go with their headings' paragraph runs, not as objects in the text: an object inserted for
        // the write would number the text anew on every save.
        stream.WriteObject(OBSPDocumentHeader(IsStationery()));
        stream.WriteObject(*GetSPText());
        stream.WriteObject(*mTitlePage);
        stream.WriteObject(GetWindowState());
        stream.WriteObject(GetSecurity());
        // The page format lives in the print settings; what older files stored here is never applied.
        stream.WriteObject(OBPageFormatState());
        stream.WriteObject(GetSplitViewHost().GetSplitViewState());
    }
    SetStreamSize(static_cast<std::uint32_t>(stream.GetSize()));
}
