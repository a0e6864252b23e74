// The commands of a rich-text window's text pane: Find and Go To bring up the find panel, every other number is the
// text pane's.
#pragma once

#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"

class OMRTWindowCommandFactory : public OBTextPaneCommandFactory {
public:
    OBCommand MakeCommand(std::int32_t number, OBTextPane& pane) override;
};
