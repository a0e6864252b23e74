/*
 * Checks that elements copied out of one XML document keep their Offset and Length in step with
 * edits to a paragraph's text, and that they can be written back unchanged. A case builds or
 * parses a source, keeps the element under its cursor in a separate document below a node named
 * "root", and adjusts that document by the size and position of an edit and a limit on offsets. A
 * positive change inserts text and a negative one deletes it from the position onwards. The result
 * is then read back as attributes or as serialised text.
 */
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The Offset attribute of each Tag of the kept document, "-" where it has none.
std::vector<std::string> Offsets(OBXML& kept)
{
    std::vector<std::string> offsets;
    // MoveToNext leaves the cursor wherever the walk ends, so the starting node is remembered and
    // restored for the caller.
    const OBXMLNode start = kept.GetCurrentNode();
    // The starting node is tested before the first move, so it is not skipped.
    do
        if (kept.GetNodeName() == "Tag")
            offsets.push_back(kept.HasAttribute("Offset") ? kept.GetAttribute("Offset") : "-");
    while (kept.MoveToNext());
    kept.SetCurrentNode(start);
    return offsets;
}

// Builds one Tag for each offset and keeps them. The move back to the parent makes the Tags
// siblings and leaves the source cursor on their container, which is the element Keep then copies
// with its content. Keep fills the null pointer it is given.
std::shared_ptr<OBXML> KeptTags(const std::vector<int>& offsets)
{
    auto source = OBXMLFactory::Instance()->Create();
    source->NewDocument("UserData");
    source->AppendChild("Tags");
    for (int offset : offsets) {
        source->AppendChild("Tag");
        source->SetAttribute("Offset", offset);
        source->MoveToParent();
    }
    std::shared_ptr<OBXML> kept;
    OBXMLUserData::Keep(kept, *source);
    return kept;
}

} // namespace

TEST(OBXMLUserData, OffsetsFollowInsertionsAndDeletions)
{
    struct Case {
        const char* edit;
        int change;
        int position;
        std::vector<std::string> expected;
    };
    const std::vector<int> offsets{3, 9, 10, 11, 14, 15, 20};
    // An insertion moves an offset equal to its position: 10 becomes 15 while 9 stays. Deleting 5
    // at 10 takes away characters 10 to 14, so offsets 10, 11 and 14 lose their attribute, 15
    // becomes 10 and 20 becomes 15.
    const Case cases[] = {
        {"insert 5 at 10", 5, 10, {"3", "9", "15", "16", "19", "20", "25"}},
        {"delete [10, 15)", -5, 10, {"3", "9", "-", "-", "-", "10", "15"}},
        {"delete [0, 3)", -3, 0, {"0", "6", "7", "8", "11", "12", "17"}},
        {"no change", 0, 10, {"3", "9", "10", "11", "14", "15", "20"}},
    };
    for (const Case& test : cases) {
        auto kept = KeptTags(offsets);
        OBXMLUserData::AdjustOffsets(*kept, test.change, test.position, 100);
        EXPECT_EQ(Offsets(*kept), test.expected) << test.edit;
        // Offsets puts the cursor back where it found it, so this shows that AdjustOffsets left it
        // on the root.
        EXPECT_EQ(kept->GetNodeName(), "root") << test.edit;
    }
}

TEST(OBXMLUserData, OffsetsBeyondTheParagraphAreDropped)
{
    auto kept = KeptTags({2, 18, 30});
    // The limit itself is still a valid offset: 18 becomes 21 and remains, but 30 becomes 33 and
    // is dropped. The list shares its document with kept, so the change shows there.
    OBXMLUserData::AdjustOffsets(OBXMLUserDataList{kept}, 3, 10, 21);
    EXPECT_EQ(Offsets(*kept), (std::vector<std::string>{"2", "21", "-"}));
}

// A return typed at a paragraph's end leaves the paragraph no character after it: an offset there stays.
TEST(OBXMLUserData, AnOffsetAtAnInsertionTheParagraphDoesNotHoldTheNextCharacterOfStays)
{
    auto kept = KeptTags({4, 20});
    // Moving 20 on by 1 would give 21, which the limit allows, yet it stays because the insertion
    // is at that very offset and reaches the limit.
    OBXMLUserData::AdjustOffsets(*kept, 1, 20, 21);
    EXPECT_EQ(Offsets(*kept), (std::vector<std::string>{"4", "20"}));
}

