// Makes the View menu's panel, split and swap commands of a split view, each made for one request.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBSplitView;

class OBSplitViewCommandFactory {
public:
    virtual ~OBSplitViewCommandFactory() = default;

    // An empty command for a number the split view does not answer. Every command is disabled while the factory is
    // locked or a collaboration session runs.
    virtual OBCommand MakeCommand(std::int32_t number, OBSplitView& splitView);

    void SetLocked(bool locked) { mLocked = locked; }

private:
    bool IsDisabled() const;
    OBCommand MakePanelTypeCommand(std::int32_t number, OBSplitView& splitView, bool disabled);

    bool mLocked = false;
};
