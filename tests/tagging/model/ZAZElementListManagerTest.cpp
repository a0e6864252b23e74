/*
 * Covers the list of elements and the links between them: how IDs are given out, how texts are
 * found, how links are followed and removed, and how the list is stored. Lists come from
 * AddElement, from the small Chain structure, or from XML text when a test needs IDs or cycles
 * that additions would not give. The storage tests write a list in binary or in either XML form
 * and compare what a second list reads. Reads that fail must leave the earlier list as it was.
 */
#include "tests/tagging/model/TagModelTestSupport.h"

#include "tagging/model/TagFormatException.h"
#include "tagging/model/ZAZElementListManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TagModelTest::ElementIDs;
using TagModelTest::Hex;
using TagModelTest::Long;
using TagModelTest::Parsed;
using TagModelTest::Saved;

namespace {

// Elements read from a screenplay section: one per (ID, links) pair, texts "E" and the ID.
ZAZElementListManager FromFile(const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>& elements)
{
    // The IDs come from the text, not from AddElement, so a test can have gaps, cycles and links
    // to IDs that no element bears. LinkedFrom is not written, so the elements have no back
    // references.
    std::string section = "<Q><ElementList count=\"" + std::to_string(elements.size()) + "\">";
    for (const auto& [id, links] : elements) {
        section += "<Element Text=\"E" + std::to_string(id) + "\" ElementID=\"" + std::to_string(id) +
                   "\" Category=\"0\"><Links count=\"" + std::to_string(links.size()) + "\">";
        for (const std::int32_t link : links)
            section += "<Link>" + std::to_string(link) + "</Link>";
        section += "</Links></Element>";
    }
    ZAZElementListManager list(nullptr);
    // The reader looks for ElementList inside the node it is given, hence the Q element around it.
    list.ReadOBXML(*Parsed(section + "</ElementList></Q>"));
    return list;
}

// A linked to B linked to C, with their back references, as the links dialog makes them.
struct Chain {
    // The list must stay declared before the three IDs, because members are initialised in
    // declaration order and each ID comes from a call on the list.
    ZAZElementListManager list{nullptr};
    std::int32_t a = list.AddElement(1, "A");
    std::int32_t b = list.AddElement(1, "B");
    std::int32_t c = list.AddElement(1, "C");

    Chain()
    {
        Link(a, b);
        Link(b, c);
    }
    // A link has two sides held by two elements, and both are set here: the target in the links of
    // one, the source in the back references of the other.
    void Link(std::int32_t from, std::int32_t to)
    {
        list.GetItemByElementID(from)->AddLink(to);
        list.GetItemByElementID(to)->AddLinkFrom(from);
    }
    const ZAZElement& operator[](std::int32_t id) const { return *list.GetItemByElementID(id); }
};

void ExpectSameElements(const ZAZElementListManager& read, const ZAZElementListManager& written)
{
    // Unequal sizes end the comparison here, before the loop could index past the end of the
    // shorter list.
    ASSERT_EQ(read.List().size(), written.List().size());
    for (std::size_t at = 0; at < read.List().size(); ++at) {
        const ZAZElement& a = *read.List()[at];
        const ZAZElement& b = *written.List()[at];
        EXPECT_EQ(a.Text(), b.Text()) << at;
        EXPECT_EQ(a.ElementID(), b.ElementID()) << at;
        EXPECT_EQ(a.Category(), b.Category()) << at;
        EXPECT_EQ(a.Links(), b.Links()) << at;
        EXPECT_EQ(a.LinkedFrom(), b.LinkedFrom()) << at;
    }
}

} // namespace

