// A field of a header or footer (type 2): the first value is the field kind (1 page number), shown in the text
// as a small framed box holding the field's name.
#pragma once

#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include <string>

class OBEmbeddedHeaderObject : public OBEmbeddedRef {
public:
    static constexpr std::int32_t kType = 2;
    static constexpr std::int32_t kPageNumberKind = 1;
    static constexpr std::int32_t kDateKind = 2;

    OBEmbeddedHeaderObject(std::string name, std::int32_t kind);
    // Start with an empty name and read the stored fields, the name included.
    explicit OBEmbeddedHeaderObject(txeMemory item);
    explicit OBEmbeddedHeaderObject(const txeEmbedObject& record);

    void ReadFrom(OBIStream& stream) override;
    void WriteTo(OBOStream& stream) const override;
    // The name's size in the field font, 4 larger each way for the box.
    OBGenericDimension<int> Size(OBGraphics& graphics) const override;
    void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const override;

    const std::string& Name() const { return mName; }

private:
    std::string mName;
};
