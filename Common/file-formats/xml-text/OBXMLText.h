// Ties a styled text to an XML cursor: reads and writes its paragraphs, choosing the reader of each
// element by its name and the writer of each paragraph.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Common/file-formats/OBXMLNodeWriter.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/xml/OBXML.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class OBTxeText;

class OBXMLText {
public:
    // The cursor and the text must outlive this object.
    OBXMLText(OBXML& xml, OBTxeText& text) : mXML(xml), mText(text) {}
    virtual ~OBXMLText() = default;
    OBXMLText(const OBXMLText&) = delete;
    OBXMLText& operator=(const OBXMLText&) = delete;

    // The reader of the node under the cursor; a node no reader knows gets one that reads only what
    // it holds, and one that holds nothing to read may get none.
    virtual std::unique_ptr<OBXMLNodeReader> CreateNodeReader();
    // The writer of the paragraph over the range, which excludes the paragraph mark, through the cursor.
    virtual std::unique_ptr<OBXMLNodeWriter> CreateParagraphWriter(OBXML& xml, const OBGenericRange<int>& range);

    // Appends the paragraphs of the first child of that name to the text; nothing without one.
    void ReadContentElement(std::string_view name);
    // Appends an element of that name holding one Paragraph for each of the text's paragraphs.
    void WriteContentElement(std::string_view name);
    // One Paragraph for each of the text's paragraphs, appended to the element under the cursor.
    void WriteParagraphs();

    // The paragraph holding the offset, without its mark.
    virtual OBGenericRange<int> ParagraphWithoutMarkAt(std::int32_t offset);

    // What characters appended now take where a Text gives no font.
    virtual OBFontDesc FontAtTextEnd();

    // An empty paragraph shows the font of the mark that ends it, which only the next paragraph puts in: the font is
    // kept for the mark put at that offset, and taken, once, by the mark put there; none for a mark put elsewhere.
    void KeepEmptyParagraphFont(std::int32_t markOffset, const OBFontDesc& font);
    std::optional<OBFontDesc> TakeEmptyParagraphFont(std::int32_t markOffset);
    // Whether a kept font waits for a mark at the offset.
    bool KeepsEmptyParagraphFont(std::int32_t markOffset) const;

    OBXML& GetXML() const { return mXML; }
    OBTxeText& GetText() const { return mText; }

protected:
    // Reads the content element under the cursor into the text.
    virtual void ReadContent();

private:
    struct EmptyParagraphFont {
        std::int32_t markOffset;
        OBFontDesc font;
    };

    OBXML& mXML;
    OBTxeText& mText;
    std::optional<EmptyParagraphFont> mEmptyParagraphFont;
};
