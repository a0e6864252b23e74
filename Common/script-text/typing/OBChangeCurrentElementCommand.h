// Gives the paragraphs the selection touches an element of the script's list, as one undo step. A locked script
// keeps the command disabled.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBScript;

class OBChangeCurrentElementCommand : public OBCommandImp {
public:
    // Zero-based index into the script's element list; the script outlives the command.
    OBChangeCurrentElementCommand(OBScript& script, std::int32_t elementIndex)
        : mScript(script), mElementIndex(elementIndex)
    {
    }

    // Throws std::out_of_range, changing nothing, for an index outside the list.
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBScript& mScript;
    std::int32_t mElementIndex;
};
