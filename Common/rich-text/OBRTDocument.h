// A rich-text document: one styled text on pages, stored in the binary document form behind a header of kind
// "rich text", with the window's state.
#pragma once

#include "Common/rich-text/OBRTText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"

#include <memory>

class OBIDataStream;

class OBRTDocument : public OBTxeDocument {
public:
    // A new document: one empty paragraph indented an inch from each side of the page area.
    explicit OBRTDocument(OBPlatformDocument* platformDocument);
    ~OBRTDocument() override;

    // A stream that is not a binary document throws OBNotAOmbrelFileException.
    void Read(OBIDataStream& stream) override;
    void Write(OBODataStream& stream) override;
    // The text follows the lock, refusing edits while it is on.
    void SetLocked(bool locked) override;
    std::unique_ptr<OBPrintMgr> MakePrintMgr() override;
    bool SaveAsPDF() override;
    OBMultiPageText* GetText() override { return mText.get(); }
    OBRTText& Text() const { return *mText; }

    // Whether the stream holds a rich-text document this program can read; the stream is left rewound.
    static bool IsRichTextFile(OBIDataStream& stream);

private:
    std::shared_ptr<OBRTText> mText;
};