// A tag spanning "Keira" at 10 to 15 of a paragraph 100 long.
TEST(OBXMLUserData, ASpanFollowsEditsAroundAndInsideIt)
{
    struct Case {
        const char* edit;
        int change;
        int position;
        int limit;
        const char* expected;
    };
    // The span's end, 15, is exclusive: an insertion at 15 leaves it alone, while one at 12
    // lengthens it to 8. Deleting [8, 12) removes two of its five characters and leaves it at 8
    // with length 3. A span that is deleted whole, or that would run past the limit, loses its
    // Offset but keeps its Length: a return at 12 with limit 13 leaves no room for it.
    const Case cases[] = {
        {"insert 3 before", 3, 5, 103, R"(Offset="13" Length="5")"},
        {"insert 3 at its start", 3, 10, 103, R"(Offset="13" Length="5")"},
        {"insert 3 inside", 3, 12, 103, R"(Offset="10" Length="8")"},
        {"insert 3 at its end", 3, 15, 103, R"(Offset="10" Length="5")"},
        {"delete [5, 8)", -3, 5, 97, R"(Offset="7" Length="5")"},
        {"delete [5, 10)", -5, 5, 95, R"(Offset="5" Length="5")"},
        {"delete [8, 12) over its start", -4, 8, 96, R"(Offset="8" Length="3")"},
        {"delete [12, 13) inside", -1, 12, 99, R"(Offset="10" Length="4")"},
        {"delete [13, 17) over its end", -4, 13, 96, R"(Offset="10" Length="3")"},
        {"delete [15, 17) after it", -2, 15, 98, R"(Offset="10" Length="5")"},
        {"delete [9, 16) over it whole", -7, 9, 93, R"(Length="5")"},
        {"a return typed inside it", 1, 12, 13, R"(Length="5")"},
        {"a return typed at its start", 1, 10, 11, R"(Length="5")"},
    };
    for (const Case& test : cases) {
        auto source = OBXMLFactory::Instance()->Create();
        ASSERT_TRUE(source->Parse(R"(<Tag Offset="10" Length="5"/>)"));
        std::shared_ptr<OBXML> kept;
        OBXMLUserData::Keep(kept, *source);
        OBXMLUserData::AdjustOffsets(*kept, test.change, test.position, test.limit);
        const std::string written = kept->Serialise();
        // The text runs from the tag's name to its end, so an Offset that should have gone would
        // break the match.
        EXPECT_NE(written.find(std::string("<Tag ") + test.expected + "/>"), std::string::npos)
            << test.edit << ": " << written;
    }
}

TEST(OBXMLUserData, OnlyOffsetsThatAreNumbersMove)
{
    auto source = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(source->Parse(R"(<Tags><Tag Offset="12abc"/><Tag Offset=""/><Tag Offset="word"/>)"
                              R"(<Tag/><Tag Offset="2147483647"/></Tags>)"));
    std::shared_ptr<OBXML> kept;
    OBXMLUserData::Keep(kept, *source);
    // Leading digits are enough for a number, so "12abc" becomes 17, while an empty value or a
    // word is left as it was. The last offset is the largest int: adding 5 must drop it, not wrap
    // round to a value below the limit.
    OBXMLUserData::AdjustOffsets(*kept, 5, 0, 100);
    EXPECT_EQ(Offsets(*kept), (std::vector<std::string>{"17", "", "word", "-", "-"}));
}

TEST(OBXMLUserData, KeptElementsSurviveALoadAndSaveUnchanged)
{
    auto file = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(file->Parse(R"(<Script><Paragraph><UserData>)"
                            R"(<Breakdown Category="Props" Offset="4"><Item>a <b>gun</b>!</Item>)"
                            R"(<!--x--></Breakdown><Other a="1"/></UserData></Paragraph></Script>)"));
    // The first save brings the document into the writer's own layout, which gives a text that a
    // second save can match exactly.
    const std::string saved = file->Serialise();

    auto loaded = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(loaded->Parse(saved));
    ASSERT_TRUE(loaded->MoveToChild("Paragraph"));
    ASSERT_TRUE(loaded->MoveToChild("UserData"));
    OBXMLUserDataList keptList;
    for (bool more = loaded->MoveToFirstChild(); more; more = loaded->MoveToNextSibling()) {
        // The saved layout puts line breaks and indentation between the elements, and these text
        // nodes are not kept.
        if (loaded->GetNodeType() != OBXMLNodeType::kElement)
            continue;
        keptList.emplace_back();
        OBXMLUserData::Keep(keptList.back(), *loaded);
    }
    ASSERT_EQ(keptList.size(), 2u);

    auto resaved = OBXMLFactory::Instance()->Create();
    resaved->NewDocument("Script");
    resaved->AppendChild("Paragraph");
    resaved->AppendChild("UserData");
    std::for_each(keptList.begin(), keptList.end(), OBXMLUserDataNodeWriter(*resaved));
    EXPECT_EQ(resaved->Serialise(), saved);
    EXPECT_EQ(keptList.front()->GetNodeName(), "root");
}

TEST(OBXMLUserData, OffsetsFollowEditsAtEveryDepth)
{
    auto source = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(source->Parse(R"(<A Offset="4"><B Offset="5"><C Offset="8"><D Offset="9"/></C></B>)"
                              R"(<E Offset="7"/></A>)"));
    std::shared_ptr<OBXML> kept;
    OBXMLUserData::Keep(kept, *source);
    // This deletes characters 5 to 7, so B and E lose their offsets, C goes from 8 to 5 and D from
    // 9 to 6. Reaching E after D means climbing past both C and B.
    OBXMLUserData::AdjustOffsets(*kept, -3, 5, 100);
    const std::string written = kept->Serialise();
    for (const char* expected : {R"(<A Offset="4">)", "<B>", R"(<C Offset="5">)", R"(<D Offset="6"/>)", "<E/>"})
        EXPECT_NE(written.find(expected), std::string::npos) << expected << " in " << written;
}
