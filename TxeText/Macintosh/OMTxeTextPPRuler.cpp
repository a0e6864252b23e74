// The pane as the client of the ruler above it.
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <cmath>

namespace {

// Halves round away from zero: 33 at 1500 thousandths is 49.5 and gives 50, and -33 gives -50. The
// product is formed in int before the division, so coordinate times scale has to fit an int.
OBGenericPoint<int> Scaled(const OBGenericPoint<int>& point, std::int32_t thousandths)
{
    return {static_cast<int>(std::lround(point.mX * thousandths / 1000.0)),
            static_cast<int>(std::lround(point.mY * thousandths / 1000.0))};
}

} // namespace

// Without a text the scale is 1000 thousandths, which leaves coordinates as they are.
std::int32_t OMTxeTextPP::DisplayScale()
{
    OBTxeText* text = Text();
    return text ? text->ScaleThousandths() : 1000;
}

OBParagraphSpec OMTxeTextPP::ParagraphFormat(const OBRangeSpec& spec)
{
    OBTxeText* text = Text();
    return text ? text->GetParagraphDesc(spec) : OBParagraphSpec();
}

void OMTxeTextPP::SetParagraphFormat(const OBParagraphDesc& desc, const OBRangeSpec& spec)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    FocusDraw();
    text->SetParagraphDesc(desc, spec);
    // The sender is passed as the OBTextInterface pointer because Notify compares it with
    // GetTextInterface() before it tells the ruler about the caret's paragraph.
    OBNotificationCenter::Instance().Post(kTextChanged, static_cast<OBTextInterface*>(text));
    Refresh();
}

OBGenericRect<int> OMTxeTextPP::PageAreaRect()
{
    OBTxeText* text = Text();
    if (!text)
        return {};
    const OBGenericRect<int> area = text->PageAreaBounds();
    const std::int32_t scale = DisplayScale();
    // Both corners are scaled, not a corner and a size, so each edge is rounded once. At 1500
    // thousandths a left of 1 and a width of 1 give edges 2 and 3; scaling the width by itself
    // would put the right edge at 4.
    const OBGenericPoint<int> topLeft = LocalToPort(Scaled(area.mPosition, scale));
    const OBGenericPoint<int> bottomRight =
        LocalToPort(Scaled({area.Right(), area.Bottom()}, scale));
    return {topLeft.mX, topLeft.mY, bottomRight.mX, bottomRight.mY};
}

std::vector<OBValueTriple> OMTxeTextPP::Tabs(const OBRangeSpec& spec)
{
    OBTxeText* text = Text();
    return text ? text->TabsAt(spec) : std::vector<OBValueTriple>();
}

void OMTxeTextPP::SetTabs(const OBValueTriple& tab, const OBRangeSpec& spec)
{
    OBTxeText* text = Text();
    if (!text)
        return;
    FocusDraw();
    text->SetTab(tab, spec);
    Refresh();
}

double OMTxeTextPP::ParagraphMeasure(const OBRangeSpec& spec)
{
    OBTxeText* text = Text();
    return text ? text->ParagraphValueInches(spec) : 0.0;
}

OBGenericPoint<int> OMTxeTextPP::ScrollPosition()
{
    OBTxeText* text = Text();
    return text ? text->ScrollPosition() : OBGenericPoint<int>();
}

bool OMTxeTextPP::IsActive()
{
    OBTxeText* text = Text();
    return text && text->IsActive();
}

// A pane without a text reports itself locked, the opposite default to IsActive, so a client that
// asks first sees nothing it could edit.
bool OMTxeTextPP::IsLocked()
{
    OBTxeText* text = Text();
    return !text || text->IsLocked();
}

OBUndoMgr* OMTxeTextPP::GetUndoMgr()
{
    OBTxeText* text = Text();
    return text ? text->GetUndoMgr() : nullptr;
}

// The result is null without a text, as with GetUndoMgr, so callers have to allow for a change
// that has no undo group. The caller owns the group it gets.
std::unique_ptr<OBUndoObject> OMTxeTextPP::MakeUndoGroup(std::int32_t action)
{
    OBTxeText* text = Text();
    return text ? text->MakeUndoGroup(action) : nullptr;
}
