// An operation's token with its four arguments, and the gate through which the operation passes: it runs when no
// delegate is attached or when the delegate accepts the token, and is dropped otherwise.
//
// A token lives on the stack of its operation: built, offered, carried out and destroyed there. Arguments given
// as references are held as references.
#pragma once

#include "Common/script-text/OBBaseToken.h"
#include "Common/script-text/OBNullStreamObject.h"
#include "Common/script-text/OBSPTextCommandDelegate.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/strings/OBString.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace OBTokenArgument {
inline void Write(OBOStream& stream, const OBStreamObject& object) { stream.WriteObject(object); }
inline void Write(OBOStream& stream, const OBColor& color) { color.Write(stream); }
inline void Write(OBOStream& stream, const OBMemObject& memory) { stream << memory; }
inline void Write(OBOStream& stream, const OBGenericRange<int>& range) { stream.WritePair(range); }
inline void Write(OBOStream& stream, bool flag) { stream.WriteBool(flag); }
inline void Write(OBOStream& stream, std::int32_t value) { stream.WriteLong(value); }
inline void Write(OBOStream& stream, const std::string& text) { stream.WriteString(text); }
inline void Write(OBOStream& stream, const OBString& text) { stream.WriteStdString(text); }
} // namespace OBTokenArgument

template <class A1, class A2 = OBNullStreamObject, class A3 = OBNullStreamObject, class A4 = OBNullStreamObject>
class OBSPTextDelegateToken : public OBBaseToken {
public:
    OBSPTextDelegateToken(std::string name, std::int32_t value, OBSPTextCommandDelegate* delegate, A1 first,
                          A2 second = {}, A3 third = {}, A4 fourth = {})
        : OBBaseToken(std::move(name), value), mFirst(std::forward<A1>(first)), mSecond(std::forward<A2>(second)),
          mThird(std::forward<A3>(third)), mFourth(std::forward<A4>(fourth)), mDelegate(delegate)
    {
    }
    OBSPTextDelegateToken(const OBSPTextDelegateToken&) = delete;
    OBSPTextDelegateToken& operator=(const OBSPTextDelegateToken&) = delete;

    // An accepted operation is reported finished however it ended.
    ~OBSPTextDelegateToken() override
    {
        if (mAccepted != 0)
            mDelegate->EndSequence(*this);
    }

    void Write(OBOStream& stream) const override
    {
        OBBaseToken::Write(stream);
        OBTokenArgument::Write(stream, mFirst);
        OBTokenArgument::Write(stream, mSecond);
        OBTokenArgument::Write(stream, mThird);
        OBTokenArgument::Write(stream, mFourth);
    }

    // Asks the delegate once; true when there is none.
    bool Admits()
    {
        if (!mDelegate)
            return true;
        if (mAccepted == 0)
            mAccepted = mDelegate->Delegate(*this);
        return mAccepted != 0;
    }

    // The operation's result when admitted, else the neutral answer without running it.
    template <class Operation, class Result> Result CarryOut(Operation&& operation, Result neutral)
    {
        return Admits() ? std::forward<Operation>(operation)() : neutral;
    }
    template <class Operation> void CarryOut(Operation&& operation)
    {
        if (Admits())
            std::forward<Operation>(operation)();
    }

private:
    A1 mFirst;
    A2 mSecond;
    A3 mThird;
    A4 mFourth;
    OBSPTextCommandDelegate* mDelegate;
    std::int32_t mAccepted = 0;
};
