// Base of the word processor's framework dialogs: a dialog box made from a view resource that
// the platform-neutral code also sees as a window. It is not listed in the Window menu; Escape
// and Command-period close it when its own keys leave them; while it is the target, only the
// About command is enabled.
#pragma once

#include "Core/Macintosh/base/OMFrameworkWindow.h"

class OMDialog : public OMFrameworkWindow<LDialogBox> {
public:
    explicit OMDialog(LStream& stream);

    bool HandleKeyPress(const EventRecord& keyEvent) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
};