TEST(ZAZElementListManager, AnAddedElementTakesTheIDAboveTheHighestAndTheTopIDIsReused)
{
    ZAZElementListManager empty(nullptr);
    EXPECT_EQ(empty.GetLastID(), 0);
    // The first ID is 1, one above the 0 that an empty list reports as its last. The form feed is
    // filtered from the text, while the tab stays.
    EXPECT_EQ(empty.AddElement(3, "Gun\x0C\t"), 1);
    EXPECT_EQ(empty.List()[0]->Text(), "Gun\t");
    EXPECT_EQ(empty.List()[0]->Category(), 3);

    // The highest ID stands in the middle, so neither the last element (2) nor the count (3) would
    // lead to the expected 6.
    ZAZElementListManager list = FromFile({{1, {}}, {5, {}}, {2, {}}});
    EXPECT_EQ(list.GetLastID(), 5);
    EXPECT_EQ(list.AddElement(0, "Six"), 6);
    // The next ID is found from the elements present, not from a running counter: with 6 gone the
    // highest is 5 again, and 6 is given out a second time.
    list.ClearElement(6);
    EXPECT_EQ(list.AddElement(0, "Six again"), 6);
    list.FreeList();
    EXPECT_EQ(list.AddElement(0, "First"), 1);
}

TEST(ZAZElementListManager, AddElementUniqueFindsTheTextInItsCategoryIgnoringCase)
{
    ZAZElementListManager list(nullptr);
    const std::int32_t gun = list.AddElementUnique(5, "Gun");
    EXPECT_EQ(list.AddElementUnique(5, "GUN"), gun);
    // GetUbound is the index of the last element, so 0 means one element: the second call found
    // the first one and added nothing.
    EXPECT_EQ(list.GetUbound(), 0);
    const std::int32_t prop = list.AddElementUnique(4, "gun");
    EXPECT_NE(prop, gun);
    // The trailing space makes this a new text, so a third element is added with ID 3.
    EXPECT_EQ(list.AddElementUnique(5, "Gun "), 3) << "texts are not trimmed";

    EXPECT_EQ(list.ExistsElement(4, "Gun"), prop);
    EXPECT_EQ(list.ExistsElement(6, "Gun"), -1);
    // Without a category the search goes through the whole list in order. Both Gun in category 5
    // and gun in category 4 match, and the earlier one is returned.
    EXPECT_EQ(list.GetElementIDByText("gUn"), gun) << "the first added";
    EXPECT_EQ(list.GetElementByText("gun")->ElementID(), gun);
    EXPECT_EQ(list.GetElementByText("Knife"), nullptr);
    EXPECT_EQ(list.GetElementIDByText("Knife"), -1);
    EXPECT_EQ(list.GetOffsetByElementID(prop), 1);
    EXPECT_EQ(list.GetOffsetByElementID(9), -1);
    EXPECT_EQ(list.GetItemByOffset(3), nullptr);

    // The vector starts with an element of another category to show that GetItemsByCategory
    // appends to what the caller passes and does not clear it.
    std::vector<ZAZElementListManager::Ref> found{list.List()[1]};
    list.GetItemsByCategory(5, found);
    EXPECT_EQ(ElementIDs(found), (std::vector<std::int32_t>{prop, gun, 3}));
}

TEST(ZAZElementListManager, AddElementUniqueFindsATextWithCharactersXMLForbidsAsTheElementItMadeHoldsIt)
{
    ZAZElementListManager list(nullptr);
    // The new element holds the filtered text Bag, so the search has to filter its argument too.
    // Comparing the raw text would miss that element and add another at each call.
    const std::int32_t bag = list.AddElementUnique(7, "Bag\x01");
    EXPECT_EQ(list.AddElementUnique(7, "Bag\x01"), bag);
    // The literal is split because the hex escape would otherwise take in the letter a.
    EXPECT_EQ(list.AddElementUnique(7, "B\x1C" "ag"), bag);
    EXPECT_EQ(list.List().size(), 1U);
    EXPECT_EQ(list.List()[0]->Text(), "Bag");
}

TEST(ZAZElementListManager, UpdateElementStoresTheTextAsGivenOnTheElementOfThatID)
{
    ZAZElementListManager list(nullptr);
    const std::int32_t id = list.AddElement(1, "Gun");
    // UpdateElement does not filter, unlike AddElement, so the form feed stays in the text.
    EXPECT_TRUE(list.UpdateElement(id, "Ri\x0C" "fle", 2));
    EXPECT_EQ(list.List()[0]->Text(), "Ri\x0C" "fle");
    EXPECT_EQ(list.List()[0]->Category(), 2);
    EXPECT_EQ(list.List()[0]->ElementID(), id);
    EXPECT_FALSE(list.UpdateElement(id + 1, "X", 3));
}

