// Writers of a Text element: one style run's characters, with its font as attributes.
#pragma once

#include "Common/file-formats/OBXMLNodeWriter.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericRange.h"

#include <optional>
#include <string_view>

class OBTxeText;

class OBXMLTextNodeWriter : public OBXMLNodeWriter {
public:
    explicit OBXMLTextNodeWriter(OBXML& xml) : OBXMLNodeWriter(xml, "Text") {}

    void Write() override;

protected:
    virtual void WriteAttributes() = 0;
    virtual void WriteCharacters() = 0;
    // Every valid field of the run's font.
    void WriteFontAttributes(const OBFontDesc& desc) const;
};

// A text document's run carries its whole font.
class OBXMLTxeTextNodeWriter : public OBXMLTextNodeWriter {
public:
    // The text must outlive the writer; the range lies within one style run.
    OBXMLTxeTextNodeWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range)
        : OBXMLTextNodeWriter(xml), mText(text), mRange(range)
    {
    }

protected:
    void WriteAttributes() override;
    void WriteCharacters() override;

private:
    OBTxeText& mText;
    OBGenericRange<int> mRange;
};

// A script's run carries its font only where it differs from its element's.
class OBXMLSPTextNodeWriter : public OBXMLTextNodeWriter {
public:
    // The run's characters, which must outlive the writer, and its font as the text gives it.
    OBXMLSPTextNodeWriter(OBXML& xml, std::string_view characters, const OBFontDesc& font,
                          const OBFontDesc& elementFont)
        : OBXMLTextNodeWriter(xml), mCharacters(characters)
    {
        if (!(font == elementFont))
            mFont = font;
    }

protected:
    void WriteAttributes() override;
    void WriteCharacters() override;

private:
    std::string_view mCharacters;
    // None where it is the element's.
    std::optional<OBFontDesc> mFont;
};
