/*
 * Converts a print job's named values to a Qt variant map for the dialog's extensions, and back
 * once they have changed it. Text is converted on the way in both directions, keys included. The
 * way back starts from the values that were shown and applies the map to them.
 */
#include "platform/qt-hosts/QtPrintSettingValues.h"

#include "platform/toolbox/QtStrings.h"

#include <QStringList>

#include <optional>

namespace {

// The visitor for a stored value, with an overload for each type it turns into a variant.
struct ToVariant {
    QVariant operator()(const std::string& text) const { return FromRoman(text); }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(std::int32_t number) const { return number; }
    QVariant operator()(const std::vector<std::string>& texts) const
    {
        QStringList list;
        for (const std::string& text : texts)
            list << FromRoman(text);
        return list;
    }
};

// Goes by the variant's exact type and converts nothing: a double or a 64-bit integer yields no
// value, even where it would fit.
std::optional<OBPrintSettingValues::Value> FromVariant(const QVariant& variant)
{
    switch (variant.typeId()) {
    case QMetaType::QString: return ToRoman(variant.toString());
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::Int: return static_cast<std::int32_t>(variant.toInt());
    case QMetaType::QStringList: {
        std::vector<std::string> texts;
        for (const QString& text : variant.toStringList())
            texts.push_back(ToRoman(text));
        return texts;
    }
    default: return std::nullopt;
    }
}

} // namespace

QVariantMap ToVariantMap(const OBPrintSettingValues& values)
{
    QVariantMap map;
    for (const auto& [key, value] : values.GetEntries())
        map.insert(FromRoman(key), std::visit(ToVariant{}, value));
    return map;
}

OBPrintSettingValues FromVariantMap(const QVariantMap& map, const OBPrintSettingValues& shown)
{
    // For shown keys A and B and a map with B and C, A is removed, B is set anew and C is added.
    OBPrintSettingValues values = shown;
    for (const auto& [key, value] : shown.GetEntries())
        if (!map.contains(FromRoman(key)))
            values.Remove(key);
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        const std::string key = ToRoman(entry.key());
        // A value that cannot be converted also removes what was shown under its key, so no
        // outdated value stays behind.
        if (std::optional<OBPrintSettingValues::Value> value = FromVariant(entry.value()))
            values.Set(key, std::move(*value));
        else
            values.Remove(key);
    }
    return values;
}