TEST(ZAZElementListManager, AnElementNeverLinksToItselfAndALinkMadeTwiceStandsTwice)
{
    ZAZElementListManager list(nullptr);
    const std::int32_t a = list.AddElement(0, "A");
    // Both directions drop a reference to the element itself, which is why neither list below
    // contains its ID.
    list.AddLink(a, a);
    list.GetItemByElementID(a)->AddLinkFrom(a);
    list.AddLink(a, 7);
    list.AddLink(a, 7);
    list.AddLink(a, 8);
    // No element has ID 99, so the call does nothing, and GetLinks for it gives an empty list.
    list.AddLink(99, 1);
    EXPECT_EQ(list.GetLinks(a), (std::vector<std::int32_t>{7, 7, 8}));
    EXPECT_TRUE(list.GetItemByElementID(a)->LinkedFrom().empty());
    // One removal takes out one entry: of 7, 7, 8 there remain 7, 8. Removing 42, which is not
    // linked, changes nothing.
    list.RemoveLink(a, 7);
    list.RemoveLink(a, 42);
    EXPECT_EQ(list.GetLinks(a), (std::vector<std::int32_t>{7, 8}));
    EXPECT_TRUE(list.GetLinks(99).empty());
}

TEST(ZAZElementListManager, CheckLinksTellsWhetherAnIDIsOutOfReachAlongLinks)
{
    const Chain chain;
    // The result is true when the ID can not be reached, so false here means that C is found from
    // A by way of B.
    EXPECT_FALSE(chain.list.CheckLinks(chain[chain.a], chain.c));
    EXPECT_FALSE(chain.list.CheckLinks(chain[chain.a], chain.b));
    EXPECT_TRUE(chain.list.CheckLinks(chain[chain.c], chain.a));
    // An element does not count as reached merely because the walk starts at it, so C, which has
    // no links, is out of its own reach.
    EXPECT_TRUE(chain.list.CheckLinks(chain[chain.c], chain.c)) << "no links";
    // The starting element is not part of the result unless a link leads back to it.
    EXPECT_EQ(ElementIDs(chain.list.GetLinkedElements(chain[chain.a])), (std::vector<std::int32_t>{chain.b, chain.c}));
}

TEST(ZAZElementListManager, WalksAlongLinksEndOnACycleVisitADiamondOnceAndPassOverMissingElements)
{
    const ZAZElementListManager cycle = FromFile({{1, {2}}, {2, {3}}, {3, {1}}, {4, {}}});
    EXPECT_TRUE(cycle.CheckLinks(*cycle.List()[0], 4));
    // The walk from 1 goes to 2 and 3 and comes back to 1, so here the element does reach itself.
    // The walk has to remember where it has been, or it would never end.
    EXPECT_FALSE(cycle.CheckLinks(*cycle.List()[0], 1));
    // From 2 the links lead to 3, then 1, then 2 again. The start is listed because a link reaches
    // it, and it ends the walk.
    EXPECT_EQ(ElementIDs(cycle.GetLinkedElements(*cycle.List()[1])), (std::vector<std::int32_t>{3, 1, 2}));

    const ZAZElementListManager diamond = FromFile({{1, {2, 3}}, {2, {9, 4}}, {3, {4}}, {4, {}}});
    // The walk goes deep first: 2, then its links 9 and 4, and only then 3. No element has ID 9,
    // so it gives no entry, and 4 is not listed again when 3 links to it. A walk level by level
    // would give 2, 3, 4.
    EXPECT_EQ(ElementIDs(diamond.GetLinkedElements(*diamond.List()[0])), (std::vector<std::int32_t>{2, 4, 3}));
    EXPECT_FALSE(diamond.CheckLinks(*diamond.List()[0], 9)) << "an ID that no element bears is still reached";
}

TEST(ZAZElementListManager, ALongChainReadFromAFileIsWalkedWithoutRecursion)
{
    // A recursive walk would need one stack frame per element, and a chain of this length could
    // exhaust the stack.
    constexpr std::int32_t kLength = 100000;
    ZAZElementListManager list(nullptr);
    for (std::int32_t n = 1; n <= kLength; ++n)
        list.AddElement(0, "");
    // The element at offset n has ID n + 1, so n + 2 is the ID of its successor. The last element
    // gets no link.
    for (std::int32_t n = 0; n + 1 < kLength; ++n)
        list.List()[static_cast<std::size_t>(n)]->AddLink(n + 2);
    EXPECT_FALSE(list.CheckLinks(*list.List().front(), kLength));
    EXPECT_TRUE(list.CheckLinks(*list.List().back(), 1));
    EXPECT_EQ(list.GetLinkedElements(*list.List().front()).size(), static_cast<std::size_t>(kLength - 1));
}

