// One section of a layout (its windows, menus, views, listener links or text traits): each entry by its name, kept in
// the toolkit's compact binary form and decoded when asked for. Decoded, the descriptions of a whole layout take
// several times the file's size, which a program would hold for its whole life.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <map>
#include <vector>

class QJsonObject;

class LayoutSection {
public:
    LayoutSection() = default;
    explicit LayoutSection(const QJsonObject& section);

    bool IsEmpty() const { return mEntries.empty(); }
    // Undefined when the section has no entry of the name.
    QJsonValue operator[](const QString& name) const;
    // In the order of their names.
    std::vector<QString> Names() const;

private:
    std::map<QString, QByteArray> mEntries;
};
