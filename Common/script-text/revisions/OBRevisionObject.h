// One revision set: the name, mark, colour and style of text revised under its ID.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/base/OBNameObject.h"

#include <cstdint>
#include <string>

class OBRevisionObject : public OBNameObject {
public:
    // The colour a new set starts with, and that of the set made when a script has none.
    static OBColor DefaultColor() { return OBColor::Black(); }
    static OBColor FirstSetColor() { return {56683, 2242, 1698}; }

    OBRevisionObject() = default;

    // Name, colour, ID, style and mark. The full-revision flag is not stored and reads back false.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::string GetMark() const { return mMark; }
    void SetMark(const std::string& mark) { mMark = mark; }
    OBColor GetColor() const { return mColor; }
    void SetColor(const OBColor& color) { mColor = color; }
    std::int32_t GetID() const { return mID; }
    void SetID(std::int32_t id) { mID = id; }
    std::uint32_t GetStyle() const { return mStyle; }
    void SetStyle(std::uint32_t style) { mStyle = style; }
    bool IsFullRevision() const { return mFullRevision; }
    void SetFullRevision(bool full) { mFullRevision = full; }

private:
    std::string mMark = "*";
    OBColor mColor = DefaultColor();
    std::int32_t mID = 0;
    std::uint32_t mStyle = 0;
    bool mFullRevision = false;
};
