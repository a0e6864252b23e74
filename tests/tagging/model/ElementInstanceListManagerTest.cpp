/*
 * Checks the list of tagged places: adding, clearing, recategorising, looking up, and storing it
 * in binary and in two XML forms. Most tests flatten instances to six numbers, so that lists can
 * be compared as a whole before and after a round trip. Adding with values refuses a second
 * instance of an element in a scene, whereas adding a blank instance and filling it in does not,
 * and a file may bring such repeats too. The binary form opens with the last index, the XML forms
 * with the count.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/ElementInstanceListManager.h"
#include "tests/tagging/model/CountedListProgress.h"
#include "tagging/model/TagFormatException.h"

#include <gtest/gtest.h>

#include <vector>

using TagModelTest::Hex;
using TagModelTest::Long;
using TagModelTest::Parsed;
using TagModelTest::Saved;

namespace {

using Ref = ElementInstanceListManager::Ref;

// The order is category, paragraph, element, scene, start, length, the same as the arguments of
// AddInstance and the binary record.
std::vector<std::int32_t> Fields(const ElementInstance& i)
{
    return {i.CategoryID(), i.ParagraphID(), i.ElementID(), i.SceneID(), i.Start(), i.Length()};
}

std::vector<std::vector<std::int32_t>> AllFields(const std::vector<Ref>& instances)
{
    std::vector<std::vector<std::int32_t>> fields;
    for (const Ref& instance : instances)
        fields.push_back(Fields(*instance));
    return fields;
}

// Element 7 in scenes 12 and 30 under category 2, element 8 in scene 12 under categories 3 and 2.
ElementInstanceListManager Tagged()
{
    ElementInstanceListManager list(nullptr);
    list.AddInstance(2, 15, 7, 12, 4, 3);
    list.AddInstance(2, 31, 7, 30, 0, 5);
    list.AddInstance(3, 16, 8, 12, 1, 1);
    // A second instance of element 8 in scene 12, as a file may hold one.
    const Ref second = list.AddInstance();
    // The blank instance is in the list already, so these setters change the stored one. Start and
    // length are not set and stay 0.
    second->SetCategoryID(2);
    second->SetParagraphID(17);
    second->SetElementID(8);
    second->SetSceneID(12);
    return list;
}

} // namespace

TEST(ElementInstanceListManager, TaggingAnElementAgainInTheSameSceneAddsNothing)
{
    ElementInstanceListManager list(nullptr);
    list.AddInstance(2, 15, 7, 12, 4, 3);
    // Element and scene alone decide whether an instance exists. Category 5 and the other new
    // values are dropped, not merged into the first.
    list.AddInstance(5, 16, 7, 12, 9, 9);
    EXPECT_EQ(list.List().size(), 1u);
    EXPECT_EQ(Fields(*list.List()[0]), (std::vector<std::int32_t>{2, 15, 7, 12, 4, 3})) << "the first is kept";
    list.AddInstance(2, 40, 7, 39, 0, 3);
    list.AddInstance(2, 15, 8, 12, 0, 3);
    EXPECT_EQ(list.List().size(), 3u);
    // The result is the position in the list, or -1 when the element has no instance in that
    // scene.
    EXPECT_EQ(list.ExistsInScene(7, 39), 1);
    EXPECT_EQ(list.ExistsInScene(8, 39), -1);
    // A blank instance has scene 0, so it is found there at position 3, after the three added with
    // values.
    list.AddInstance()->SetElementID(7);
    EXPECT_EQ(list.ExistsInScene(7, 0), 3);
}

TEST(ElementInstanceListManager, ClearingRemovesEveryInstanceOfTheTripleAndUpdateRecategorisesInEveryScene)
{
    ElementInstanceListManager list = Tagged();
    // The arguments are scene, category, element. No instance has element 9, so nothing goes.
    list.ClearElementInstance(12, 2, 9);
    EXPECT_EQ(list.List().size(), 4u);
    // Element 8 also has an instance in scene 12 under category 3, which stays because the whole
    // triple must match.
    list.ClearElementInstance(12, 2, 8);
    EXPECT_EQ(AllFields(list.List()),
              (std::vector<std::vector<std::int32_t>>{
                  {2, 15, 7, 12, 4, 3}, {2, 31, 7, 30, 0, 5}, {3, 16, 8, 12, 1, 1}}));
    // Changes element 7 in scene 12 and in scene 30, and leaves element 8 in its category.
    list.UpdateElement(7, 6);
    EXPECT_EQ(list.List()[0]->CategoryID(), 6);
    EXPECT_EQ(list.List()[1]->CategoryID(), 6);
    EXPECT_EQ(list.List()[2]->CategoryID(), 3);
}

TEST(ElementInstanceListManager, LookupsHandOutTheInstancesThemselvesAndOnlyTheSceneLookupEmptiesTheArray)
{
    const ElementInstanceListManager list = Tagged();
    // Starts with an instance in the array to show which lookups append and which empty it first.
    std::vector<Ref> found{list.List()[1]};
    list.GetElementInstanceByParagraphID(15, found);
    // The references are compared, not the values, so this proves that the list's own objects are
    // handed out.
    EXPECT_EQ(found, (std::vector<Ref>{list.List()[1], list.List()[0]}));
    list.GetElementInstanceByCategory(2, found);
    // Two were held and category 2 adds three. The instance at position 1 is now there twice,
    // since appending does not look for repeats.
    EXPECT_EQ(found.size(), 5u);
    list.GetElementInstanceByScene(12, found);
    EXPECT_EQ(found, (std::vector<Ref>{list.List()[0], list.List()[2], list.List()[3]}));
    list.GetElementInstanceByScene(99, found);
    EXPECT_TRUE(found.empty());
}

TEST(ElementInstanceListManager, TheBinaryFormIsTheBoundThenSixLongsARecord)
{
    ElementInstanceListManager list(nullptr);
    BinaryStream empty;
    list.write(empty);
    // The leading 16 bits hold the count less one, so an empty list is -1, written as FF FF.
    EXPECT_EQ(empty.Bytes(), Hex("FF FF"));

    list.AddInstance(2, 15, 7, 12, 4, 3);
    BinaryStream one;
    list.write(one);
    // One instance has the bound 0, followed by its six values of 32 bits.
    EXPECT_EQ(one.Bytes(), Hex("00 00") + Long(2) + Long(15) + Long(7) + Long(12) + Long(4) + Long(3));

    const ElementInstanceListManager tagged = Tagged();
    BinaryStream stream;
    tagged.write(stream);
    // Writing leaves the position at the end, so it has to go back before reading.
    stream.SetPosition(0);
    // The list held one instance before. Four afterwards shows that reading replaces and does not
    // append.
    list.read(stream, TagFileType::TG2);
    EXPECT_EQ(AllFields(list.List()), AllFields(tagged.List()));
    EXPECT_TRUE(stream.AtEnd());
}

TEST(ElementInstanceListManager, OlderGenerationsReadTheirOwnWidths)
{
    ElementInstanceListManager list(nullptr);
    // TAG records are six values of 16 bits. FF FF in the start field is read without a sign, as
    // 65535.
    BinaryStream first(Hex("00 00  00 02 00 0F 00 07 00 0C FF FF 00 03"));
    list.read(first, TagFileType::TAG);
    EXPECT_EQ(AllFields(list.List()), (std::vector<std::vector<std::int32_t>>{{2, 15, 7, 12, 65535, 3}}));
    // TG1 already has 32-bit values, and there four FF bytes are -1.
    BinaryStream second(Hex("00 00") + Long(2) + Long(15) + Long(7) + Long(12) + Hex("FF FF FF FF") + Long(3));
    list.read(second, TagFileType::TG1);
    EXPECT_EQ(list.List()[0]->Start(), -1);

    // The bound 1 promises two records, but the data ends after the first value of the first.
    BinaryStream shortened(Hex("00 01") + Long(2));
    EXPECT_THROW(list.read(shortened, TagFileType::TG2), TagFormatException);
    EXPECT_EQ(list.List().size(), 1u);
}

TEST(ElementInstanceListManager, TheScreenplayFormPutsTheStartFirstAsOffset)
{
    ElementInstance instance;
    instance.SetCategoryID(2);
    instance.SetParagraphID(15);
    instance.SetElementID(7);
    instance.SetSceneID(-1);
    instance.SetStart(4);
    instance.SetLength(3);
    // Offset and Start both carry the start, 4. A scene of -1 is written as it is.
    EXPECT_EQ(instance.WriteOBXML()->GetXMLString(),
              "<QuendarElementInstance Offset=\"4\" CategoryID=\"2\" ParagraphID=\"15\" ElementID=\"7\" "
              "SceneID=\"-1\" Start=\"4\" Length=\"3\"/>");
    EXPECT_EQ(instance.WriteXML()->GetXMLString(),
              "<ElementInstance CategoryID=\"2\" ParagraphID=\"15\" ElementID=\"7\" SceneID=\"-1\" Start=\"4\" "
              "Length=\"3\"/>");
    ElementInstance read;
    // Offset is ignored when reading: the start is 4, not 9. The digits at the front of "7x" give
    // 7, and attributes that are absent give 0.
    read.ReadOBXML(*Parsed("<QuendarElementInstance Offset=\"9\" Start=\"4\" ElementID=\"7x\"/>"));
    EXPECT_EQ(Fields(read), (std::vector<std::int32_t>{0, 0, 7, 0, 4, 0}));
}

TEST(ElementInstanceListManager, TheListRoundTripsInItsXMLFormAsFarAsItsCountAndChildrenGo)
{
    const ElementInstanceListManager tagged = Tagged();
    CountedListProgress progress;
    const obXMLElement::Ref written = tagged.WriteXML(progress);
    EXPECT_EQ(written->GetName(), "ElementInstanceList");
    // Here it is the count itself, 4, where the binary form would have 3.
    EXPECT_EQ(written->GetAttribute("count")->GetValue(), "4");
    ElementInstanceListManager list(nullptr);
    list.ReadXML(*Saved(written));
    EXPECT_EQ(AllFields(list.List()), AllFields(tagged.List()));
    list.ReadOBXML(*Saved(tagged.WriteOBXML(progress)));
    EXPECT_EQ(AllFields(list.List()), AllFields(tagged.List()));

    const std::string three = "<ElementInstance ElementID=\"1\"/><ElementInstance ElementID=\"2\"/>"
                              "<ElementInstance ElementID=\"3\"/>";
    // The list is looked for inside the element that is passed in, hence the outer D. A count of 2
    // stops the reading before the third child.
    list.ReadXML(*Parsed("<D><ElementInstanceList count=\"2\">" + three + "</ElementInstanceList></D>"));
    EXPECT_EQ(list.List().size(), 2u);
    // A count above the number of children is no error; reading ends with the children.
    list.ReadXML(*Parsed("<D><ElementInstanceList count=\"5\">" + three + "</ElementInstanceList></D>"));
    EXPECT_EQ(list.List().size(), 3u);
    list.ReadXML(*Parsed("<D><ElementInstanceList>" + three + "</ElementInstanceList></D>"));
    // Without a list element inside D the instances already held stay, in contrast to the count of
    // 0 below, which empties the list.
    list.ReadOBXML(*Parsed("<D/>"));
    EXPECT_EQ(list.List().size(), 3u);
    list.ReadOBXML(*Parsed("<D><ElementInstanceList count=\"0\"/></D>"));
    EXPECT_TRUE(list.List().empty());
}
