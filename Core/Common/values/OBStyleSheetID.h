// The element style a paragraph carries, as the text engine stores it per paragraph.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBStyleSheetID : public OBStreamObject {
public:
    OBStyleSheetID() = default;
    OBStyleSheetID(std::int32_t styleID, std::int32_t paragraphStyleID, bool consistent);

    // A field the stream declines keeps its value.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::int32_t GetStyleID() const { return mStyleID; }
    std::int32_t GetParagraphStyleID() const { return mParagraphStyleID; }
    bool IsConsistent() const { return mConsistent; }

    bool IsNull() const { return mStyleID == 0 && mParagraphStyleID == 0; }
    // The paragraph style's sign is not part of its identity; the element style is not compared.
    bool SameParagraphStyle(const OBStyleSheetID& other) const;
    bool DifferentParagraphStyle(const OBStyleSheetID& other) const { return !SameParagraphStyle(other); }

private:
    bool mConsistent = true;
    std::int32_t mStyleID = 0;
    std::int32_t mParagraphStyleID = 0;
};
