// Answers the scene inspector's summary editor: leaving it commits the edits, Escape hides the inspector, and Tab
// moves between its fields.
#pragma once

#include "Core/Common/base/OBMessageDispatcher.h"

class OBSPIWindow;

class OBSPIMessageHandler : public OBMessageHandler {
public:
    explicit OBSPIMessageHandler(OBSPIWindow& window);

    void Handle(OBMessage& message) override;

private:
    OBSPIWindow& mWindow;
};
