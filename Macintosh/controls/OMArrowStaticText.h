// Static texts that echo the value of a little-arrows control named by "control": the control
// is looked for from the text's super view upwards once the window is built.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

// The value as a length in points, shown in inches: 72 shows 1.00".
class OMArrowStaticText : public LStaticText, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("AstT");

    explicit OMArrowStaticText(LStream& stream);

    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    void FinishCreateSelf() override;
    virtual std::string FormatValue(SInt32 value) const;
    virtual std::string InitialText() const { return FormatValue(0); }

private:
    PaneIDT mControlID;
};

// The value in hundredths as a signed fraction within -1 … 1: 5 shows " 0.05", -45 "-0.45".
// Before the control first changes it shows "0.00", with no sign.
class OMArrowStaticDecText : public OMArrowStaticText {
public:
    static constexpr ClassIDT class_ID = FourCC("AsdT");

    using OMArrowStaticText::OMArrowStaticText;

protected:
    std::string FormatValue(SInt32 value) const override;
    std::string InitialText() const override { return "0.00"; }
};
