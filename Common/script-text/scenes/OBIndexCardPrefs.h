// A document's index-card settings: the cards' font and how many cards stand across, with values stored for
// others and handed back unchanged.
#pragma once

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/base/OBWindowState.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBIndexCardPrefs : public OBStreamObject {
public:
    OBIndexCardPrefs();

    // Fields a shorter stored form lacks keep their values.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    OBFontSpec& GetCardFont() { return mCardFont; }
    const OBFontSpec& GetCardFont() const { return mCardFont; }
    std::uint32_t GetCardsAcross() const { return mCardsAcross; }
    void SetCardsAcross(std::uint32_t across) { mCardsAcross = across; }

    // Kept for the stored form only.
    std::uint32_t mSecondValue = 0;
    bool mFlag = false;
    OBWindowState mWindowState;

private:
    OBFontSpec mCardFont;
    std::uint32_t mCardsAcross = 2;
};
