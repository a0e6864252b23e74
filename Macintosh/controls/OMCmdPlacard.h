// A placard that works as a button: released over itself, it sends its command to the target.
#pragma once

#include "platform/framework/LCommander.h"
#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

class OMCmdPlacard : public LPlacard {
public:
    static constexpr ClassIDT class_ID = FourCC("PlcD");

    // The command is the description's "command", a number or four characters.
    explicit OMCmdPlacard(LStream& stream);

    CommandT GetCommand() const { return mCommand; }
    // Nothing is sent when released outside or when no commander is the target.
    void Released(bool inside) override;

private:
    CommandT mCommand;
};
