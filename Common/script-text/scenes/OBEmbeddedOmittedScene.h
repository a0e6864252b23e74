// An omitted scene: the scene's whole text kept in one embedded object where the scene stood, shown as a small box
// with a triangle pointing right.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "TxeText/Common/embedded/OBEmbeddedTextRef.h"

class OBEmbeddedOmittedScene : public OBEmbeddedTextRef {
public:
    static constexpr std::int32_t kType = 4;

    // An empty scene text in "Times" 12 points, both colours black.
    OBEmbeddedOmittedScene();
    // A stored form that is not an omitted scene's is refused with the corrupted-file error.
    explicit OBEmbeddedOmittedScene(txeMemory item);
    explicit OBEmbeddedOmittedScene(const txeEmbedObject& record);

    // Read whole or not at all: the type, the scene text and the window frame.
    void ReadFrom(OBIStream& stream) override;
    void WriteTo(OBOStream& stream) const override;
    // 12 by 12 points.
    OBGenericDimension<int> Size(OBGraphics& graphics) const override;
    void Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const override;

    void SetMarkColor(const OBColor& color) { mMarkColor = color; }
    void SetFillColor(const OBColor& color) { mFillColor = color; }

private:
    OBColor mMarkColor;
    OBColor mFillColor;
};
