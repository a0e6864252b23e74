// Ties a script to an XML cursor: its paragraphs name their elements, and its embedded objects are
// read by the readers registered for their element names.
#pragma once

#include "Common/file-formats/xml-script/OBXMLSPFormats.h"
#include "Common/file-formats/xml-script/OBXMLSPParagraphIndex.h"
#include "Common/file-formats/xml-text/OBXMLText.h"

#include <cstdint>

class OBElement;
class OBXMLSPParagraphBatch;
class OBSPText;

class OBSPXMLText : public OBXMLText {
public:
    // The cursor and the text must outlive this object. The text of an embedded object is read and written through
    // one made with the text that holds the object as outer one, which must outlive it too.
    OBSPXMLText(OBXML& xml, OBSPText& text, OBSPXMLText* outer = nullptr);
    ~OBSPXMLText() override;

    std::unique_ptr<OBXMLNodeReader> CreateNodeReader() override;
    std::unique_ptr<OBXMLNodeWriter> CreateParagraphWriter(OBXML& xml, const OBGenericRange<int>& range) override;
    // From the index of the paragraphs the writers walk.
    OBGenericRange<int> ParagraphWithoutMarkAt(std::int32_t offset) override;
    // The font of the element of the paragraph being read.
    OBFontDesc FontAtTextEnd() override;

    // The batch the paragraphs of the content element being read go into; null outside one.
    OBXMLSPParagraphBatch* GetParagraphBatch() const { return mParagraphBatch.get(); }

    // The element of the paragraph whose content is read next; null for none.
    void SetParagraphElement(const OBElement* element) { mParagraphElement = element; }

    OBSPText& GetSPText() const { return mText; }
    // The script whose document is read or written, which keeps the note definitions.
    OBSPText& GetDocumentText() const { return mOuter == nullptr ? mText : mOuter->GetDocumentText(); }

protected:
    // Its paragraphs go into the text in one insertion, put in before anything else reads into it.
    void ReadContent() override;

private:
    OBSPText& mText;
    OBSPXMLText* mOuter;
    const OBElement* mParagraphElement = nullptr;
    std::unique_ptr<OBXMLSPParagraphBatch> mParagraphBatch;
    OBXMLSPFormats mElementFormats;
    OBXMLSPParagraphIndex mParagraphs;
};
