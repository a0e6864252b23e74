// A received editing command, read whole and checked against the script before anything of it runs: the
// sender's selection and one operation, each range inside the text, the payload read to its end of what matters.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <functional>
#include <optional>
#include <string>

class OBSPText;

class OBCollabCommand {
public:
    // None for a payload that is cut short, names no operation this program replays, or reaches outside the text.
    static std::optional<OBCollabCommand> Parse(const std::string& payload, OBSPText& text);

    const OBGenericRange<int>& Selection() const { return mSelection; }
    // Performs the operation through the text's own, which offers it to the text's delegate again.
    void Perform(OBSPText& text) const { mPerform(text); }

private:
    using Operation = std::function<void(OBSPText&)>;

    OBCollabCommand(OBGenericRange<int> selection, Operation perform)
        : mSelection(selection), mPerform(std::move(perform))
    {
    }

    OBGenericRange<int> mSelection;
    Operation mPerform;
};
