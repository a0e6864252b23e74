/*
 * Packs each entry of a JSON section into CBOR bytes once, at construction, and unpacks an entry
 * anew at each lookup, so a caller that needs a value repeatedly does better to keep the decoded
 * one.
 */
#include "platform/toolbox/LayoutSection.h"

#include <QCborValue>
#include <QJsonObject>

LayoutSection::LayoutSection(const QJsonObject& section)
{
    for (auto entry = section.begin(); entry != section.end(); ++entry)
        mEntries.emplace(entry.key(), QCborValue::fromJsonValue(entry.value()).toCbor());
}

QJsonValue LayoutSection::operator[](const QString& name) const
{
    const auto found = mEntries.find(name);
    return found == mEntries.end() ? QJsonValue(QJsonValue::Undefined) : QCborValue::fromCbor(found->second).toJsonValue();
}

std::vector<QString> LayoutSection::Names() const
{
    std::vector<QString> names;
    names.reserve(mEntries.size());
    for (const auto& entry : mEntries)
        names.push_back(entry.first);
    return names;
}
