// A script note: a comment carried in the script as one embedded object, shown as a small box holding its
// definition's marker.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "TxeText/Common/embedded/OBEmbeddedTextRef.h"

class OBScriptNote : public OBEmbeddedTextRef {
public:
    static constexpr std::int32_t kType = 1;

    // An empty note in "Times" 12 points, both colours black.
    OBScriptNote(std::int32_t id, char marker);
    // A stored form that is not a note's is refused with the corrupted-file error.
    explicit OBScriptNote(txeMemory item);
    explicit OBScriptNote(const txeEmbedObject& record);

    // Read whole or not at all: a note's type, its text, marker, ID and window frame.
    void ReadFrom(OBIStream& stream) override;
    void WriteTo(OBOStream& stream) const override;
    // 13 by 11 points.
    OBGenericDimension<int> Size(OBGraphics& graphics) const override;
    void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const override;

    std::int32_t GetID() const { return mID; }
    void SetID(std::int32_t id) { mID = id; }
    char GetMarker() const { return mMarker; }
    void SetMarker(char marker) { mMarker = marker; }
    void SetMarkColor(const OBColor& color) { mMarkColor = color; }
    void SetBoxColor(const OBColor& color) { mBoxColor = color; }

private:
    std::int32_t mID = 1;
    OBColor mMarkColor;
    OBColor mBoxColor;
    char mMarker = 0;
};
