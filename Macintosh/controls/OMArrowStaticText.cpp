/*
 * Looks up a control by its ID, listens to it and shows each value it broadcasts as formatted
 * text.
 */
#include "Macintosh/controls/OMArrowStaticText.h"

#include "Core/Common/values/OBMeasurement.h"
#include "platform/framework/LView.h"

#include <cstdlib>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr SInt32 kWhole = 100;

} // namespace

OMArrowStaticText::OMArrowStaticText(LStream& stream) : LStaticText(stream), mControlID(stream.ReadCode("control")) {}

void OMArrowStaticText::FinishCreateSelf()
{
    LStaticText::FinishCreateSelf();
    // The nearest enclosing view that finds a broadcaster with this ID wins; with none, the
    // initial text simply stays.
    for (LView* view = GetSuperView(); view; view = view->GetSuperView()) {
        if (auto* control = dynamic_cast<LBroadcaster*>(view->FindPaneByID(mControlID))) {
            control->AddListener(this);
            break;
        }
    }
    // Not done in the constructor, where a virtual call would not reach a derived class's
    // InitialText.
    SetDescriptor(InitialText());
}

void OMArrowStaticText::ListenToMessage(MessageT message, void* parameter)
{
    // The control's messages carry its own ID, with a pointer to the new value.
    if (message == mControlID && parameter)
        SetDescriptor(FormatValue(*static_cast<const SInt32*>(parameter)));
}

std::string OMArrowStaticText::FormatValue(SInt32 value) const
{
    return OBMeasurement(value / kPointsPerInch, OBMeasurement::Unit::Inches).Format(OBMeasurement::Unit::Inches);
}

std::string OMArrowStaticDecText::FormatValue(SInt32 value) const
{
    if (value == 0)
        return " 0.00";
    const std::string sign = value < 0 ? "-" : " ";
    const SInt32 magnitude = std::abs(value);
    // Larger values are capped: -250 shows "-1.00".
    if (magnitude >= kWhole)
        return sign + "1.00";
    // The extra zero keeps two decimals: 5 gives "0.05", 45 gives "0.45".
    return sign + (magnitude < 10 ? "0.0" : "0.") + std::to_string(magnitude);
}
