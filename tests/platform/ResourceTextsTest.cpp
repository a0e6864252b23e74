// The programs show every text of their resources in Mac OS Roman, so a character it cannot hold would show as "?".
#include "tests/support/TestPaths.h"
#include "Core/Common/strings/OBMacRoman.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers, booleans and nulls add nothing, and looping over an object yields its values, so keys
// are not collected.
void CollectJsonTexts(const QJsonValue& value, std::vector<QString>& texts)
{
    if (value.isString())
        texts.push_back(value.toString());
    else if (value.isArray())
        for (const QJsonValue& item : value.toArray())
            CollectJsonTexts(item, texts);
    else if (value.isObject())
        for (const QJsonValue& item : value.toObject())
            CollectJsonTexts(item, texts);
}

// A description's strings; a string list's or table's lines.
std::vector<QString> TextsOf(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that returns one. After a failed open the bytes are empty and the walk goes on to
    // the next file.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    std::vector<QString> texts;
    if (!path.endsWith(".json")) {
        for (const QString& line : QString::fromUtf8(bytes).split('\n'))
            texts.push_back(line);
        return texts;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString();
    // A document that failed to parse is not an array and gives an empty object here, so it adds
    // no texts and the check above is what reports it.
    CollectJsonTexts(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), texts);
    return texts;
}

TEST(ResourceTextsTest, EveryTextOfTheResourcesIsHeldWholeByMacOSRoman)
{
    const QDir resources(QString::fromStdString(TestPaths::DataFolder() + "/../../resources"));
    ASSERT_TRUE(resources.exists());
    // Texts are gathered first and reported one by one at the end, so a single run names each of
    // them with its file.
    std::vector<std::string> lost;
    int files = 0;
    QDirIterator found(resources.path(), {"*.json", "*.strings", "*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        ++files;
        for (const QString& text : TextsOf(path))
            if (OBMacRoman::FromUTF8(text.toStdString()).replaced != 0)
                lost.push_back(resources.relativeFilePath(path).toStdString() + ": " + text.toStdString());
    }
    // Without this a walk that matched no file would pass, having checked nothing.
    EXPECT_GT(files, 0);
    for (const std::string& text : lost)
        ADD_FAILURE() << text;
}

} // namespace
