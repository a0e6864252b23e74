// An embedded object that carries a text of its own; script notes and omitted scenes build on it.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include <memory>

class OBTxeText;

class OBEmbeddedTextRef : public OBEmbeddedRef {
public:
    // Each starts with a new empty text of its own, with no undo manager or listener.
    OBEmbeddedTextRef(std::int32_t type, std::int32_t value1, std::int32_t value2);
    explicit OBEmbeddedTextRef(txeMemory item);
    explicit OBEmbeddedTextRef(const txeEmbedObject& record);

    const std::shared_ptr<OBTxeText>& Text() const { return mText; }
    // Takes the other text's content; the carried text stays the same object.
    void SetText(const OBTxeText& text);
    const OBGenericRect<int>& Rect() const { return mRect; }
    void SetRect(const OBGenericRect<int>& rect) { mRect = rect; }

protected:
    // Reading builds the text and frame apart and takes them only once the whole stored form has been read.
    static std::unique_ptr<OBTxeText> ReadText(OBIStream& stream);
    static OBGenericRect<int> ReadRect(OBIStream& stream);
    void WriteRect(OBOStream& stream) const;
    void Take(const Head& head, const OBTxeText& text, const OBGenericRect<int>& rect);

private:
    std::shared_ptr<OBTxeText> mText;
    OBGenericRect<int> mRect;
};
