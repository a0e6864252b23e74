// The screenplay document's binary form.
#include "Common/OBFourFileReader.h"
#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Common/OBSplitViewState.h"
#include "Core/Common/OBException.h"
#include "Core/Common/OBPageFormatState.h"
#include "Core/Common/OBTextUpdateGuard.h"
#include "Core/Common/Streams/OBDocumentHeader.h"
#include "Core/Common/Streams/OBIDataStream.h"
#include "Core/Common/Streams/OBODataStream.h"

bool OBSPDocument::IsReadableFile(OBIDataStream& stream)
{
    // Without a header the earliest generation's reader is asked instead of the header being read.
    if (!stream.OpenHeader())
        return OBFourFileReader::Probe(stream);
    OBSPDocumentHeader header(false);
    stream.ReadObject(header);
    return header.IsReadable();
}

void OBSPDocument::Read(OBIDataStream& stream)
{
    // Nothing reads the earliest generation yet, so a file without the magic is no script of ours.
    if (!stream.OpenHeader())
        throw OBNotAOmbrelFileException();
    // Comes first because the steps below work on the script, the lock state and the texts as read
    // from the file.
    ReadState(stream);
    mScript->CompleteElements();
    SetFlagOnTexts(IsLocked());
    ObserveTexts();
}

// Reads the parts in the order Write puts them, then applies them to the document.
void OBSPDocument::ReadState(OBIDataStream& stream)
{
    OBSPDocumentHeader header(false);
    stream.ReadObject(header);
    // Checked before the rest is read, so an unreadable version does not reach the document's
    // texts.
    header.CheckReadable();
    // These are read into locals because the stream has to be passed over in order even when a
    // part is not applied, as with the page format and a template's window state.
    OBWindowState window;
    OBDocumentSecurity security;
    OBPageFormatState pageFormat;
    OBSplitViewState splitState;
    stream.ReadObject(*GetSPText());
    stream.ReadObject(*mTitlePage);
    stream.ReadObject(window);
    stream.ReadObject(security);
    stream.ReadObject(pageFormat);
    stream.ReadObject(splitState);
    SetStreamSize(static_cast<std::uint32_t>(stream.GetSize()));
    SetSecurity(security);
    // Must precede the IsStationery test below, which depends on the file's own template flag.
    SetStationery(header.IsTemplate());
    // Lives to the end of the function, so it also covers the page setup update.
    OBTextUpdateGuard update(*GetSPText(), 0);
    // A template does not take over the window and split view it was saved with.
    if (!IsStationery()) {
        SetWindowState(window);
        if (splitState.IsValid())
            GetSplitViewHost().SetSplitViewState(splitState);
    }
    UpdatePageSetup();
}

// Writes the parts in the order ReadState expects; a part added or moved here must be added or
// moved there too.
void OBSPDocument::Write(OBODataStream& stream)
{
    if (IsLocked())
        stream.Clear();
    else
        stream.Reset();
    // The template flag travels in the header and comes back through IsTemplate.
    stream.WriteObject(OBSPDocumentHeader(IsStationery()));
    stream.WriteObject(*GetSPText());
    stream.WriteObject(*mTitlePage);
    stream.WriteObject(GetWindowState());
    stream.WriteObject(GetSecurity());
    // The page format lives in the print settings; what older files stored here is never applied.
    stream.WriteObject(OBPageFormatState());
    stream.WriteObject(GetSplitViewHost().GetSplitViewState());
    // Taken after the last object so that the size covers everything written.
    SetStreamSize(static_cast<std::uint32_t>(stream.GetSize()));
}
