// A printf format that must be a literal known at compile time and must match the
// types of its arguments, so that no text from outside ever becomes a format.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace OBFormatCheck {

// What a conversion reads off the argument list. Every 64-bit integer (long, long long,
// size_t) shares one kind: they are one size on the platforms we build for.
enum class Kind { Int, Long, Double, LongDouble, CString, Pointer, Unsupported };

template <class T>
constexpr Kind KindOfArgument()
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_integral_v<U>)
        return sizeof(U) <= sizeof(int) ? Kind::Int : Kind::Long;
    else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>)
        return Kind::Double;
    else if constexpr (std::is_same_v<U, long double>)
        return Kind::LongDouble;
    else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
        return Kind::CString;
    else if constexpr (std::is_pointer_v<U>)
        return Kind::Pointer;
    else
        return Kind::Unsupported;
}

constexpr bool IsOneOf(char c, const char* set)
{
    for (; *set != '\0'; ++set)
        if (*set == c)
            return true;
    return false;
}

// The kind a conversion letter expects, given whether a long length modifier came first.
constexpr Kind KindOfConversion(char conversion, bool isLong, bool isLongDouble)
{
    if (IsOneOf(conversion, "diouxXc"))
        return isLong ? Kind::Long : Kind::Int;
    if (IsOneOf(conversion, "fFeEgGaA"))
        return isLongDouble ? Kind::LongDouble : Kind::Double;
    if (conversion == 's')
        return Kind::CString;
    if (conversion == 'p')
        return Kind::Pointer;
    return Kind::Unsupported; // %n among them: formats never write through arguments
}

constexpr bool Accepts(Kind expected, Kind given)
{
    return expected != Kind::Unsupported
        && (expected == given || (expected == Kind::Pointer && given == Kind::CString));
}

// True when the conversions of the format read exactly the given kinds, in order.
template <std::size_t Count>
constexpr bool Matches(const char* format, const std::array<Kind, Count>& given)
{
    std::size_t next = 0;
    auto take = [&](Kind expected) { return next < Count && Accepts(expected, given[next++]); };
    for (const char* c = format; *c != '\0'; ++c) {
        if (*c != '%')
            continue;
        if (*++c == '%')
            continue;
        while (IsOneOf(*c, "-+ #0'"))
            ++c;
        // A width or precision of '*' reads an int argument.
        auto skipNumber = [&] {
            if (*c != '*') {
                while (*c >= '0' && *c <= '9')
                    ++c;
                return true;
            }
            ++c;
            return take(Kind::Int);
        };
        if (!skipNumber())
            return false;
        if (*c == '.' && (++c, !skipNumber()))
            return false;
        bool isLong = false;
        bool isLongDouble = false;
        while (IsOneOf(*c, "hlLzjt")) {
            isLong = isLong || IsOneOf(*c, "lzjt");
            isLongDouble = isLongDouble || *c == 'L';
            ++c;
        }
        if (*c == '\0' || !take(KindOfConversion(*c, isLong, isLongDouble)))
            return false;
    }
    return next == Count;
}

// Called only when a format does not fit its arguments, which stops the compilation.
void FormatDoesNotMatchArguments();

} // namespace OBFormatCheck

template <class... Args>
class OBFormatString {
public:
    template <std::size_t N>
    consteval OBFormatString(const char (&format)[N])
        : mFormat(format)
    {
        constexpr std::array<OBFormatCheck::Kind, sizeof...(Args)> kinds = {
            OBFormatCheck::KindOfArgument<Args>()...};
        if (!OBFormatCheck::Matches(format, kinds))
            OBFormatCheck::FormatDoesNotMatchArguments();
    }

    const char* Text() const { return mFormat; }

private:
    const char* mFormat;
};
