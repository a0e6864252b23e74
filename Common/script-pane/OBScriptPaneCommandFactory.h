// Makes the command objects of a script pane: its display modes, next and previous script note and revision, its
// own paste of whole scenes and the dual-dialogue toggle, beside a text pane's commands. While the pane's text is
// locked it answers as the locked factory, so locking or unlocking an open script takes effect at the next request.
#pragma once

#include "TxeText/Common/editing/OBTextDisplay.h"
#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"

#include <memory>
#include <utility>

class OBScriptPaneCommandFactory : public OBTextPaneCommandFactory {
public:
    OBCommand MakeCommand(std::int32_t number, OBTextPane& pane) override;

protected:
    // The script pane's own commands over an unlocked text, the text pane's for other numbers.
    OBCommand MakeScriptCommand(std::int32_t number, OBTextPane& pane);
    // The display mode of a display-mode command number; -1 for any other number.
    static int DisplayModeOf(std::int32_t number);
    // A command over the pane's text display; empty for a pane that is none.
    template <class Command, class... Arguments>
    static OBCommand OverDisplay(OBTextPane& pane, Arguments&&... arguments)
    {
        auto* display = dynamic_cast<OBTextDisplay*>(&pane);
        return display != nullptr
                   ? OBCommand(std::make_shared<Command>(*display, std::forward<Arguments>(arguments)...))
                   : OBCommand();
    }
};