TEST(ZAZElementListManager, ClearingAnElementTakesItOutOfTheLinksOfItsNeighbours)
{
    Chain chain;
    // With these extra links A leads to B, C and D, and C is led to by B, A and D. Clearing B must
    // then leave C and D in the one list and A and D in the other, in their order.
    chain.Link(chain.a, chain.c);
    const std::int32_t d = chain.list.AddElement(1, "D");
    chain.Link(chain.a, d);
    chain.Link(d, chain.c);
    // This reference is taken before the removal and keeps the element alive, so its links can
    // still be looked at afterwards.
    const ZAZElementListManager::Ref b = chain.list.GetItemByElementID(chain.b);
    chain.list.ClearElement(chain.b);
    chain.list.ClearElement(42);
    EXPECT_EQ(chain.list.GetItemByElementID(chain.b), nullptr);
    EXPECT_EQ(chain.list.GetUbound(), 2);
    EXPECT_EQ(chain[chain.a].Links(), (std::vector<std::int32_t>{chain.c, d}));
    EXPECT_EQ(chain[chain.c].LinkedFrom(), (std::vector<std::int32_t>{chain.a, d}));
    EXPECT_EQ(b->Links(), std::vector<std::int32_t>{chain.c}) << "a holder keeps the element as it was";
}

TEST(ZAZElementListManager, TheBinaryRecordIsTextIDCategoryThenTheTwoBoundedLinkLists)
{
    ZAZElementListManager list(nullptr);
    BinaryStream empty;
    list.Write(empty);
    // A list is preceded by its upper bound, not its count, in two bytes: an empty one is -1,
    // stored as FF FF.
    EXPECT_EQ(empty.Bytes(), Hex("FF FF"));

    list.AddElement(5, "A");
    list.AddElement(5, "B");
    const std::int32_t gun = list.AddElement(5, "Gun");
    list.AddLink(gun, 7);
    BinaryStream record;
    list.GetItemByElementID(gun)->Write(record);
    // After the text come ID 3 and category 5 in four bytes each. The bound 00 00 announces one
    // link, 7, and FF FF says that there are no back references.
    EXPECT_EQ(record.Bytes(), Hex("00 03 47 75 6E 00 00 00 03 00 00 00 05 00 00 00 00 00 07 FF FF"));

    // The first generation stores IDs and links as unsigned shorts. The leading 00 00 is the bound
    // for one element, whose ID FF FF is 65535. Its single link is that same ID and is dropped on
    // reading. The bound 00 01 then announces two back references, FF FE for 65534 and 00 01 for
    // 1.
    BinaryStream old(Hex("00 00  00 01 58  FF FF 00 02  00 00 FF FF  00 01 FF FE 00 01"));
    list.Read(old, TagFileType::TAG);
    // The three elements added earlier are gone: a read replaces the list and does not add to it.
    ASSERT_EQ(list.GetUbound(), 0);
    EXPECT_EQ(list.List()[0]->ElementID(), 65535);
    EXPECT_EQ(list.List()[0]->Category(), 2);
    EXPECT_TRUE(list.List()[0]->Links().empty()) << "a link to itself is dropped";
    EXPECT_EQ(list.List()[0]->LinkedFrom(), (std::vector<std::int32_t>{65534, 1}));
    EXPECT_EQ(list.GetLastID(), 65535);
}

TEST(ZAZElementListManager, TheBinaryFormRoundTripsAndKeepsTextsAsTheyStand)
{
    Chain chain;
    chain.list.UpdateElement(chain.a, "Caf\x8E \"A\" & <B>", 3);
    BinaryStream stream;
    chain.list.Write(stream);
    // Writing must leave the text in memory alone, so it is checked again after the write.
    EXPECT_EQ(chain[chain.a].Text(), "Caf\x8E \"A\" & <B>");
    stream.SetPosition(0);
    ZAZElementListManager read(nullptr);
    read.Read(stream, TagFileType::TG2);
    ExpectSameElements(read, chain.list);
    EXPECT_TRUE(stream.AtEnd());
}

