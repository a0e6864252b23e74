/*
 * Checks how tagging a selection runs through the document's lists: the text becomes an element
 * under a category, the scene gets a record of it and of the elements linked to it, and the tagged
 * place becomes an instance. It also checks the way back after a load, where the scene records are
 * rebuilt from the instances and the links are followed afterwards. An observer records each
 * report of the dirty flag, so the tests can tell editing from rebuilding.
 */
#include "tagging/model/Document.h"

#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/DocumentObserver.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Keeps the reports in order, repeats included, so a test can tell one marking from two.
class DirtyRecorder : public DocumentObserver {
public:
    void DocumentDirtyDidChange(bool dirty) override { told.push_back(dirty); }
    std::vector<bool> told;
};

class DocumentTagging : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.ZAZCategoryList.LoadDefaultCategories();
        document.SetObserver(&recorder);
    }

    // Selects the text in field 1 and uses the same text as the element text. The length comes
    // from the text, so "GUN" gives 3.
    void Tag(std::int32_t scene, std::string_view category, std::string_view text, std::int32_t paragraph = 3,
             std::int32_t start = 4)
    {
        CurrentSelectionData selection;
        selection.SetCurrentSelection(1, paragraph, start, static_cast<std::int32_t>(text.size()), text);
        selection.SetElementText(text);
        document.AddElementToListSilently(scene, category, selection);
    }

    std::int32_t CategoryID(std::string_view name) const { return document.ZAZCategoryList.GetCategoryByName(name); }

    // Gives each record as scene, category, element, in list order.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> Records() const
    {
        std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> records;
        for (const auto& record : document.ElementSceneList.List())
            records.emplace_back(record->GetSceneID(), record->GetCategoryID(), record->GetElementID());
        return records;
    }

    Document document;
    DirtyRecorder recorder;
};

} // namespace

TEST_F(DocumentTagging, OneTextTaggedTwiceInASceneMakesOneElementRecordAndInstanceAndMarksTwice)
{
    Tag(4, "Props", "GUN");
    // The other case, paragraph and start make no difference: the element matches without regard
    // to case and already has an instance in scene 4.
    Tag(4, "Props", "gun", 5, 0);
    ASSERT_EQ(document.ZAZElementList.List().size(), 1U);
    EXPECT_EQ(Records().size(), 1U);
    ASSERT_EQ(document.ElementInstanceList.List().size(), 1U);
    const ElementInstance& instance = *document.ElementInstanceList.List()[0];
    // The values are those of the first tagging: paragraph 3, element 1, scene 4, start 4, length
    // 3. Nothing of paragraph 5 or start 0 is stored.
    EXPECT_EQ((std::vector<std::int32_t>{instance.CategoryID(), instance.ParagraphID(), instance.ElementID(),
                                         instance.SceneID(), instance.Start(), instance.Length()}),
              (std::vector<std::int32_t>{CategoryID("Props"), 3, 1, 4, 4, 3}));
    // The second tagging added nothing, yet it still marked the document.
    EXPECT_EQ(recorder.told, (std::vector<bool>{true, true}));
    EXPECT_TRUE(document.FileDirty());

    // The same element in a new scene gets a second instance but no second element. Under Vehicles
    // the same text is an element of its own, which makes two elements and three instances.
    Tag(9, "Props", "GUN");
    Tag(9, "Vehicles", "GUN");
    EXPECT_EQ(document.ZAZElementList.List().size(), 2U);
    EXPECT_EQ(document.ElementInstanceList.List().size(), 3U);
}

TEST_F(DocumentTagging, AnUnknownCategoryNameFilesUnderTheFirstAndNoCategoriesUnderMinusOne)
{
    Tag(0, "No such category", "LAMP");
    EXPECT_EQ(document.ZAZElementList.List()[0]->Category(), document.ZAZCategoryList.List()[0]->ID());
    // This document loads no categories, so there is no first one to fall back on.
    Document empty;
    empty.AddElementToElementList(0, "Props", "LAMP");
    EXPECT_EQ(empty.ZAZElementList.List()[0]->Category(), -1);
}

