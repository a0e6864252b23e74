// Formatting pop-ups whose last item, Other, asks for a value the list lacks: font sizes ('SpoP'), spacings ('BpoP')
// and the sixteen standard colours ('CpoP'). The button keeps the value asked for while it shows Other. Each choice
// is broadcast once, the same item chosen again too, when the value it gives is known.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

#include <cstdint>
#include <functional>
#include <string>

class OMOtherPopupButton : public LPopupButton {
public:
    using LPopupButton::LPopupButton;

protected:
    void HotSpotResult(SInt32 item) override;
    // Asks the user for a value outside the list; the Other item was chosen.
    virtual void AskOtherValue() = 0;
    // Keeps the value of the selected item; Other keeps the value it has.
    virtual void TakeItemValue() = 0;

    SInt32 GetOtherItem() const { return GetMenuItemCount(); }
    bool IsOtherSelected() const { return GetValue() == GetOtherItem(); }
    // Selects the first item before Other that shows the value, else Other; broadcasts when the selection changes.
    void SelectItemShowing(const std::function<bool(SInt32 item)>& shows);
};

// Items whose texts are numbers; values from 1 to 199 may be asked for.
class OMNumberPopupButton : public OMOtherPopupButton {
public:
    static constexpr std::int32_t kLargestOtherValue = 199;

    using OMOtherPopupButton::OMOtherPopupButton;

    // 0 until the first choice or selection.
    std::int32_t GetChosenValue() const { return mValue; }
    void SelectValue(std::int32_t value);

protected:
    void AskOtherValue() override;
    void TakeItemValue() override;
    // What the value dialog says beside its field.
    virtual std::string OtherLabel() const = 0;

private:
    std::int32_t mValue = 0;
};

class OMSizePopupButton : public OMNumberPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("SpoP");

    using OMNumberPopupButton::OMNumberPopupButton;

protected:
    std::string OtherLabel() const override;
};

class OMSpacePopupButton : public OMNumberPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("BpoP");

    using OMNumberPopupButton::OMNumberPopupButton;

protected:
    std::string OtherLabel() const override;
};

// The items are the sixteen standard colours in their order, then Other.
class OMColorPopupButton : public OMOtherPopupButton {
public:
    static constexpr ClassIDT class_ID = FourCC("CpoP");

    using OMOtherPopupButton::OMOtherPopupButton;

    // Black until the first choice or selection.
    const OBColor& GetChosenColor() const { return mColor; }
    void SelectValue(const OBColor& color);

protected:
    // The colour picker, starting at the kept colour.
    void AskOtherValue() override;
    void TakeItemValue() override;

private:
    OBColor mColor = OBColor::Black();
};
