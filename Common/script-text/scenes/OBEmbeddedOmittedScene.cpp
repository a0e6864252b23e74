/*
 * Keeps an omitted scene's text in an embedded object and draws a small marker in its place. The
 * object starts empty, from an engine item or from a stored record, and can also be filled from a
 * stream. The marker's size is fixed and does not depend on the text inside.
 */
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"

#include "Common/script-text/OBEmbeddedTextStyle.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr int kMarkerSide = 12;
constexpr int kTriangleLines = 6;

} // namespace

OBEmbeddedOmittedScene::OBEmbeddedOmittedScene() : OBEmbeddedTextRef(kType, 0, 0)
{
    OBGiveEmbeddedTextStyle(*Text());
}

OBEmbeddedOmittedScene::OBEmbeddedOmittedScene(txeMemory item) : OBEmbeddedTextRef(item)
{
    BindItem();
}

OBEmbeddedOmittedScene::OBEmbeddedOmittedScene(const txeEmbedObject& record) : OBEmbeddedTextRef(record)
{
    ReadStored(record);
}

void OBEmbeddedOmittedScene::ReadFrom(OBIStream& stream)
{
    // The head, text and frame are read into locals, and the object changes only in Take, so a
    // read that throws on the way leaves it as it was.
    const Head head = ReadHead(stream, kType);
    const std::unique_ptr<OBTxeText> text = ReadText(stream);
    const OBGenericRect<int> rect = ReadRect(stream);
    Take(head, *text, rect);
}

void OBEmbeddedOmittedScene::WriteTo(OBOStream& stream) const
{
    OBEmbeddedRef::WriteTo(stream);
    stream.WriteObject(*Text());
    WriteRect(stream);
    WriteReserved(stream);
}

OBGenericDimension<int> OBEmbeddedOmittedScene::Size(OBGraphics&) const
{
    return {kMarkerSide, kMarkerSide};
}

void OBEmbeddedOmittedScene::Draw(OBGraphics& graphics, const OBGenericRect<int>& rect) const
{
    graphics.DrawRect(rect, OBPen(mFillColor, OBPattern::Solid), OBBrush(mFillColor, OBPattern::Solid));
    const OBPen mark(mMarkColor, OBPattern::Solid);
    const int x = rect.Left();
    const int y = rect.Top();
    // Each upright line stands one unit further right and is two shorter: the first runs from y to
    // y + 10 at x + 3, and the last is the tip at x + 8, y + 5.
    for (int i = 0; i < kTriangleLines; ++i)
        graphics.DrawLine({x + 3 + i, y + i}, {x + 3 + i, y + 10 - i}, mark);
}
