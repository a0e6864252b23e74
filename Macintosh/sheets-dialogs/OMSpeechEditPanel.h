// One panel of the casting sheet: made once when first shown, filled again each time it shows, and storing its
// edits when the user leaves it. The sheet hands it the messages of its controls while it is the current panel.
#pragma once

#include "platform/framework/LBroadcaster.h"

class OMSpeechEditSheet;

class OMSpeechEditPanel {
public:
    explicit OMSpeechEditPanel(OMSpeechEditSheet& sheet) : mSheet(sheet) {}
    virtual ~OMSpeechEditPanel() = default;
    OMSpeechEditPanel(const OMSpeechEditPanel&) = delete;
    OMSpeechEditPanel& operator=(const OMSpeechEditPanel&) = delete;

    virtual void ListenToMessage(MessageT message, void* parameter) = 0;
    virtual void InitPanel() = 0;
    virtual void ShowPanel() = 0;
    virtual void HidePanel() {}

protected:
    OMSpeechEditSheet& mSheet;
};
