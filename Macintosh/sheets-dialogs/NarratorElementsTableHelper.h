// Names the rows of the narrator's element table: row n is entry n's element, followed by the check mark while it
// is read.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OMSpeechEditNarratorPanel;

class NarratorElementsTableHelper : public OMTableHelper {
public:
    explicit NarratorElementsTableHelper(OMSpeechEditNarratorPanel& panel) : mPanel(panel) {}

    // Empty when there is no entry n.
    std::string GetText(SInt32 identifier) override;

private:
    OMSpeechEditNarratorPanel& mPanel;
};
