// A reference to one embedded object inside a text: its type and values, stored with the engine item it is bound to.
// Types: 1 script note, 2 header field, 3 dual dialogue, 4 omitted scene, 7 scene summary; 0 is no object.
#pragma once

#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "text-engine/txeRecords.h"

#include <cstdint>

class OBGraphics;

class OBEmbeddedRef : public OBStreamObject {
public:
    // An empty reference: type 0, bound to no item.
    OBEmbeddedRef() = default;
    OBEmbeddedRef(std::int32_t type, std::int32_t value1, std::int32_t value2);
    // Bound to the item; all values 0 when the item stores no reference.
    explicit OBEmbeddedRef(txeMemory item);
    // From the stored reference an item record names; all values 0 when it names none.
    explicit OBEmbeddedRef(const txeEmbedObject& record);

    void Read(OBIStream& stream) final { ReadFrom(stream); }
    void Write(OBOStream& stream) const final { WriteTo(stream); }
    // Two values for types up to 6, three above; a stored form shorter than its type asks for is refused whole.
    virtual void ReadFrom(OBIStream& stream);
    virtual void WriteTo(OBOStream& stream) const;
    virtual OBGenericDimension<int> Size(OBGraphics& graphics) const;
    virtual void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const;
    virtual int Descent(OBGraphics& graphics) const;

    // Reads the fields back from the bound item's stored reference, when it has one.
    void BindItem();

    txeMemory Item() const { return mItem; }
    std::int32_t Type() const { return mType; }
    bool IsEmpty() const { return mType == 0; }
    std::int32_t Value1() const { return mValue1; }
    std::int32_t Value2() const { return mValue2; }

protected:
    struct Head {
        std::int32_t mType = 0;
        std::int32_t mValue1 = 0;
        std::int32_t mValue2 = 0;
    };
    // The stored type and values; a type other than the expected one, when one is given, is refused.
    static Head ReadHead(OBIStream& stream, std::int32_t expectedType = 0);
    // Takes what ReadHead read, once the rest of the stored form has been read too.
    void SetHead(const Head& head);
    // A field the frame has no room left for refuses the whole stored form.
    static void RequireBytes(OBIStream& stream, std::int32_t count);
    // The block every stored embedded object ends with, after the fields of its kind.
    static void WriteReserved(OBOStream& stream);
    // Reads the stored reference the record names, when it names one.
    void ReadStored(const txeEmbedObject& record);

private:
    txeMemory mItem = kTxeNoMemory;
    std::int32_t mType = 0;
    std::int32_t mValue1 = 0;
    std::int32_t mValue2 = 0;
};
