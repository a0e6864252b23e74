/*
 * Creates, stores and loads a document around a single text object. Construction and reading both
 * silence the text's notifications while they fill it, then set up the pages and start observing
 * the text. Writing and reading must keep the same sequence of header, text and window state,
 * since the stream is read back in that order.
 */
#include "Common/rich-text/OBRTDocument.h"

#include "Common/save-as-pdf/OBSaveAsPDFDialog.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/base/OBWindowState.h"
#include "Core/Common/streams/OBDocumentHeader.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBODataStream.h"
#include "TxeText/Common/documents/OBTxePrintMgr.h"

namespace {

constexpr double kDefaultIndentInches = 1.0;

// Setting a text up or reading it is no edit of the user's, and so leaves nothing to save.
class StQuietText {
public:
    explicit StQuietText(OBTxeText& text) : mText(text) { mText.SetNotificationsEnabled(false); }
    // Turns notifications on whatever they were before, so two of these must not overlap on one
    // text: the inner one's end would end the silence for both. As a destructor it also runs when
    // a read throws.
    ~StQuietText() { mText.SetNotificationsEnabled(true); }
    StQuietText(const StQuietText&) = delete;
    StQuietText& operator=(const StQuietText&) = delete;

private:
    OBTxeText& mText;
};

} // namespace

OBRTDocument::OBRTDocument(OBPlatformDocument* platformDocument)
    : mText(std::make_shared<OBRTText>(this, this))
{
    Initialize(platformDocument);
    {
        const StQuietText quiet(*mText);
        UpdatePageSetup();
        const int indent = OBInchesToPoints(kDefaultIndentInches);
        OBParagraphDesc format;
        format.SetLeftIndent(indent);
        // The right indent is a position measured from the left edge, not a margin width: with a
        // page area 468 points wide and an indent of 72, it is 396.
        format.SetRightIndent(mText->PageAreaBounds().mDimension.mWidth - indent);
        mText->SetParagraphDesc(format, gSelectionRangeSpec);
    }
    ObserveTexts();
    SetModified(false);
}

OBRTDocument::~OBRTDocument() = default;

void OBRTDocument::Write(OBODataStream& stream)
{
    stream.Reset();
    stream.WriteObject(OBRTDocumentHeader(IsStationery()));
    stream.WriteObject(*mText);
    stream.WriteObject(GetWindowState());
    SetStreamSize(static_cast<std::uint32_t>(stream.GetSize()));
}

void OBRTDocument::Read(OBIDataStream& stream)
{
    // Tested before anything is read, so a foreign stream leaves the text as it was.
    if (!stream.OpenHeader())
        throw OBNotAOmbrelFileException();
    const StQuietText quiet(*mText);
    // The false is a placeholder that reading the header replaces.
    OBRTDocumentHeader header(false);
    OBWindowState windowState;
    stream.ReadObject(header);
    stream.ReadObject(*mText);
    stream.ReadObject(windowState);
    SetStreamSize(static_cast<std::uint32_t>(stream.GetSize()));
    // A template opens where the new document's window goes, not where it was saved.
    if (!header.IsTemplate())
        SetWindowState(windowState);
    SetStationery(header.IsTemplate());
    mText->LayOutThrough(gDocumentEndSpec);
    UpdatePageSetup();
    ObserveTexts();
}

void OBRTDocument::SetLocked(bool locked)
{
    OBTxeDocument::SetLocked(locked);
    mText->SetDocumentValue(locked ? this : nullptr);
}

std::unique_ptr<OBPrintMgr> OBRTDocument::MakePrintMgr()
{
    return std::make_unique<OBTxePrintMgr>(GetPrintSpec(), *this);
}

bool OBRTDocument::SaveAsPDF()
{
    return OBSaveTextAsPDFDialog(*this, GetBaseName(1)).Run();
}

bool OBRTDocument::IsRichTextFile(OBIDataStream& stream)
{
    bool readable = false;
    if (stream.OpenHeader()) {
        try {
            OBRTDocumentHeader header(false);
            stream.ReadObject(header);
            // A file from a newer program passes as long as its required version is not above the
            // current one. Were the current version 5, a file of version 7 requiring 4 would pass,
            // but one requiring 6 would not, nor would a file of version 4.
            readable = header.GetKind() == OBDocumentHeader::kRichText &&
                       header.GetVersion() >= OBDocumentHeader::kCurrentVersion &&
                       header.GetRequiredVersion() <= OBDocumentHeader::kCurrentVersion;
        } catch (const OBException&) {
            // A header that cannot be read means "not this kind" to the caller, not an error.
            readable = false;
        }
    }
    // Reached after a failed header too, so the caller can go on to read the stream from its
    // start.
    stream.Rewind();
    return readable;
}
