// Gives a variable a value for its lifetime, then puts back the one it had, however the scope ends.
#pragma once

#include <utility>

template <class Value>
class StSetValue {
public:
    StSetValue(Value& target, Value value) : mTarget(target), mWas(std::exchange(target, std::move(value))) {}
    ~StSetValue() { mTarget = std::move(mWas); }
    StSetValue(const StSetValue&) = delete;
    StSetValue& operator=(const StSetValue&) = delete;

private:
    Value& mTarget;
    Value mWas;
};
