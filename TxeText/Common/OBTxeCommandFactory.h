// Makes the command of an item of a format menu without command numbers, from the menu's number and the item's text.
#pragma once

#include "Core/Common/OBColor.h"
#include "Core/Common/OBCommand.h"

#include <cstdint>
#include <memory>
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

class OBTxeCommandFactory {
public:
    virtual ~OBTxeCommandFactory() = default;

    // A menu it does not know gives a command that handles nothing.
    std::unique_ptr<OBCommandImp> MakeCommand(std::int32_t menu, OBTextInterface* text, const std::string& itemText) const;

protected:
    // The colour a colour menu's item names.
    virtual OBColor ColorNamed(const std::string& itemText) const = 0;
};
