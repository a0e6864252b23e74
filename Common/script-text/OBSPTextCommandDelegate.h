// What a script's text asks of the collaboration layer before it edits: whether an operation may happen here. The
// operations one user action causes form a sequence, led by the first accepted token until that token is destroyed,
// so that a delegate can tell the action from what it causes.
#pragma once

#include <cstdint>

class OBBaseToken;

class OBSPTextCommandDelegate {
public:
    virtual ~OBSPTextCommandDelegate() = default;

    // False drops the operation, and with it the running sequence.
    bool Delegate(OBBaseToken& token);
    // Ends the sequence when the token leads it; called for an accepted token once it is done, however it ended.
    virtual void EndSequence(OBBaseToken& token);
    // The text the delegate is attached to is being destroyed.
    virtual void OnTextDestroyed() {}

protected:
    // Non-zero lets the operation go ahead locally.
    virtual std::int32_t Handle(OBBaseToken& token) = 0;
    // Null while no sequence runs.
    const OBBaseToken* LeadingToken() const { return mToken; }
    // The value of the sequence's first accepted token with one; 0 when none.
    std::int32_t SequenceValue() const { return mValue; }

private:
    const OBBaseToken* mToken = nullptr;
    std::int32_t mValue = 0;
};
