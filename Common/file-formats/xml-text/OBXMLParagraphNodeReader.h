// Readers of a Paragraph element: each starts a new paragraph at the end of the text, lets the
// paragraph's Text children fill it, then gives it the format read.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Common/file-formats/xml-script/OBXMLSPParagraphBatch.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstdint>
#include <string>

class OBElement;
class OBSPXMLText;
class OBTxeText;

class OBXMLParagraphNodeReader : public OBXMLNodeReader {
public:
    // The text must outlive the reader.
    OBXMLParagraphNodeReader(OBXMLText& owner, OBXML& xml, OBTxeText& text)
        : OBXMLNodeReader(owner, xml), mText(text)
    {
    }

    // The format goes on once the paragraph holds its characters, the kept user data last.
    void Read() override;

protected:
    void ReadAttributes() override;
    // The first paragraph read into an empty text takes its existing empty paragraph.
    void Apply() override;
    virtual void ApplyFormat() = 0;
    // Only the fields read change.
    void SetParagraphFormat();
    // The paragraph read, without its mark.
    OBGenericRange<int> GetParagraph();
    OBTxeText& GetText() const { return mText; }
    const OBParagraphDesc& GetParagraphDesc() const { return mDesc; }

private:
    // Of an empty paragraph, from the stand-in character that holds its format.
    void KeepEmptyParagraphFont();

    OBTxeText& mText;
    OBParagraphDesc mDesc;
    std::int32_t mStart = 0;
};

class OBXMLTextParagraphNodeReader : public OBXMLParagraphNodeReader {
public:
    using OBXMLParagraphNodeReader::OBXMLParagraphNodeReader;

protected:
    // Without a Tabstops child the paragraph has no tab stops.
    void ApplyFormat() override;
};

// A script paragraph takes its element by Type, an Action when the script has no element of that
// name, and keeps its scene number, bookmark and label in the paragraph's run.
class OBXMLSPParagraphNodeReader : public OBXMLParagraphNodeReader {
public:
    OBXMLSPParagraphNodeReader(OBSPXMLText& owner, OBXML& xml);

    // A plain paragraph goes into the owner's batch when one is being read.
    void Read() override;

protected:
    void ReadAttributes() override;
    // Characters without a font of their own take the element's.
    void Apply() override;
    void ApplyFormat() override;

private:
    using Plain = OBXMLSPParagraphBatch::Plain;

    void ReadThroughBatch(OBXMLSPParagraphBatch& batch);
    // Whether the paragraph holds characters and fonts alone, read into the emptied `plain`: false when it holds
    // anything else, or characters that start paragraphs or lines.
    bool ReadPlain(Plain& plain);
    static bool ReadPlainText(OBXML& xml, Plain& plain);
    // The ids alone leave the paragraph's formats as they were, so the element's formats follow.
    void ApplyElement(const OBGenericRange<int>& paragraph);
    void SetRunTexts(const OBGenericRange<int>& paragraph);

    OBSPXMLText& mOwner;
    OBElement* mElement = nullptr;
    std::string mNumber;
    std::string mBookmark;
    std::string mLabel;
};
