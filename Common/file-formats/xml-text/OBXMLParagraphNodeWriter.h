// Writers of a Paragraph element: its format as attributes, one Text element per style run, then the kept user
// data.
#pragma once

#include "Common/file-formats/OBXMLNodeWriter.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/paragraphs/OBTxeParagraphRuns.h"

#include <cstdint>
#include <memory>
#include <optional>

class OBElement;
class OBSPText;
class OBXMLSPFormats;
class OBXMLSPParagraphIndex;
class OBTxeText;

class OBXMLParagraphNodeWriter : public OBXMLNodeWriter {
public:
    // The text must outlive the writer; the range is the paragraph without its mark.
    OBXMLParagraphNodeWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range);

    void Write() override;

protected:
    virtual void WriteAttributes() = 0;
    // Children that stand before the paragraph's runs.
    virtual void WriteLeadingChildren() {}
    // One style run, clipped to the paragraph, with the index of its style record; an empty paragraph's run has
    // none.
    struct StyleRun {
        OBGenericRange<int> range;
        std::optional<std::uint16_t> styleIndex;
    };
    // The writer of one style run.
    virtual std::unique_ptr<OBXMLNodeWriter> MakeTextWriter(const StyleRun& run) = 0;
    // The writer of a run holding an embedded object; null writes it as text. Header fields are DynamicLabels.
    virtual std::unique_ptr<OBXMLNodeWriter> MakeEmbeddedWriter(const OBGenericRange<int>& run);
    virtual OBParagraphDesc GetParagraphFormat() const;
    // An empty paragraph still gets one, empty, Text.
    virtual void WriteRuns();
    void WriteRun(const StyleRun& run, bool embedded);
    OBTxeText& GetText() const { return mText; }
    OBGenericRange<int> GetRange() const { return mRange; }

private:
    OBTxeText& mText;
    OBGenericRange<int> mRange;
};

// A text document's paragraph carries every valid field of its format and, last, its tab stops.
class OBXMLTextParagraphNodeWriter : public OBXMLParagraphNodeWriter {
public:
    using OBXMLParagraphNodeWriter::OBXMLParagraphNodeWriter;

    void Write() override;

protected:
    void WriteAttributes() override;
    std::unique_ptr<OBXMLNodeWriter> MakeTextWriter(const StyleRun& run) override;

private:
    void WriteTabStops();
};

// A script paragraph names its element and carries only what differs from the element.
class OBXMLSPParagraphNodeWriter : public OBXMLParagraphNodeWriter {
public:
    // The text, the formats of its elements and the index of its paragraphs must outlive the writer; the paragraph
    // is the index's.
    OBXMLSPParagraphNodeWriter(OBXML& xml, OBSPText& text, const OBTxeParagraphRuns::Paragraph& paragraph,
                               OBXMLSPFormats& formats, OBXMLSPParagraphIndex& paragraphs);

protected:
    void WriteAttributes() override;
    OBParagraphDesc GetParagraphFormat() const override;
    void WriteRuns() override;
    // A scene heading carries its scene's properties.
    void WriteLeadingChildren() override;
    std::unique_ptr<OBXMLNodeWriter> MakeTextWriter(const StyleRun& run) override;
    // Notes, omitted scenes and dual dialogue have elements of their own.
    std::unique_ptr<OBXMLNodeWriter> MakeEmbeddedWriter(const OBGenericRange<int>& run) override;

private:
    bool DiffersFromElement(const OBParagraphDesc& desc) const;
    void WriteRunTexts() const;

    const OBTxeParagraphRuns::Paragraph& mParagraph;
    // Paragraphs of no element are written as Action ones, as they read back.
    OBXMLSPParagraphIndex& mParagraphs;
    const OBElement& mElement;
    OBXMLSPFormats& mFormats;
};