TEST(ZAZElementListManager, AStreamEndingInsideTheListIsRefusedAndTheListKept)
{
    Chain chain;
    BinaryStream stream;
    chain.list.Write(stream);
    // Each length from one byte up to one short of the whole is tried, so the end falls inside the
    // bound, the texts, the numbers and the link lists in turn.
    for (std::int32_t cut = 1; cut < stream.Length(); ++cut) {
        ZAZElementListManager list(nullptr);
        list.AddElement(0, "kept");
        BinaryStream shortened(stream.Bytes().substr(0, static_cast<std::size_t>(cut)));
        EXPECT_THROW(list.Read(shortened, TagFileType::TG2), TagFormatException) << cut;
        EXPECT_EQ(list.List().size(), 1u) << cut;
    }
}

TEST(ZAZElementListManager, WhatTheBinaryFormCannotHoldFailsToWrite)
{
    ZAZElementListManager list(nullptr);
    const std::int32_t id = list.AddElement(0, "many");
    // 32769 entries need the bound 32768, one more than a signed two-byte number holds. The IDs
    // start at 2 because the element itself has ID 1, and a reference to itself would be dropped
    // and leave the list one short.
    for (int n = 0; n < 32769; ++n)
        list.GetItemByElementID(id)->AddLinkFrom(n + 2);
    BinaryStream stream;
    EXPECT_THROW(list.Write(stream), TagFormatException);
    // The text has a signed two-byte length as well, so 32768 bytes are one too many.
    list.UpdateElement(id, std::string(32768, 'x'), 0);
    EXPECT_THROW(list.GetItemByElementID(id)->Write(stream), TagFormatException);
}

TEST(ZAZElementListManager, TheTwoXMLFormsPutTextIDAndCategoryInChildrenOrInAttributes)
{
    // An element made outside a list has ID 0, since IDs are given out by AddElement. The two
    // forms also name it differently: a child called ID, or an attribute called ElementID.
    ZAZElement gun(5, "Gun");
    gun.AddLink(7);
    EXPECT_EQ(gun.WriteXML()->GetXMLString(),
              "<Element><Text>Gun</Text><ID>0</ID><Category>5</Category>"
              "<Links count=\"1\"><Link>7</Link></Links><LinkedFrom count=\"0\"/></Element>");
    EXPECT_EQ(gun.WriteOBXML()->GetXMLString(),
              "<Element Text=\"Gun\" ElementID=\"0\" Category=\"5\">"
              "<Links count=\"1\"><Link>7</Link></Links><LinkedFrom count=\"0\"/></Element>");
}

TEST(ZAZElementListManager, EachXMLFormReadsBackEveryElementWithItsLinks)
{
    Chain chain;
    chain.list.UpdateElement(chain.b, "Caf\x8E \"A\" & <B> &amp;", -4);
    // A link may point to an ID that no element in the list bears, and it must be stored and read
    // like the others.
    chain.list.GetItemByElementID(chain.c)->AddLink(-9);
    const obXMLElement::Ref written = chain.list.WriteXML();
    EXPECT_EQ(written->GetName(), "ElementList");
    EXPECT_EQ(written->GetAttribute("count")->GetValue(), "3");
    ZAZElementListManager fromTagDocument(nullptr);
    fromTagDocument.ReadXML(*Saved(written));
    ExpectSameElements(fromTagDocument, chain.list);
    ZAZElementListManager fromScript(nullptr);
    fromScript.ReadOBXML(*Saved(chain.list.WriteOBXML()));
    ExpectSameElements(fromScript, chain.list);
    // No counter is stored with the list. The next ID follows from the highest one read, which is
    // 3.
    EXPECT_EQ(fromScript.AddElement(0, "next"), 4);
}

