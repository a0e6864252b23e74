/*
 * Reads a JSON object into a LayoutSection and checks that each entry comes back equal, whatever
 * its JSON type, and that a missing name gives an undefined value.
 */
#include "platform/toolbox/LayoutSection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(LayoutSection, EntriesComeBackAsTheyWereReadAndMissingOnesUndefined)
{
    const QJsonObject section = QJsonDocument::fromJson(R"({
        "2500": {"frame": [0, -4, 320, 232], "scale": 0.75, "title": "Réglages ✓", "shown": false, "tag": null,
                 "panes": [{"class": "pbut", "id": "OK  "}, []]},
        "12": [1, 2, 3],
        "Main": {}
    })").object();
    const LayoutSection kept(section);

    for (const QString& name : section.keys())
        EXPECT_EQ(kept[name], section[name]) << name.toStdString();
    EXPECT_EQ(kept["2500"].toObject()["frame"].toArray()[1].toInt(), -4);
    EXPECT_TRUE(kept["13"].isUndefined());
    // Names come in text order, not the order written: "12" sorts before "2500".
    EXPECT_EQ(kept.Names(), (std::vector<QString>{"12", "2500", "Main"}));
    EXPECT_FALSE(kept.IsEmpty());
    EXPECT_TRUE(LayoutSection(QJsonObject()).IsEmpty());
}
