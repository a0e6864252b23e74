/*
 * Checks how a font name from a script becomes the name of an installed font. MapFont keeps an
 * installed name, then tries the substitutions in order, and falls back to Courier Ombrel when
 * none leads to an installed font. The font table is only pointed to and can be exchanged, which
 * changes the answers without touching the substitutions. The list itself travels through a stream
 * or the preferences store.
 */
#include "Core/Common/graphics/OBFontMappingMgr.h"

#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/support/MemoryPrefs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class OBFontMappingMgrTest : public testing::Test {
protected:
    OBFontMappingMgrTest() { mManager->SetFontTable(&mTable); }

    // Declared before the manager, so it is destroyed after the manager that holds its address.
    OBFontTable mTable{{"Courier Ombrel", "Helvetica", "Times"}};
    // Held by pointer so that a test can end this manager before it builds a second one.
    std::unique_ptr<OBFontMappingMgr> mManager = std::make_unique<OBFontMappingMgr>();
};

std::vector<std::uint8_t> StoredBytes(const OBMemObject& memory)
{
    return {memory.GetData(), memory.GetData() + memory.GetSize()};
}

} // namespace

TEST_F(OBFontMappingMgrTest, DefaultsMapOldScreenplayFontsCaseSensitively)
{
    for (const char* name : {"Courier New", "Courier BC", "System", "Ombrel Heavy", "VTScreenplayCourier"})
        EXPECT_EQ(mManager->MapFont(name), "Courier Ombrel") << name;
    std::string lowerCase = "courier new";
    // A miss answers false and leaves the name as it was; only MapFont supplies a fallback.
    EXPECT_FALSE(mManager->Lookup(lowerCase));
    EXPECT_EQ(lowerCase, "courier new");
    EXPECT_EQ(mManager->MapFont("Unknown Font"), "Courier Ombrel");
}

TEST_F(OBFontMappingMgrTest, TheSceneFontIsDrawnInASansSerifNotTheScriptFace)
{
    OBFontTable withSans({"Courier Ombrel", "Liberation Sans"});
    mManager->SetFontTable(&withSans);
    EXPECT_EQ(mManager->MapFont("Verdana"), "Liberation Sans");
}

TEST_F(OBFontMappingMgrTest, AnInstalledFontIsNeverSubstituted)
{
    // The table is consulted before the substitutions, so this entry has no effect while Times is
    // installed.
    mManager->AddMapping(OBFontMapObject("Times", "Helvetica"));
    EXPECT_EQ(mManager->MapFont("Times"), "Times");
}

TEST_F(OBFontMappingMgrTest, FirstSubstitutionForANameWins)
{
    mManager->AddMapping(OBFontMapObject("Palatino", "Times"));
    // The later entry is added behind the earlier one and does not replace it.
    mManager->AddMapping(OBFontMapObject("Palatino", "Helvetica"));
    EXPECT_EQ(mManager->MapFont("Palatino"), "Times");
}

TEST_F(OBFontMappingMgrTest, SubstitutionToAMissingFontFallsBackButIsKept)
{
    mManager->AddMapping(OBFontMapObject("Palatino", "Optima"));
    const auto before = mManager->GetMappings().size();
    EXPECT_EQ(mManager->MapFont("Palatino"), "Courier Ombrel");
    EXPECT_EQ(mManager->GetMappings().size(), before);

    // The same entry starts to work once a table with Optima is set, which is why it must not be
    // dropped when its target is missing.
    OBFontTable withOptima({"Courier Ombrel", "Optima"});
    mManager->SetFontTable(&withOptima);
    EXPECT_EQ(mManager->MapFont("Palatino"), "Optima");
}

TEST_F(OBFontMappingMgrTest, StreamsAsAFramedVectorAndReadsBack)
{
    mManager->AddMapping(OBFontMapObject("A", "Times"));
    OBMemObject memory;
    {
        OBOStream out(memory);
        mManager->Write(out);
    }
    const std::vector<std::uint8_t> bytes = StoredBytes(memory);
    // Frame length, count 7, then the first entry's frame: its two strings.
    const std::vector<std::uint8_t> head{0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 4 + 11 + 4 + 14, 0, 0, 0, 11};
    // The first entry maps "Courier New" (11 bytes) to "Courier Ombrel" (14 bytes). Each string
    // has a four-byte length before it, so the entry's frame is 4 + 11 + 4 + 14 = 33 bytes.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 16),
              std::vector<std::uint8_t>(head.begin() + 4, head.end()));
    // Only the low byte of the big-endian length is compared, which is enough while the frame
    // stays below 256 bytes. The length does not count its own four bytes.
    EXPECT_EQ(bytes[3], bytes.size() - 4);

    mManager.reset();
    OBFontMappingMgr reread;
    reread.SetFontTable(&mTable);
    memory.SetPosition(0);
    OBIStream in(memory);
    reread.Read(in);
    // A new manager starts with six defaults, so seven shows that reading replaces the list;
    // appending would give thirteen.
    ASSERT_EQ(reread.GetMappings().size(), 7u);
    EXPECT_EQ(reread.GetMappings().back().GetFrom(), "A");
    EXPECT_EQ(reread.MapFont("A"), "Times");
}

TEST_F(OBFontMappingMgrTest, SubstitutionsSurviveTheSettingsAndNothingStoredKeepsThem)
{
    delete OBPrefsDataStore::Instance();
    // Creating the store makes it the current instance, so it is deleted through Instance() at the
    // end and not through this pointer.
    MemoryPrefs* prefs = new MemoryPrefs;

    mManager->LoadFromPreferences();
    // With nothing stored, loading leaves the six defaults in place.
    EXPECT_EQ(mManager->GetMappings().size(), 6u);

    mManager->AddMapping(OBFontMapObject("Palatino", "Times"));
    mManager->SaveToPreferences();
    EXPECT_TRUE(prefs->mBytes.contains("FmaP"));
    mManager.reset();
    OBFontMappingMgr reread;
    reread.SetFontTable(&mTable);
    reread.LoadFromPreferences();
    EXPECT_EQ(reread.MapFont("Palatino"), "Times");

    delete OBPrefsDataStore::Instance();
}

TEST(OBFontTable, FindsNamesExactlyAndAnswersNothingPastTheEnd)
{
    const OBFontTable table({"Courier Ombrel", "Times", "Times"});
    // Of two equal names the first index is given.
    EXPECT_EQ(table.IndexOf("Times"), 1);
    EXPECT_EQ(table.IndexOf("times"), -1);
    EXPECT_FALSE(table.Contains("Helvetica"));
    // The family number is not the index: the entry at 0 has family 1.
    EXPECT_EQ(table.At(0)->family, 1);
    EXPECT_FALSE(table.At(3).has_value());
    EXPECT_FALSE(table.At(-1).has_value());
}
