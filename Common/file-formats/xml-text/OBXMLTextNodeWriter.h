// Writers of a Text element: one style run's characters, with its font as attributes.
#pragma once

#include "Common/file-formats/OBXMLNodeWriter.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericRange.h"

class OBTxeText;

class OBXMLTextNodeWriter : public OBXMLNodeWriter {
public:
    // The text must outlive the writer; the range lies within one style run.
    OBXMLTextNodeWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range);

    void Write() override;

protected:
    virtual void WriteAttributes() = 0;
    // Every valid field of the run's font.
    void WriteFontAttributes(const OBFontDesc& desc) const;
    OBFontDesc GetFontDesc() const;

private:
    void WriteCharacters();

    OBTxeText& mText;
    OBGenericRange<int> mRange;
};

// A text document's run carries its whole font.
class OBXMLTxeTextNodeWriter : public OBXMLTextNodeWriter {
public:
    using OBXMLTextNodeWriter::OBXMLTextNodeWriter;

protected:
    void WriteAttributes() override;
};

// A script's run carries its font only where it differs from its element's.
class OBXMLSPTextNodeWriter : public OBXMLTextNodeWriter {
public:
    // The run's font as the text gives it.
    OBXMLSPTextNodeWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range, const OBFontDesc& font,
                          const OBFontDesc& elementFont)
        : OBXMLTextNodeWriter(xml, text, range), mFont(font), mElementFont(elementFont)
    {
    }

protected:
    void WriteAttributes() override;

private:
    OBFontDesc mFont;
    OBFontDesc mElementFont;
};
