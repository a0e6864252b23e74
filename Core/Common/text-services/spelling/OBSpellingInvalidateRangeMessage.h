// Asks the text processors of a text to check a range for spelling again.
#pragma once

#include "Core/Common/base/OBMessage.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <memory>
#include <string>

class OBSpellCheck;

class OBSpellingInvalidateRangeMessage : public OBMessage {
public:
    static constexpr char kName[] = "Invalidate Range";

    // The checker is not owned; the message keeps its own copy of the range spec.
    OBSpellingInvalidateRangeMessage(const OBRangeSpec& spec, int priority, OBSpellCheck* spellCheck)
        : mSpellCheck(spellCheck), mRange(spec.Clone()), mPriority(priority)
    {
    }

    std::string GetName() const override { return kName; }
    OBSpellCheck* SpellCheck() const { return mSpellCheck; }
    std::unique_ptr<OBRangeSpec> Range() const { return mRange->Clone(); }
    // 1 asks for the range ahead of other queued work.
    int Priority() const { return mPriority; }

private:
    OBSpellCheck* mSpellCheck;
    std::unique_ptr<OBRangeSpec> mRange;
    int mPriority;
};
