// The commands of the format menus whose items carry no command numbers: each item names its font, size, lines of
// space, colour or scale, and the command applies it to the selection of one styled text.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/base/OBCommand.h"
#include "TxeText/Common/commands/OBTxeCmdHandler.h"

#include <cstdint>
#include <string>

class OBTextInterface;
class OBTxeText;

class OBTxeCommand : public OBCommandImp {
public:
    // A text that is no styled text leaves the command without one: it then does nothing.
    explicit OBTxeCommand(OBTextInterface* text);

    bool Execute() override { return false; }
    bool UpdateStatus(OBCommandUIObject&) override { return false; }

protected:
    // Runs the change on the text's format commands; false without a text.
    template <class Change> bool Apply(Change change)
    {
        if (mText == nullptr)
            return false;
        OBTxeCmdHandler handler(*mText);
        change(handler);
        return true;
    }

    OBTxeText* mText;
};

class OBFontMenuCommand : public OBTxeCommand {
public:
    OBFontMenuCommand(OBTextInterface* text, std::string fontName) : OBTxeCommand(text), mFontName(std::move(fontName)) {}
    bool Execute() override;

private:
    std::string mFontName;
};

// The item text begins with the size in points.
class OBFontSizeMenuCommand : public OBTxeCommand {
public:
    OBFontSizeMenuCommand(OBTextInterface* text, std::string size) : OBTxeCommand(text), mSize(std::move(size)) {}
    bool Execute() override;

private:
    std::string mSize;
};

class OBSpaceBeforeMenuCommand : public OBTxeCommand {
public:
    OBSpaceBeforeMenuCommand(OBTextInterface* text, std::int32_t lines) : OBTxeCommand(text), mLines(lines) {}
    bool Execute() override;

private:
    std::int32_t mLines;
};

class OBColorMenuCommand : public OBTxeCommand {
public:
    OBColorMenuCommand(OBTextInterface* text, const OBColor& color) : OBTxeCommand(text), mColor(color) {}
    bool Execute() override;

private:
    OBColor mColor;
};

class OBHiliteColorMenuCommand : public OBTxeCommand {
public:
    OBHiliteColorMenuCommand(OBTextInterface* text, const OBColor& color) : OBTxeCommand(text), mColor(color) {}
    bool Execute() override;

private:
    OBColor mColor;
};

// Zoom, in thousandths.
class OBScalingMenuCommand : public OBTxeCommand {
public:
    OBScalingMenuCommand(OBTextInterface* text, std::int32_t scale) : OBTxeCommand(text), mScale(scale) {}
    bool Execute() override;

private:
    std::int32_t mScale;
};

// What the factory makes for a menu it does not know: it handles nothing.
class OBNotHandledCommand : public OBCommandImp {
public:
    static constexpr std::int32_t kErrorCode = -99;

    bool Execute() override { return false; }
    bool UpdateStatus(OBCommandUIObject&) override { return false; }
    std::string Description() const { return "not handled"; }
};
