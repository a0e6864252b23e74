// A half-open range of character offsets [mStart, mEnd): the currency of every text operation.
#pragma once

#include <limits>

// No invariant orders the two ends: a resolved range may start after its end.
template <class T>
class OBGenericRange {
public:
    T mStart = 0;
    T mEnd = 0;

    constexpr OBGenericRange() = default;
    constexpr OBGenericRange(T start, T end) : mStart(start), mEnd(end) {}

    // The program-wide value for "no range".
    static constexpr OBGenericRange None() { return {std::numeric_limits<T>::max(), 0}; }

    // A caret and an inverted range are both empty.
    constexpr bool IsEmpty() const { return !(mEnd > mStart); }

    friend constexpr bool operator==(const OBGenericRange&, const OBGenericRange&) = default;
};
