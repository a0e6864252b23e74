// The command behind next and previous script note and revision: its finder steps from the pane's selection.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <memory>

class OBDisplayPane;
class OBFinder;
class OBTextDisplay;

class OBFindCommand : public OBCommandImp {
public:
    enum class Direction { Next = 0, Previous = 1 };

    // A pane that shows no text leaves the command with nothing to do.
    OBFindCommand(OBDisplayPane& pane, Direction direction, std::unique_ptr<OBFinder> finder);
    ~OBFindCommand() override;
    OBFindCommand(const OBFindCommand&) = delete;
    OBFindCommand& operator=(const OBFindCommand&) = delete;

    bool Execute() override;
    // Always enabled.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBTextDisplay* mDisplay;
    Direction mDirection;
    std::unique_ptr<OBFinder> mFinder;
};
