// One attribute of the XML document format bound to one field of a format description: how its
// text is accepted and stored on reading, and when and how the field is written.
#pragma once

#include "Core/Common/xml/OBXML.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

// Whether an attribute that is present but empty is read at all.
enum class OBXMLEmptyAttribute { Ignored, Read };

template <class Target, class Value>
struct OBXMLAttributeBinding {
    std::string_view mName;
    OBXMLEmptyAttribute mEmpty;
    // The value of an accepted text; nothing for a text that is refused.
    std::optional<Value> (*mParse)(std::string_view text);
    void (*mSet)(Target& target, Value value);
    bool (*mIsValid)(const Target& source);
    Value (*mGet)(const Target& source);
    // Nothing for a value that has no text, which is then not written.
    std::optional<std::string> (*mFormat)(Value value);

    // A missing or refused attribute leaves the field as it was.
    void Read(std::string_view text, Target& target) const
    {
        if (text.empty() && mEmpty == OBXMLEmptyAttribute::Ignored)
            return;
        if (std::optional<Value> value = mParse(text))
            mSet(target, std::move(*value));
    }

    void Write(OBXML& xml, const Target& source) const
    {
        if (!mIsValid(source))
            return;
        if (const std::optional<std::string> text = mFormat(mGet(source)))
            xml.SetAttribute(mName, *text);
    }
};

// Reads every binding of a tuple whose attribute the element has; each sets a field of its own.
template <class Target, class... Bindings>
void OBXMLReadAttributes(const std::tuple<Bindings...>& bindings, const OBXML& xml, Target& target)
{
    const auto names = std::apply(
        [](const auto&... binding) { return std::array<std::string_view, sizeof...(Bindings)>{binding.mName...}; },
        bindings);
    // Two references, which the function keeps without allocating.
    xml.GetAttributes(names, [&bindings, &target](std::size_t found, std::string_view text) {
        std::apply(
            [&](const auto&... binding) {
                std::size_t index = 0;
                ((index++ == found ? binding.Read(text, target) : void()), ...);
            },
            bindings);
    });
}

// Writes every binding of a tuple whose field is valid, in order.
template <class Target, class... Bindings>
void OBXMLWriteAttributes(const std::tuple<Bindings...>& bindings, OBXML& xml, const Target& source)
{
    std::apply([&](const auto&... binding) { (binding.Write(xml, source), ...); }, bindings);
}

// Values that the format writes as one of a fixed set of words.
template <class Value, std::size_t N>
using OBXMLWordTable = std::array<std::pair<Value, std::string_view>, N>;

template <class Value, std::size_t N, class Equal>
std::optional<Value> OBXMLValueOfWord(const OBXMLWordTable<Value, N>& table, std::string_view word, Equal equal)
{
    for (const auto& [value, tableWord] : table)
        if (equal(tableWord, word))
            return value;
    return std::nullopt;
}

template <class Value, std::size_t N>
std::optional<std::string> OBXMLWordOfValue(const OBXMLWordTable<Value, N>& table, Value value)
{
    for (const auto& [tableValue, word] : table)
        if (tableValue == value)
            return std::string(word);
    return std::nullopt;
}