TEST(ZAZElementListManager, AStoredListIsReadAsFarAsItsCountsGoAndAMissingOneChangesNothing)
{
    ZAZElementListManager list(nullptr);
    list.AddElement(0, "kept");
    // A missing ElementList and one without a count are both taken as nothing to read, so the
    // element added before stays.
    list.ReadOBXML(*Parsed("<Q><Other count=\"0\"/></Q>"));
    list.ReadXML(*Parsed("<Q><ElementList/></Q>"));
    EXPECT_EQ(list.GetUbound(), 0);

    // A count is an upper limit, and the children present are another: a count of 5 with two
    // elements gives two, and a LinkedFrom count of 1 leaves the 7 unread. Of the four links, 4 is
    // kept, the empty one is skipped, 3 is the element's own ID and is dropped, and x reads as 0,
    // which gives 4, 0.
    list.ReadXML(*Parsed("<Q><ElementList count=\"5\"><Element><Text>A</Text><ID>3</ID>"
                         "<Links count=\"9\"><Link>4</Link><Link/><Link>3</Link><Link>x</Link></Links>"
                         "<LinkedFrom count=\"1\"><LinkFrom>6</LinkFrom><LinkFrom>7</LinkFrom></LinkedFrom>"
                         "</Element><Element/></ElementList></Q>"));
    ASSERT_EQ(list.GetUbound(), 1);
    EXPECT_EQ(list.List()[0]->Text(), "A");
    EXPECT_EQ(list.List()[0]->Links(), (std::vector<std::int32_t>{4, 0})) << "no link to itself, none without text";
    EXPECT_EQ(list.List()[0]->LinkedFrom(), std::vector<std::int32_t>{6});
    EXPECT_EQ(list.List()[1]->ElementID(), 0);

    // A count of 0 is a real count, so the list is replaced by an empty one, although an Element
    // child is there.
    list.ReadOBXML(*Parsed("<Q><ElementList count=\"0\"><Element/></ElementList></Q>"));
    EXPECT_TRUE(list.List().empty());
}

TEST(ZAZElementListManager, AnIDNoAdditionCanFollowIsRefusedAsDamagedAndTheListKept)
{
    ZAZElementListManager list(nullptr);
    list.AddElement(1, "kept");
    // 2147483647 is the greatest 32-bit signed integer, so adding one to it would overflow. The
    // valid element before it must not get into the list either: the read takes effect as a whole
    // or not at all.
    EXPECT_THROW(list.ReadOBXML(*Parsed("<Q><ElementList count=\"2\"><Element ElementID=\"4\"/>"
                                        "<Element ElementID=\"2147483647\"/></ElementList></Q>")),
                 TagFormatException);
    ASSERT_EQ(list.List().size(), 1u);
    EXPECT_EQ(list.List()[0]->Text(), "kept");
}

// Whatever highest ID a list was read with, the elements added to it are read back from both stored forms, each
// with an ID of its own; the highest takes the lowest free ID from 1, as no list holds them all.
TEST(ZAZElementListManager, ElementsAddedAfterAnyHighestIDAreReadBackWithIDsOfTheirOwn)
{
    struct Case {
        std::int32_t highest;
        std::vector<std::int32_t> added;
    };
    // 70000 simply counts on. After 2147483645 one more ID fits, 2147483646, but the next would be
    // the value that reading refuses, so the search starts from 1 and finds 2. With 2147483646 as
    // the highest, both additions take low IDs.
    for (const Case& c : {Case{70000, {70001, 70002}}, Case{2147483645, {2147483646, 2}},
                          Case{2147483646, {2, 3}}}) {
        SCOPED_TRACE(c.highest);
        // ID 1 is taken here, so the lowest free one is 2.
        ZAZElementListManager list = FromFile({{c.highest, {}}, {1, {}}});
        EXPECT_EQ(list.AddElement(1, "Wardrobe"), c.added[0]);
        EXPECT_EQ(list.AddElement(1, "Weather"), c.added[1]);

        ZAZElementListManager fromScript(nullptr);
        ASSERT_NO_THROW(fromScript.ReadOBXML(*Saved(list.WriteOBXML())));
        ExpectSameElements(fromScript, list);
        BinaryStream stream;
        list.Write(stream);
        stream.SetPosition(0);
        ZAZElementListManager fromTagDocument(nullptr);
        ASSERT_NO_THROW(fromTagDocument.Read(stream, TagFileType::TG2));
        ExpectSameElements(fromTagDocument, list);
    }
}
