/*
 * Checks the index that says which elements occur in which scene under which category. Records are
 * added, cleared and recategorised or read from binary and XML, and the index must then find them
 * by triple or by scene and category. Queries that return elements take the IDs from the records
 * and resolve them through the document's element list, so they need a document, while the tests
 * of the bare records pass a null one. The last test makes random changes and compares the index
 * with a plain walk of the records after each.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/Document.h"
#include "tests/tagging/model/CountedListProgress.h"
#include "tagging/model/TagFormatException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using TagModelTest::ElementIDs;
using TagModelTest::Hex;
using TagModelTest::Long;
using TagModelTest::Parsed;
using TagModelTest::Saved;

namespace {

using Triple = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// (scene, category, element) of every record, in order.
std::vector<Triple> Records(const ElementSceneListManager& list)
{
    std::vector<Triple> records;
    for (const auto& r : list.List())
        records.emplace_back(r->GetSceneID(), r->GetCategoryID(), r->GetElementID());
    return records;
}

// Elements 1 to 9; headings at 12 and 15 among paragraphs 0 to 19; the records (12, 3, 5), (12, 3, 2),
// (15, 3, 5), (15, 4, 9) as (scene, category, element).
struct Breakdown {
    // The index is part of the document and reaches the elements and paragraphs through it, so one
    // document holds everything the queries need.
    Document document;

    Breakdown()
    {
        // The elements are all created under category 3, though a record may file one under
        // another, as it does with element 9 under 4. That shows which of the two a query goes by.
        for (int id = 1; id <= 9; ++id)
            document.ZAZElementList.AddElement(3, "E" + std::to_string(id));
        // Paragraph IDs equal their positions, and the records use the IDs of the two headings, 12
        // and 15, as scene numbers.
        for (int id = 0; id < 20; ++id)
            document.ParagraphList.AddParagraph("", "", "", id, id == 12 || id == 15 ? 2 : 3, "P" + std::to_string(id));
        for (const auto& [scene, category, element] :
             {Triple{12, 3, 5}, Triple{12, 3, 2}, Triple{15, 3, 5}, Triple{15, 4, 9}})
            index().Add(scene, category, element);
    }
    ElementSceneListManager& index() { return document.ElementSceneList; }
};

} // namespace

TEST(ElementSceneListManager, ATripleIsRecordedOnceAndScenesStayApartWhateverTheirNumbers)
{
    // Adding, finding and clearing work on the records alone, so no document is needed.
    ElementSceneListManager list(nullptr);
    list.Add(12, 3, 7);
    list.Add(12, 3, 7);
    EXPECT_EQ(list.List().size(), 1u);
    list.Add(12, 4, 7);
    // Scene 10012 ends in the digits of 12, and -1 is below zero. Both must get keys of their own,
    // or clearing one scene would touch another.
    list.Add(10012, 3, 7);
    list.Add(-1, 3, 7);
    EXPECT_EQ(Records(list), (std::vector<Triple>{{12, 3, 7}, {12, 4, 7}, {10012, 3, 7}, {-1, 3, 7}}));
    list.Clear(10012, 3, 7);
    EXPECT_EQ(Records(list), (std::vector<Triple>{{12, 3, 7}, {12, 4, 7}, {-1, 3, 7}}));
    EXPECT_NE(list.Find(12, 3, 7), nullptr);
    EXPECT_EQ(list.Find(10012, 3, 7), nullptr);
}

TEST(ElementSceneListManager, ARepeatedTripleFromAFileIsFoundAtItsLaterRecordAndClearedWhole)
{
    ElementSceneListManager list(nullptr);
    // The bound 2 announces three records, each as element, scene, category. The first and the
    // third are the same triple (12, 3, 7).
    BinaryStream stream(Hex("00 02") + Long(7) + Long(12) + Long(3) + Long(8) + Long(12) + Long(3) + Long(7) +
                        Long(12) + Long(3));
    list.Read(stream, TagFileType::TG2);
    // Add would refuse the repeat, but reading keeps it, so the rest of the class has to cope with
    // repeated triples.
    ASSERT_EQ(list.List().size(), 3u);
    EXPECT_EQ(list.Find(12, 3, 7), list.List()[2]);
    // Both records of the triple go in one call; if one were left, the element would still count
    // as being in the scene.
    list.Clear(12, 3, 7);
    EXPECT_EQ(Records(list), (std::vector<Triple>{{12, 3, 8}}));
    // The remaining record moved from position 1 to 0, and the lookup must follow it there.
    EXPECT_EQ(list.Find(12, 3, 8), list.List()[0]);
}

TEST(ElementSceneListManager, UpdateElementRecategorisesEveryScene)
{
    ElementSceneListManager list(nullptr);
    list.Add(12, 3, 7);
    list.Add(15, 3, 7);
    list.Add(15, 3, 8);
    // Element 7 moves from category 3 to 5 in scenes 12 and 15, while element 8 keeps its 3.
    list.UpdateElement(7, 5);
    EXPECT_EQ(Records(list), (std::vector<Triple>{{12, 5, 7}, {15, 5, 7}, {15, 3, 8}}));
    // The old key must be gone as well, or a lookup by the former category would still find the
    // record.
    EXPECT_EQ(list.Find(12, 3, 7), nullptr);
    EXPECT_EQ(list.Find(15, 5, 7), list.List()[1]);
}

TEST(ElementSceneListManager, TheBinaryRecordIsElementSceneCategoryAndOlderFilesHoldShorts)
{
    ElementSceneListManager list(nullptr);
    BinaryStream empty;
    list.Write(empty);
    // The bound is the count less one, so an empty list is written as FF FF.
    EXPECT_EQ(empty.Bytes(), Hex("FF FF"));
    list.Add(12, 3, 7);
    BinaryStream stream;
    list.Write(stream);
    // In the file the element comes first, whereas Add and Find take the scene first.
    EXPECT_EQ(stream.Bytes(), Hex("00 00") + Long(7) + Long(12) + Long(3));

    // The 16-bit values are read without a sign: element FF FF becomes 65535, then scene 12 and
    // category 3.
    BinaryStream old(Hex("00 00 FF FF 00 0C 00 03"));
    list.Read(old, TagFileType::TAG);
    EXPECT_EQ(Records(list), (std::vector<Triple>{{12, 3, 65535}}));
    EXPECT_NE(list.Find(12, 3, 65535), nullptr);
    // Announces two records and ends after the first value.
    BinaryStream shortened(Hex("00 01") + Long(7));
    EXPECT_THROW(list.Read(shortened, TagFileType::TG2), TagFormatException);
    EXPECT_EQ(list.List().size(), 1u);
}

TEST(ElementSceneListManager, TheXMLFormRoundTripsAndIsReadAsFarAsItsCountAndChildrenGo)
{
    const Breakdown breakdown;
    CountedListProgress progress;
    const obXMLElement::Ref written = breakdown.document.ElementSceneList.WriteXML(progress);
    const int last = static_cast<int>(breakdown.document.ElementSceneList.List().size()) - 1;
    // The steps add up to the number of records, 4.
    EXPECT_EQ(progress.updates, last + 1);
    // GetElement(1) gives the first record, (12, 3, 5).
    EXPECT_EQ(written->GetElement(1)->GetXMLString(),
              "<ElementScene ElementID=\"5\" SceneID=\"12\" CategoryID=\"3\"/>");
    ElementSceneListManager list(nullptr);
    list.ReadXML(*Saved(written));
    EXPECT_EQ(Records(list), Records(breakdown.document.ElementSceneList));
    EXPECT_NE(list.Find(15, 4, 9), nullptr);

    const std::string two = "<ElementScene ElementID=\"1\" CategoryID=\"2\"/><ElementScene ElementID=\"2\"/>";
    // The count says 3 but there are two children, so two are read. An absent attribute gives 0:
    // the second record has neither scene nor category.
    list.ReadXML(*Parsed("<D><ElementSceneList count=\"3\">" + two + "</ElementSceneList></D>"));
    EXPECT_EQ(Records(list), (std::vector<Triple>{{0, 2, 1}, {0, 0, 2}}));
    list.ReadXML(*Parsed("<D><ElementSceneList count=\"1\">" + two + "</ElementSceneList></D>"));
    // With no count the two children are not taken in; the single record from the line before is
    // what remains.
    list.ReadXML(*Parsed("<D><ElementSceneList>" + two + "</ElementSceneList></D>"));
    EXPECT_EQ(Records(list), (std::vector<Triple>{{0, 2, 1}}));
}

TEST(ElementSceneListManager, QueriesOfScenesAndCategoriesGiveTheDocumentsOwnElements)
{
    Breakdown breakdown;
    const ElementSceneListManager& index = breakdown.index();
    // Element 1 is in no record. Its absence from the results shows that the query empties the
    // array first.
    ElementSceneListManager::Elements elements{breakdown.document.ZAZElementList.List()[0]};
    index.GetAllElementsFromScene(12, elements);
    // One scene's elements come in the order they were recorded, 5 before 2.
    EXPECT_EQ(ElementIDs(elements), (std::vector<std::int32_t>{5, 2}));
    // It is the same object the element list holds, so a change made through the result changes
    // the document.
    EXPECT_EQ(elements[0], breakdown.document.ZAZElementList.GetItemByElementID(5));
    index.GetAllElementsInScript(elements);
    // Across the script the order is that of the element list, and element 5 appears once although
    // two scenes have it.
    EXPECT_EQ(ElementIDs(elements), (std::vector<std::int32_t>{2, 5, 9}));
    index.GetAllElementsInCategory(3, elements);
    // Element 9 is missing because its record says category 4, whatever category it was created
    // under.
    EXPECT_EQ(ElementIDs(elements), (std::vector<std::int32_t>{2, 5}));

    struct NotInScene {
        std::int32_t scene, category;
        std::vector<std::int32_t> ids;
    };
    // The candidates are elements recorded under the category somewhere in the script. Scene 20
    // has no records, so both 2 and 5 are absent from it. Elements such as 1 or 3 are not offered
    // because no scene has them.
    for (const NotInScene& c : {NotInScene{12, 3, {}}, NotInScene{20, 3, {2, 5}}, NotInScene{15, 4, {}}}) {
        index.GetAllElementsNotInScene(c.scene, c.category, elements);
        EXPECT_EQ(ElementIDs(elements), c.ids) << c.scene << ", " << c.category;
    }

    // This query appends, unlike those above: element 9 stays in front of 5 and 2.
    ElementSceneListManager::Elements held{breakdown.document.ZAZElementList.List()[8]};
    index.GetElementsInSceneByCategory(12, 3, held);
    EXPECT_EQ(ElementIDs(held), (std::vector<std::int32_t>{9, 5, 2}));
    // Scene 12 has nothing under category 4, and the three elements held stay.
    index.GetElementsInSceneByCategory(12, 4, held);
    EXPECT_EQ(held.size(), 3u);

    std::vector<ElementSceneListManager::Ref> records;
    // Gives records, not elements, and the very ones in the list.
    index.GetElementsByCategory(4, records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], index.List()[3]);

    std::vector<std::shared_ptr<ScriptParagraph>> headings;
    // A scene number is looked up as a paragraph ID, so scenes 12 and 15 lead to the paragraphs
    // P12 and P15.
    index.GetAllScenesForElement(5, headings);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0]->GetText(), "P12");
    EXPECT_EQ(headings[1]->GetText(), "P15");
}

TEST(ElementSceneListManager, AnElementGoneFromTheElementListDropsOutOfEveryQuery)
{
    Breakdown breakdown;
    // Removes the element from the element list and leaves its two records in the index. Each
    // query must then skip an ID it cannot resolve and not hand out a null.
    breakdown.document.ZAZElementList.ClearElement(5);
    const ElementSceneListManager& index = breakdown.index();
    ElementSceneListManager::Elements elements;
    index.GetAllElementsFromScene(12, elements);
    EXPECT_EQ(ElementIDs(elements), std::vector<std::int32_t>{2});
    index.GetAllElementsInScript(elements);
    EXPECT_EQ(ElementIDs(elements), (std::vector<std::int32_t>{2, 9}));
    index.GetAllElementsNotInScene(20, 3, elements);
    EXPECT_EQ(ElementIDs(elements), std::vector<std::int32_t>{2});
    ElementSceneListManager::Elements inScene;
    // Element 5 was the only one in scene 15 under category 3, so nothing is left to return.
    index.GetElementsInSceneByCategory(15, 3, inScene);
    EXPECT_TRUE(inScene.empty());
    EXPECT_EQ(index.List().size(), 4u) << "the records stay";
}

namespace {

// What the indexes must answer, found by walking the records: the latest record of a triple, and the distinct
// elements of a scene and category in the order they were first recorded.
ElementSceneListManager::Ref WalkFind(const ElementSceneListManager& list, const Triple& triple)
{
    ElementSceneListManager::Ref latest;
    // Does not stop at the first match: with repeats the last record wins, as Find promises. Null
    // means no record has the triple.
    for (const auto& record : list.List())
        if (Triple{record->GetSceneID(), record->GetCategoryID(), record->GetElementID()} == triple)
            latest = record;
    return latest;
}

std::vector<std::int32_t> WalkSceneCategory(const ElementSceneListManager& list, std::int32_t scene,
                                            std::int32_t category)
{
    std::vector<std::int32_t> ids;
    // The linear search of the IDs drops repeats but keeps the order of first appearance, which
    // sorting would lose.
    for (const auto& record : list.List())
        if (record->GetSceneID() == scene && record->GetCategoryID() == category &&
            std::find(ids.begin(), ids.end(), record->GetElementID()) == ids.end())
            ids.push_back(record->GetElementID());
    return ids;
}

// The list as a binary tag document holds it, with its record at `repeated` written twice.
BinaryStream WithRepeatedRecord(const ElementSceneListManager& list, std::size_t repeated)
{
    std::string records;
    for (std::size_t at = 0; at < list.List().size(); ++at) {
        const ElementScene& record = *list.List()[at];
        const std::string bytes = Long(record.GetElementID()) + Long(record.GetSceneID()) + Long(record.GetCategoryID());
        // Doubling one record's bytes gives a repeat that Add would never make.
        records += at == repeated ? bytes + bytes : bytes;
    }
    // With the extra record there are size + 1 of them, so the last index equals the size. This
    // holds only if the repeated position exists, so the list must not be empty.
    const auto last = static_cast<std::uint16_t>(list.List().size());
    // The high byte goes first, matching the order in which the bound is read.
    return BinaryStream(std::string{static_cast<char>(last >> 8), static_cast<char>(last & 0xFF)} + records);
}

void ExpectIndexesAgreeWithAWalk(const ElementSceneListManager& list)
{
    std::size_t sceneCategories = 0;
    // Covers every scene, category and element the random test draws. A value added there has to
    // be added here too, or the count of indexed pairs would no longer agree.
    for (std::int32_t scene : {0, 3, 7})
        for (std::int32_t category : {1, 2}) {
            ElementSceneListManager::Elements elements;
            list.GetElementsInSceneByCategory(scene, category, elements);
            const std::vector<std::int32_t> walked = WalkSceneCategory(list, scene, category);
            EXPECT_EQ(ElementIDs(elements), walked) << scene << ", " << category;
            sceneCategories += walked.empty() ? 0 : 1;
            for (std::int32_t element = 1; element <= 4; ++element)
                EXPECT_EQ(list.Find(scene, category, element), WalkFind(list, {scene, category, element}))
                    << scene << ", " << category << ", " << element;
        }
    // The lookups cannot reveal an empty entry left behind by clearing, since it answers like a
    // missing one. Counting the entries does.
    EXPECT_EQ(list.Index1().size(), sceneCategories) << "a scene and category without records is not indexed";
}

} // namespace

TEST(ElementSceneListManager, TheIndexesAnswerAsAWalkOfTheRecordsAfterEveryChange)
{
    Document document;
    // All four elements must exist, because queries skip IDs the element list does not know and
    // the walk does not.
    for (int id = 1; id <= 4; ++id)
        document.ZAZElementList.AddElement(1, "E" + std::to_string(id));
    ElementSceneListManager& list = document.ElementSceneList;
    // A fixed seed gives the same draws on each run with the same library, so a failing step can
    // be repeated.
    std::mt19937 draw(151);
    const auto pick = [&draw](std::initializer_list<std::int32_t> values) {
        return *(values.begin() + std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(draw));
    };
    for (int step = 0; step < 400; ++step) {
        const std::int32_t scene = pick({0, 3, 7});
        const std::int32_t category = pick({1, 2});
        const std::int32_t element = pick({1, 2, 3, 4});
        // Half the draws add, two in ten clear, one recategorises and one reads the list back, so
        // the list tends to hold enough for the other changes to act on.
        switch (std::uniform_int_distribution<int>(0, 9)(draw)) {
        case 0:
        case 1: list.Clear(scene, category, element); break;
        case 2: list.UpdateElement(element, category); break;
        case 3:
            // An empty list has no record to repeat, and the remainder below would divide by zero.
            if (!list.List().empty()) {
                // The stream is complete before Read replaces the records it was built from.
                BinaryStream stream = WithRepeatedRecord(list, static_cast<std::size_t>(element) % list.List().size());
                list.Read(stream, TagFileType::TG2);
            }
            break;
        case 4:
            // Emptying on every such draw would keep the list short, so it happens only at steps
            // 4, 54, 104 and so on, if a 4 is drawn there.
            if (step % 50 == 4)
                list.FreeList();
            break;
        default: list.Add(scene, category, element); break;
        }
        SCOPED_TRACE("step " + std::to_string(step));
        ExpectIndexesAgreeWithAWalk(list);
        // Later steps build on the same list and would repeat the first failure many times over.
        if (::testing::Test::HasFailure())
            return;
    }
}
