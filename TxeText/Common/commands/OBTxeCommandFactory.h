// Makes the command of an item of a format menu without command numbers, from the menu's number and the item's text.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/base/OBCommand.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OBTextInterface;

namespace OBFormatMenu {
inline constexpr std::int32_t kScaling = 140;
inline constexpr std::int32_t kFonts = 158;
inline constexpr std::int32_t kSizes = 159;
inline constexpr std::int32_t kSpaceBefore = 163;
inline constexpr std::int32_t kTextColors = 164;
inline constexpr std::int32_t kHighlightColors = 172;
} // namespace OBFormatMenu

// The display scale, in thousandths, of a zoom item's percentage ("150%"): the nearest of the scales the
// display draws at; text that holds no number gives the smallest.
std::int32_t OBScaleOfPercent(const std::string& itemText);

class OBTxeCommandFactory : public OBAbstractSingleton<OBTxeCommandFactory> {
public:
    // A menu it does not know gives a command that handles nothing; a colour the user declined to choose gives
    // one that changes nothing.
    std::unique_ptr<OBCommandImp> MakeCommand(std::int32_t menu, OBTextInterface* text, const std::string& itemText) const;

protected:
    OBTxeCommandFactory() = default;

    // The colour a colour menu's item names; none when it asked the user, who cancelled.
    virtual std::optional<OBColor> ColorNamed(const std::string& itemText) const = 0;

private:
    std::unique_ptr<OBCommandImp> MakeColorCommand(std::int32_t menu, OBTextInterface* text,
                                                   const std::string& itemText) const;
};