TEST_F(DocumentTagging, LinkedElementsAreFiledDepthFirstWithoutInstancesAndACycleEnds)
{
    const std::int32_t props = CategoryID("Props");
    const std::int32_t a = document.ZAZElementList.AddElement(props, "A");
    const std::int32_t b = document.ZAZElementList.AddElement(props, "B");
    const std::int32_t c = document.ZAZElementList.AddElement(CategoryID("Wardrobe"), "C");
    const std::int32_t d = document.ZAZElementList.AddElement(props, "D");
    document.ZAZElementList.AddLink(a, b);
    // No element has the ID 77; the link is passed over and the next one is still followed.
    document.ZAZElementList.AddLink(a, 77);
    document.ZAZElementList.AddLink(a, c);
    document.ZAZElementList.AddLink(b, d);
    // Closes the ring A, B, D, A. The walk must notice that A has been filed already or it would
    // not end.
    document.ZAZElementList.AddLink(d, a);

    Tag(6, "Props", "A");
    // B's own link to D is followed before A's next link to C, hence A, B, D, C.
    EXPECT_EQ(Records(), (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
                             {6, props, a}, {6, props, b}, {6, props, d}, {6, CategoryID("Wardrobe"), c}}));
    // Just the text that was tagged has a place in the script; linked elements get records alone.
    EXPECT_EQ(document.ElementInstanceList.List().size(), 1U);
}

TEST_F(DocumentTagging, ALinkedElementWhoseCategoryWentIsFiledUnderTheFirstCategory)
{
    const std::int32_t a = document.ZAZElementList.AddElement(CategoryID("Props"), "A");
    const std::int32_t b = document.ZAZElementList.AddElement(CategoryID("Wardrobe"), "B");
    document.ZAZElementList.AddLink(a, b);
    // B now carries the ID of a category that no longer exists.
    document.ZAZCategoryList.DeleteCategory(CategoryID("Wardrobe"));
    document.AddElementLinks(2, a);
    const std::int32_t first = document.ZAZCategoryList.List()[0]->ID();
    // A has no record here because AddElementLinks files what an element links to, not the element
    // itself.
    EXPECT_EQ(Records(), (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
                             {2, first, document.ZAZElementList.ExistsElement(first, "B")}}));
    // Edits made directly on the lists tell the observer nothing; the one report comes from filing
    // the link.
    EXPECT_EQ(recorder.told, (std::vector<bool>{true}));
}

TEST_F(DocumentTagging, RebuildingAfterALoadIndexesEachTripleOnceAndMarksNothing)
{
    const std::int32_t props = CategoryID("Props");
    const std::int32_t a = document.ZAZElementList.AddElement(props, "A");
    const std::int32_t b = document.ZAZElementList.AddElement(props, "B");
    document.ZAZElementList.AddLink(a, b);
    // Writes the instances straight into the list, as a load would, with scene 5 and element B
    // twice.
    for (const auto& [scene, element] : {std::pair{5, b}, {2, a}, {5, b}}) {
        const ElementInstanceListManager::Ref instance = document.ElementInstanceList.AddInstance();
        instance->SetSceneID(scene);
        instance->SetCategoryID(props);
        instance->SetElementID(element);
    }
    // A record that no instance supports, there to show that the rebuild empties the list first.
    document.ElementSceneList.Add(99, 99, 99);

    document.CreateElementSceneList();
    EXPECT_EQ(Records(),
              (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{{5, props, b}, {2, props, a}}));
    // Must follow the rebuild, since it works from the scene records: A in scene 2 brings in its
    // linked B, while B in scene 5 has no links to add.
    document.CreateElementLinks();
    EXPECT_EQ(Records().back(), std::make_tuple(2, props, b));
    EXPECT_TRUE(recorder.told.empty());
    EXPECT_FALSE(document.FileDirty());

    // The flag was false already, and the observer is told all the same.
    document.SetDirty(false);
    EXPECT_EQ(recorder.told, (std::vector<bool>{false}));
}
