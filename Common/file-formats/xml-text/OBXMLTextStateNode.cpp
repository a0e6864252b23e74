/*
 * Carries a text's zoom, selection and invisibles flag to and from the TextState element. Zoom is
 * stored as one of nine percentages, found by stepping through one table on writing and through
 * another on reading. Reading ends in SetState whether the element exists or not, and the text
 * must already hold its content then, since the selection is held to its length.
 */
#include "Common/file-formats/xml-text/OBXMLTextStateNode.h"

#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::int32_t kActualSize = 1000;

// Each step: below the bound, the value.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kScalingOfZoom{
    {{785, 75}, {928, 90}, {1142, 100}, {1428, 125}, {1661, 150}, {1875, 175}, {2250, 200}, {2625, 250}}};
constexpr std::int32_t kLargestScaling = 300;
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kZoomOfScaling{
    {{80, 714}, {94, 857}, {115, 1000}, {143, 1285}, {167, 1571}, {189, 1857}, {226, 2000}, {264, 2429}}};
constexpr std::int32_t kLargestZoom = 2857;

// Bounds must ascend, as the first one above the value wins: zoom 1000 passes 785 and 928, stops
// at 1142 and gives 100, which reads back as 1000.
template <std::size_t N>
std::int32_t Step(const std::array<std::pair<std::int32_t, std::int32_t>, N>& steps, std::int32_t value,
                  std::int32_t largest)
{
    for (const auto& [bound, result] : steps)
        if (value < bound)
            return result;
    return largest;
}

} // namespace

std::int32_t OBXMLTextStateNode::ScalingOfZoom(std::int32_t zoom)
{
    return Step(kScalingOfZoom, zoom, kLargestScaling);
}

std::int32_t OBXMLTextStateNode::ZoomOfScaling(std::int32_t scaling)
{
    return Step(kZoomOfScaling, scaling, kLargestZoom);
}

void OBXMLTextStateNode::WriteTextState()
{
    OBXMLNewNode node(mXML, "TextState");
    node.SetAttribute("Scaling", ScalingOfZoom(mText.ScaleThousandths()));
    const OBGenericRange<int> selection = mText.GetSelectionRange();
    node.SetAttribute("Selection", OBXMLValues::FormatPair({selection.mStart, selection.mEnd}));
    node.SetAttribute("ShowInvisibles", OBXMLValues::FormatBool(mText.ShowsInvisibles()));
}

void OBXMLTextStateNode::ReadTextState()
{
    const OBXMLReadNode node(mXML, "TextState");
    if (!node.IsEntered()) {
        SetState(kActualSize, 0, 0, false);
        return;
    }
    const std::int32_t scaling = mXML.GetIntAttribute("Scaling");
    const auto [start, end] = OBXMLValues::ParsePair(mXML.GetAttribute("Selection"));
    // Without this test, -1 would fall below the first bound and give 714.
    SetState(scaling == -1 ? kActualSize : ZoomOfScaling(scaling), start, end,
             OBXMLValues::ParseBool(mXML.GetAttribute("ShowInvisibles"), false));
}

void OBXMLTextStateNode::SetState(std::int32_t zoom, std::int32_t start, std::int32_t end, bool showInvisibles)
{
    mText.SetScaleThousandths(zoom);
    const std::int32_t length = mText.TextLength();
    start = std::clamp(start, 0, length);
    // Start is the lower limit here, so a stored pair of 8 and 3 in a text of 10 becomes a caret
    // at 8.
    end = std::clamp(end, start, length);
    mText.SetSelection(OBRangeSpec(start, end), 0);
    mText.SetShowInvisibles(showInvisibles);
}
