/*
 * Checks the category list: its built-in defaults, adding, moving, deleting, lookups, copying, and
 * the binary and XML forms. Three numbers have to be kept apart: a category's position in the
 * list, its ID and its sort order. They agree in a fresh default list and drift apart after edits,
 * which is what many expectations turn on. The reading tests also fix the failure rule: damaged
 * input throws TagFormatException and leaves the old list in place, while a missing list is simply
 * ignored.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/TagFormatException.h"
#include "tests/tagging/model/CountedListProgress.h"
#include "tagging/model/ZAZCategoryListManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TagModelTest::Hex;
using TagModelTest::Parsed;
using TagModelTest::Saved;

namespace {

// Builds a new list on each call, so a test can change its own without touching another's.
ZAZCategoryListManager Defaults()
{
    ZAZCategoryListManager list(nullptr);
    list.LoadDefaultCategories();
    return list;
}

std::vector<std::string> Names(const ZAZCategoryListManager& list)
{
    std::vector<std::string> names;
    for (const auto& category : list.List())
        names.push_back(category->GetText());
    return names;
}

std::vector<std::int32_t> SortOrders(const ZAZCategoryListManager& list)
{
    std::vector<std::int32_t> orders;
    for (const auto& category : list.List())
        orders.push_back(category->SortOrder());
    return orders;
}

void ExpectSameList(const ZAZCategoryListManager& read, const ZAZCategoryListManager& written)
{
    ASSERT_EQ(read.List().size(), written.List().size());
    for (std::size_t at = 0; at < read.List().size(); ++at) {
        const ZAZCategory& a = *read.List()[at];
        const ZAZCategory& b = *written.List()[at];
        EXPECT_EQ(a.GetText(), b.GetText()) << at;
        EXPECT_EQ(a.ID(), b.ID()) << at;
        EXPECT_EQ(a.SortOrder(), b.SortOrder()) << at;
        EXPECT_EQ(a.TextColor(), b.TextColor()) << at;
        // Packs the three flags, each 0 or 1, into one number: bold and underline give 4 + 1 = 5,
        // and no two styles share a value.
        EXPECT_EQ(a.TextBold() * 4 + a.TextItalic() * 2 + a.TextUnderline(),
                  b.TextBold() * 4 + b.TextItalic() * 2 + b.TextUnderline())
            << at;
    }
}

// Both ends are included: 0 to 20 gives 21 numbers.
std::vector<std::int32_t> Positions(std::int32_t from, std::int32_t to)
{
    std::vector<std::int32_t> positions;
    for (std::int32_t p = from; p <= to; ++p)
        positions.push_back(p);
    return positions;
}

} // namespace

TEST(ZAZCategoryListManager, TheDefaultsAreTwentyOneBoldCategoriesWhoseIDsAndSortOrdersAreTheirPositions)
{
    ZAZCategoryListManager list(nullptr);
    // Loading the defaults has to replace this category; if it were kept, the bound would be 21.
    list.AddCategory("Old", {}, 0, 0, 0);
    list.LoadDefaultCategories();
    ASSERT_EQ(list.GetUbound(), 20);
    EXPECT_EQ(Names(list).front(), "Cast Members");
    EXPECT_EQ(list.List()[0]->TextColor(), Color(0, 24, 174));
    EXPECT_EQ(list.List()[4]->GetText(), "Props");
    EXPECT_EQ(list.List()[4]->TextColor(), Color(163, 99, 57));
    EXPECT_EQ(list.List()[14]->TextColor(), Color(255, 0, 20));
    EXPECT_EQ(Names(list).back(), "Notes");
    EXPECT_EQ(SortOrders(list), Positions(0, 20));
    for (const auto& category : list.List()) {
        EXPECT_EQ(category->ID(), category->SortOrder());
        EXPECT_EQ(category->TextBold(), 1);
        EXPECT_EQ(category->TextItalic() + category->TextUnderline(), 0);
    }
    EXPECT_EQ(list.GetLastID(), 20);
}

TEST(ZAZCategoryListManager, AnAddedCategoryTakesTheIDAboveTheHighestAsItsSortOrderAndTheTopIDIsReused)
{
    ZAZCategoryListManager empty(nullptr);
    EXPECT_EQ(empty.GetLastID(), -1);
    empty.AddCategory("First", {1, 2, 3}, 0, 1, 1);
    EXPECT_EQ(empty.List()[0]->ID(), 0);
    EXPECT_EQ(empty.List()[0]->TextColor(), Color(1, 2, 3));
    // Comes to 2 only if italic and underline are set and bold is not: 1 + 1 - 0.
    EXPECT_EQ(empty.List()[0]->TextItalic() + empty.List()[0]->TextUnderline() - empty.List()[0]->TextBold(), 2);

    ZAZCategoryListManager list = Defaults();
    list.AddCategory("Wardrobe\x01", {}, 1, 0, 0);
    EXPECT_EQ(list.List().back()->GetText(), "Wardrobe");
    EXPECT_EQ(list.List().back()->ID(), 21);
    EXPECT_EQ(list.List().back()->SortOrder(), 21);
    // The next ID is worked out from the highest one present, not from a running counter. With 21
    // and 20 gone the highest is 19, so the next category gets 20 again.
    list.DeleteCategory(21);
    list.DeleteCategory(20);
    list.AddCategory("Again", {}, 1, 0, 0);
    EXPECT_EQ(list.List().back()->ID(), 20);
}

TEST(ZAZCategoryListManager, LookupsFallBackOnTheFirstCategoryAndFindNothingOnlyInAnEmptyList)
{
    const ZAZCategoryListManager list = Defaults();
    EXPECT_EQ(list.GetCategoryByID(4)->GetText(), "Props");
    // An unknown ID or name gives the first category rather than nothing, so callers cannot tell a
    // miss from a real match on it. A sort order outside the list gives the nearer end instead: 25
    // the last category, -3 the first. GetCategory goes by position and does return null past the
    // end.
    EXPECT_EQ(list.GetCategoryByID(99)->GetText(), "Cast Members");
    EXPECT_EQ(list.GetCategoryByName("special EFFECTS"), 5);
    EXPECT_EQ(list.GetCategoryByName("Props "), 0) << "names are not trimmed";
    EXPECT_EQ(list.GetCategoryBySortorder(25)->GetText(), "Notes");
    EXPECT_EQ(list.GetCategoryBySortorder(-3)->GetText(), "Cast Members");
    EXPECT_EQ(list.GetCategory(3), list.List()[3]) << "the list's own object";
    EXPECT_EQ(list.GetCategory(21), nullptr);

    const ZAZCategoryListManager empty(nullptr);
    EXPECT_EQ(empty.GetCategoryByID(0), nullptr);
    EXPECT_EQ(empty.GetCategoryByName("Props"), -1);
    EXPECT_EQ(empty.GetCategoryBySortorder(0), nullptr);
}

TEST(ZAZCategoryListManager, MoveARowPutsTheCategoryBeforeTheDropPositionAndRenumbersEverySortOrder)
{
    struct Case {
        std::int32_t from, to;
        const char* name;
        std::int32_t position;
    };
    // The source row counts from 0, but the drop position is one ahead of the resulting index: row
    // 5 dropped at 2 ends at 1. A drop at 0 still means the front, and 21 or 99 the end, which is
    // index 20 once the moved row is taken out.
    for (const Case& c : {Case{5, 2, "Special Effects", 1}, Case{3, 0, "Vehicles", 0}, Case{0, 21, "Cast Members", 20},
                          Case{0, 99, "Cast Members", 20}}) {
        ZAZCategoryListManager list = Defaults();
        list.MoveARow(c.from, c.to);
        EXPECT_EQ(list.List()[static_cast<std::size_t>(c.position)]->GetText(), c.name) << c.from << " to " << c.to;
        EXPECT_EQ(SortOrders(list), Positions(0, 20));
        EXPECT_EQ(list.GetUbound(), 20);
    }
    ZAZCategoryListManager list = Defaults();
    // Row 21 is one past the last, so nothing moves.
    list.MoveARow(21, 0);
    EXPECT_EQ(list.List()[0]->GetText(), "Cast Members");
}

TEST(ZAZCategoryListManager, DeleteRenumbersNothingAndUpdateCopiesNameColourAndStyleOnly)
{
    ZAZCategoryListManager list = Defaults();
    // Props slides to position 3 but keeps ID 4 and sort order 4, which leaves a gap at 3 in the
    // sort orders. The second call matches no category and changes nothing.
    list.DeleteCategory(3);
    list.DeleteCategory(77);
    EXPECT_EQ(list.List()[3]->GetText(), "Props");
    std::vector<std::int32_t> kept = Positions(0, 2);
    for (std::int32_t order : Positions(4, 20))
        kept.push_back(order);
    EXPECT_EQ(SortOrders(list), kept);

    ZAZCategory edited("ignored", 50, 50);
    edited.SetText("Pro\x0Cps");
    edited.SetTextColor({1, 1, 1});
    edited.SetTextStyle(0, 1, 1);
    // The 3 is a position: it reaches Props, whose ID is 4. The edited object's own 50s must not
    // get through, or the category would lose its identity.
    list.UpdateCategory(edited, 3);
    const ZAZCategory& props = *list.List()[3];
    EXPECT_EQ(props.GetText(), "Pro\x0Cps");
    EXPECT_EQ(props.ID(), 4);
    EXPECT_EQ(props.SortOrder(), 4);
    EXPECT_EQ(props.TextColor(), Color(1, 1, 1));
    EXPECT_EQ(props.TextBold() * 4 + props.TextItalic() * 2 + props.TextUnderline(), 3);
}

TEST(ZAZCategoryListManager, CopyListMakesNewCategoriesWithSortOrderZero)
{
    const ZAZCategoryListManager defaults = Defaults();
    ZAZCategoryListManager copy(nullptr);
    copy.AddCategory("Gone", {}, 1, 0, 0);
    copy.CopyList(defaults);
    ASSERT_EQ(copy.List().size(), 21u);
    EXPECT_NE(copy.List()[4], defaults.List()[4]);
    EXPECT_EQ(Names(copy), Names(defaults));
    EXPECT_EQ(copy.List()[4]->ID(), 4);
    EXPECT_EQ(copy.List()[4]->TextColor(), Color(163, 99, 57));
    // The IDs are carried over but the sort orders are not, so in a copy only the list position
    // still tells the order.
    EXPECT_EQ(SortOrders(copy), std::vector<std::int32_t>(21, 0));
    EXPECT_EQ(copy.GetLastID(), 20);
}

TEST(ZAZCategoryListManager, TheBinaryFormIsTheBoundThenTheRecordsAndReadsBackInTheFileOrder)
{
    ZAZCategoryListManager list(nullptr);
    BinaryStream empty;
    list.Write(empty);
    EXPECT_EQ(empty.Bytes(), Hex("FF FF"));

    ZAZCategoryListManager defaults = Defaults();
    defaults.List()[2]->SetText("Caf\x8E & <\"x\">");
    BinaryStream stream;
    defaults.Write(stream);
    stream.SetPosition(0);
    list.Read(stream, TagFileType::TG2);
    ExpectSameList(list, defaults);
    EXPECT_TRUE(stream.AtEnd());

    // The bound is read as a signed 16-bit number: -1, -2 and -32768 are all below zero and mean
    // an empty list.
    for (const char* bound : {"FF FF", "FF FE", "80 00"}) {
        BinaryStream none(Hex(bound));
        list.Read(none, TagFileType::TAG);
        EXPECT_TRUE(list.List().empty()) << bound;
    }
    // The ID, unlike the bound, is unsigned in this generation: FF FF is 65535 and then counts as
    // the highest ID.
    BinaryStream one(Hex("00 00  00 01 41  FF FF 00 00 00 00 00 00 00 00 00 01 00 00 00 00"));
    list.Read(one, TagFileType::TAG);
    ASSERT_EQ(list.List().size(), 1u);
    EXPECT_EQ(list.List()[0]->ID(), 65535);
    EXPECT_EQ(list.GetLastID(), 65535);
}

TEST(ZAZCategoryListManager, AStreamEndingInsideTheListIsRefusedAndTheListKept)
{
    BinaryStream stream;
    Defaults().Write(stream);
    // The cuts fall inside the bound, right after it, among the records and one byte before the
    // end.
    for (const std::int32_t cut : {1, 2, 40, stream.Length() - 1}) {
        ZAZCategoryListManager list = Defaults();
        // One category fewer than in the stream, so that a list kept at bound 19 cannot be
        // mistaken for one that was read, which would have 20.
        list.DeleteCategory(0);
        BinaryStream shortened(stream.Bytes().substr(0, static_cast<std::size_t>(cut)));
        EXPECT_THROW(list.Read(shortened, TagFileType::TG2), TagFormatException) << cut;
        EXPECT_EQ(list.GetUbound(), 19) << cut;
    }
}

TEST(ZAZCategoryListManager, MoreCategoriesThanTheBoundCanCountFailToWriteNamingTheList)
{
    ZAZCategoryListManager list(nullptr);
    // 32768 categories give the bound 32767, or 7F FF, the highest a signed 16-bit number holds.
    // One more would need 80 00, which the reader takes for an empty list, so Write has to throw
    // instead.
    for (int n = 0; n < 32768; ++n)
        list.AddCategory("", {}, 1, 0, 0);
    BinaryStream fits;
    list.Write(fits);
    EXPECT_EQ(fits.Bytes().substr(0, 2), Hex("7F FF"));
    list.AddCategory("", {}, 1, 0, 0);
    BinaryStream stream;
    try {
        list.Write(stream);
        FAIL() << "32769 categories were written";
    } catch (const TagFormatException& e) {
        EXPECT_NE(e.GetMessage().find("category list"), std::string::npos) << e.GetMessage();
    }
}

TEST(ZAZCategoryListManager, BothXMLFormsHoldACountAndEveryCategoryInOrder)
{
    ZAZCategoryListManager defaults = Defaults();
    defaults.List()[0]->SetText("Caf\x8E \"cast\" & <crew>");
    // Puts ID 7 between lower ones, so the list order no longer follows the IDs and a reader or
    // writer that sorted by ID would be caught.
    defaults.MoveARow(7, 2);
    CountedListProgress progress;
    const obXMLElement::Ref written = defaults.WriteXML(progress);
    EXPECT_EQ(progress.updates, 21) << "a step a category";
    EXPECT_EQ(written->GetName(), "CategoryList");
    EXPECT_EQ(written->GetAttribute("count")->GetValue(), "21");
    EXPECT_EQ(written->ElementCount("Category"), 21);

    ZAZCategoryListManager fromTagDocument(nullptr);
    fromTagDocument.ReadXML(*Saved(written));
    ExpectSameList(fromTagDocument, defaults);
    ZAZCategoryListManager fromScript(nullptr);
    fromScript.ReadOBXML(*Saved(defaults.WriteOBXML(progress)));
    ExpectSameList(fromScript, defaults);
    EXPECT_EQ(fromScript.GetLastID(), 20);
}

TEST(ZAZCategoryListManager, AStoredListIsReadAsFarAsItsCountAndItsChildrenGoAndAMissingOneChangesNothing)
{
    const std::string five = "<Category ID=\"4\" SortOrder=\"2\"/><Category ID=\"0\" SortOrder=\"0\"/>"
                             "<Category ID=\"7\" SortOrder=\"1\"/><Category/><Category/>";
    struct Case {
        std::string document;
        std::int32_t ubound;
    };
    // Count 3 takes three of five children; count 5 ends with the three there are, whatever their
    // tags. Zero or a negative count empties the list. Without a count attribute, or under another
    // element name, nothing is read and the 21 defaults stay.
    for (const Case& c : {Case{"<D><CategoryList count=\"3\">" + five + "</CategoryList></D>", 2},
                          Case{"<D><CategoryList count=\"5\"><X ID=\"4\" SortOrder=\"2\"/><Category ID=\"0\"/>"
                               "<Category ID=\"7\" SortOrder=\"1\"/></CategoryList></D>", 2},
                          Case{"<D><CategoryList count=\"0\">" + five + "</CategoryList></D>", -1},
                          Case{"<D><CategoryList count=\"-4\"/></D>", -1},
                          Case{"<D><CategoryList>" + five + "</CategoryList></D>", 20},
                          Case{"<D><Categories count=\"5\">" + five + "</Categories></D>", 20}}) {
        ZAZCategoryListManager list = Defaults();
        list.ReadOBXML(*Parsed(c.document));
        EXPECT_EQ(list.GetUbound(), c.ubound) << c.document;
        if (c.ubound == 2) {
            EXPECT_EQ(list.List()[0]->ID(), 4);
            EXPECT_EQ(list.List()[2]->ID(), 7);
            // The categories stay in file order and are not sorted by these values. In the second
            // case the 0 stands for an absent attribute.
            EXPECT_EQ(SortOrders(list), (std::vector<std::int32_t>{2, 0, 1}));
        }
    }
}

TEST(ZAZCategoryListManager, AnIDNoAdditionCanFollowOrAPositionPast65535IsRefusedAsDamagedAndTheListKept)
{
    struct Case {
        const char* id;
        const char* sortOrder;
        bool refused;
    };
    // The highest 32-bit ID is refused, since one more would overflow; one below it and even a
    // negative ID are accepted. Sort orders must lie between 0 and 65535, both included.
    for (const Case& c : {Case{"2147483646", "65535", false}, Case{"-3", "0", false},
                          Case{"2147483647", "0", true}, Case{"5", "65536", true}, Case{"5", "-1", true}}) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.sortOrder);
        const std::string document = std::string("<D><CategoryList count=\"1\"><Category ID=\"") + c.id +
                                     "\" SortOrder=\"" + c.sortOrder + "\"/></CategoryList></D>";
        ZAZCategoryListManager list = Defaults();
        if (c.refused) {
            EXPECT_THROW(list.ReadOBXML(*Parsed(document)), TagFormatException);
            EXPECT_EQ(list.GetUbound(), 20);
            continue;
        }
        EXPECT_NO_THROW(list.ReadOBXML(*Parsed(document)));
        EXPECT_EQ(list.GetUbound(), 0);
    }
}

// Whatever highest ID a list was read with, the categories added to it are read back from both stored forms, each
// with an ID of its own; the highest takes the lowest free ID, as no list holds them all.
TEST(ZAZCategoryListManager, CategoriesAddedAfterAnyHighestIDAreReadBackWithIDsOfTheirOwn)
{
    struct Case {
        std::int32_t highest;
        std::vector<std::int32_t> added;
    };
    // Normally each new ID is the highest plus one. After 2147483645 the first addition gets
    // 2147483646; the next would get 2147483647, which the reader refuses, so it takes the lowest
    // free ID, 0. Starting from 2147483646 both additions do so and get 0 and 1, as 2 is already
    // in the list.
    for (const Case& c : {Case{20, {21, 22}}, Case{65535, {65536, 65537}}, Case{70000, {70001, 70002}},
                          Case{2147483645, {2147483646, 0}}, Case{2147483646, {0, 1}}}) {
        SCOPED_TRACE(c.highest);
        ZAZCategoryListManager list(nullptr);
        list.ReadOBXML(*Parsed("<D><CategoryList count=\"2\"><Category ID=\"" + std::to_string(c.highest) +
                               "\" SortOrder=\"0\"/><Category ID=\"2\" SortOrder=\"1\"/></CategoryList></D>"));
        list.AddCategory("Wardrobe", {}, 1, 0, 0);
        list.AddCategory("Weather", {}, 1, 0, 0);
        EXPECT_EQ(list.List()[2]->ID(), c.added[0]);
        EXPECT_EQ(list.List()[3]->ID(), c.added[1]);
        // A new category's sort order is its ID as long as that fits the readable range. Beyond
        // 65535 it is the position, here 3, as the list could not be read back otherwise.
        EXPECT_EQ(list.List()[3]->SortOrder(), c.added[1] <= 65535 ? c.added[1] : 3);

        CountedListProgress progress;
        ZAZCategoryListManager fromScript(nullptr);
        ASSERT_NO_THROW(fromScript.ReadOBXML(*Saved(list.WriteOBXML(progress))));
        ExpectSameList(fromScript, list);
        BinaryStream stream;
        // The binary form has to carry the same large IDs as the XML, so TG2 must bring back even
        // 2147483646 unchanged.
        list.Write(stream);
        stream.SetPosition(0);
        ZAZCategoryListManager fromTagDocument(nullptr);
        ASSERT_NO_THROW(fromTagDocument.Read(stream, TagFileType::TG2));
        ExpectSameList(fromTagDocument, list);
    }
}
