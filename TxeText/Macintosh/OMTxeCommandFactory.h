// The format-menu commands of the program, whose colour items name the standard colours or ask the user.
#pragma once

#include "TxeText/Common/commands/OBTxeCommandFactory.h"

class OMTxeCommandFactory : public OBTxeCommandFactory {
protected:
    std::optional<OBColor> ColorNamed(const std::string& itemText) const override;
};
