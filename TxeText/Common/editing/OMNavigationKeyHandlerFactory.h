// The two layouts of the arrow and page keys: one that mimics the word processors most writers know (the default),
// and one where Home, End and the page keys only scroll. Control stands for command and Alt for option; command is
// tested first, so command with option acts as command.
#pragma once

#include "TxeText/Common/editing/OBNavigationKeyHandlerFactory.h"

class OMNavigationKeyHandlerFactory : public OBNavigationKeyHandlerFactory {
public:
    std::unique_ptr<OBKeyHandler> MakeRightArrowHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakeLeftArrowHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakeUpArrowHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakeDownArrowHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakeHomeHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakeEndHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakePageUpHandler(const OBKeyEvent& event, OBTextPane& pane) override;
    std::unique_ptr<OBKeyHandler> MakePageDownHandler(const OBKeyEvent& event, OBTextPane& pane) override;

    // One maker per modifier column: plain, shift, command, option, shift+command, shift+option.
    using Maker = std::unique_ptr<OBKeyHandler> (*)(OBTextPane&, const OBKeyEvent&);
    struct Row {
        Maker mColumns[6];
    };

private:
    std::unique_ptr<OBKeyHandler> MakeFromRows(const Row& wordRow, const Row& otherRow, const OBKeyEvent& event,
                                               OBTextPane& pane) const;
};
