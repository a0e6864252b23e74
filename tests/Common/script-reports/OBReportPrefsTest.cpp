// The report records: their defaults, the bytes they store, the one font of their lines, and what a failure to save
// them does.
#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Each test runs against a preference store in memory, put in before it and taken out after it. A
// record writes itself to the store when it is destroyed, and the next one of its type starts from
// what was stored. The tests rely on that cycle: they change a record in an inner scope, let the
// scope end, and then look at the raw bytes or at a fresh record.
class OBReportPrefsTest : public testing::Test {
protected:
    void SetUp() override { InstallMemoryPrefs(); }
    void TearDown() override { RemoveMemoryPrefs(); }

    // The cast is unchecked, so it holds only while the memory store is the one installed. A test
    // that puts in another store must not call this, or Stored, afterwards.
    MemoryPrefs& Store() { return static_cast<MemoryPrefs&>(OBPrefsDataStore::Get()); }
    // The reference lets a test plant a record by assigning to it as well as compare one that was
    // written.
    std::vector<std::uint8_t>& Stored(const char* key) { return Store().mBytes[key]; }
    // A frame of the body's bytes, as the store keeps a record.
    static std::vector<std::uint8_t> Framed(std::vector<std::uint8_t> body)
    {
        // The size is taken before the insert because the length doesn't count its own four bytes.
        // The high byte goes first: a body of 21 bytes gets 00 00 00 15 in front.
        const auto size = static_cast<std::uint32_t>(body.size());
        body.insert(body.begin(),
                    {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size)});
        return body;
    }
    static std::vector<std::uint8_t> String(const std::string& text)
    {
        // A string is its length and then its characters, with no terminator: "Times" gives 00 00
        // 00 05 and five letters.
        std::vector<std::uint8_t> bytes = Framed({text.begin(), text.end()});
        return bytes;
    }
};

TEST_F(OBReportPrefsTest, AFreshStatisticsRecordStoresItsFlagsThenItsFont)
{
    {
        // The closing brace destroys the record, and that is what writes it. Without this scope
        // there would be nothing in the store to compare.
        OBStatisticsReportPrefs prefs;
    }
    // The first length, 0x15, is 21: three flags of two bytes (two set, one clear), then the
    // framed font. The font's frame holds 0x0B, 11 bytes, which is the string's own length of four
    // bytes plus the seven letters.
    const std::vector<std::uint8_t> expected = {0x00, 0x00, 0x00, 0x15, 0x00, 0x01, 0x00, 0x01, 0x00,
                                                0x00, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x07,
                                                'C',  'o',  'u',  'r',  'i',  'e',  'r'};
    EXPECT_EQ(Stored("StrT"), expected);
}

TEST_F(OBReportPrefsTest, FreshRecordsHoldTheirDefaults)
{
    const OBStatisticsReportPrefs statistics;
    EXPECT_TRUE(statistics.GetIncludeCharacters());
    EXPECT_TRUE(statistics.GetIncludeScenes());
    EXPECT_FALSE(statistics.GetIncludeSwearWords());
    const OBCastReportPrefs cast;
    // A sort choice is held as the text of its entry, not as an index, so the default is compared
    // with the resource string.
    EXPECT_EQ(cast.GetSortChoice(), OBGetResString({"Ombrel", 115}));
    EXPECT_TRUE(cast.GetLines() && cast.GetAppearances() && cast.GetDialogue());
    EXPECT_EQ(OBLocationReportPrefs().GetSortChoice(), OBGetResString({"Ombrel", 88}));
    // Unlike the cast and location records, a fresh scene record has no choice at all, and the
    // report must cope with the empty text.
    EXPECT_EQ(OBSceneReportPrefs().GetSortChoice(), "");
    const OBScriptReportPrefs script;
    EXPECT_EQ(script.GetOutputKind(), 0);
    EXPECT_TRUE(script.GetExcludedElements().GetElements().empty());
    EXPECT_TRUE(OBScriptNoteReportPrefs().GetExcludedNotes().empty());
}

TEST_F(OBReportPrefsTest, TheEightLinesHaveTheirDefaultFormats)
{
    // The row's place is the line's kind, counted from 1, so a row put in the middle shifts the
    // kinds of those after it.
    const struct {
        std::int32_t size;
        std::uint32_t style;
        OBAlignment alignment;
    } lines[] = {{18, 0x8005, OBAlignment::Center}, {14, 0x8003, OBAlignment::Left}, {12, 5, OBAlignment::Left},
                 {12, 0x8001, OBAlignment::Left},   {12, 0x8000, OBAlignment::Left}, {12, 0, OBAlignment::Left},
                 {10, 0x8001, OBAlignment::Left},   {10, 0x8001, OBAlignment::Right}};
    const OBCharacterReportPrefs prefs;
    std::int32_t kind = 0;
    for (const auto& line : lines) {
        // The increment comes before the lookup, so the rows are tried as kinds 1 to 8. Checking
        // the kind first shows that a real line was found and not the empty answer that an unknown
        // kind gets.
        const OBReportElement element = prefs.ElementPrefs().FindElement(++kind);
        EXPECT_EQ(element.GetKind(), kind);
        EXPECT_EQ(element.GetFontSpec().GetName(), "Courier") << kind;
        EXPECT_EQ(element.GetFontSpec().GetSize(), line.size) << kind;
        EXPECT_EQ(element.GetFontSpec().GetStyle(), line.style) << kind;
        EXPECT_EQ(element.GetParagraphDesc().GetAlignment(), line.alignment) << kind;
        EXPECT_EQ(element.GetParagraphDesc().GetLeftIndent(), 72) << kind;
        EXPECT_EQ(element.GetParagraphDesc().GetRightIndent(), 540) << kind;
        EXPECT_TRUE(element.GetParagraphDesc().IsFirstIndentValid()) << kind;
    }
    // A kind without a line is no error: the answer is an element of kind 0 whose indents aren't
    // valid.
    EXPECT_EQ(prefs.ElementPrefs().FindElement(9).GetKind(), 0);
    EXPECT_FALSE(prefs.ElementPrefs().FindElement(9).GetParagraphDesc().IsLeftIndentValid());
}

TEST_F(OBReportPrefsTest, AStoredFontReachesEveryLineOfThatReportOnly)
{
    {
        OBCastReportPrefs cast;
        cast.ElementPrefs().SetFontName("Times");
        cast.SetSortChoice("Most Scenes First");
        cast.SetDialogue(false);
    }
    const OBCastReportPrefs cast;
    EXPECT_EQ(cast.GetSortChoice(), "Most Scenes First");
    EXPECT_FALSE(cast.GetDialogue());
    for (const OBReportElement& element : cast.ElementPrefs().GetElements())
        EXPECT_EQ(element.GetFontSpec().GetName(), "Times") << element.GetKind();
    EXPECT_EQ(cast.ElementPrefs().FindElement(1).GetFontSpec().GetSize(), 18);
    EXPECT_EQ(cast.ElementPrefs().FindElement(8).GetFontSpec().GetStyle(), 0x8001u);
    // The scene report has a record of its own, so the cast report's font must not reach it.
    EXPECT_EQ(OBSceneReportPrefs().ElementPrefs().FindElement(1).GetFontSpec().GetName(), "Courier");
}

// An older location record that ends before its sort choice keeps the default order, not a scene report's entry.
TEST_F(OBReportPrefsTest, AShortLocationRecordKeepsItsDefaultOrder)
{
    // The record is built from the inside out: the string takes 9 bytes, its frame as the font
    // part makes 13, and the record's frame makes 17. The record's length thus covers the font and
    // nothing more, leaving no bytes for a sort choice.
    std::vector<std::uint8_t> elements = Framed(String("Times"));
    Stored("LorT") = Framed(elements);
    const OBLocationReportPrefs location;
    EXPECT_EQ(location.GetSortChoice(), OBGetResString({"Ombrel", 88}));
    EXPECT_EQ(location.ElementPrefs().GetFontName(), "Times");
}

TEST_F(OBReportPrefsTest, ExcludedDefinitionsAndElementsComeBack)
{
    {
        OBScriptNoteReportPrefs notes;
        OBNoteMarker marker;
        marker.SetID(7);
        marker.SetName("Cut");
        notes.SetExcludedNotes({marker});
        OBScriptReportPrefs script;
        // The list is copied, extended and handed back, because the change counts for the record
        // only once it goes through the setter.
        OBElementList excluded = script.GetExcludedElements();
        OBElement shot;
        shot.SetName("Shot");
        excluded.GetElements().push_back(shot);
        script.SetExcludedElements(excluded);
        script.SetOutputKind(1);
    }
    const OBScriptNoteReportPrefs notes;
    EXPECT_TRUE(notes.IsExcluded(7));
    EXPECT_FALSE(notes.IsExcluded(1));
    const OBScriptReportPrefs script;
    EXPECT_EQ(script.GetOutputKind(), 1);
    // This stops the test on a wrong size, since the next line indexes the first entry.
    ASSERT_EQ(script.GetExcludedElements().GetElements().size(), 1u);
    EXPECT_EQ(script.GetExcludedElements().GetElements()[0].GetName(), "Shot");
}

// Reading finds no record, so the preferences start from their defaults, and each write throws as
// a full disk would.
class FailingStore : public OBPrefsDataStore {
public:
    bool Read(OBStreamObject&, const std::string&) override { return false; }
    void Write(const OBStreamObject&, const std::string&) override { throw OBFileException("The disk is full"); }
};

TEST_F(OBReportPrefsTest, AFailedSaveIsToldOnceAndNeverThrows)
{
    // The memory store goes before its replacement is made. The new object's pointer isn't kept
    // here because the store is reached through OBPrefsDataStore.
    delete OBPrefsDataStore::Instance();
    new FailingStore;
    ScriptedResponder user;
    // Just one answer is scripted, since only the first failed save may ask for one.
    user.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // The record lives and dies inside the macro's braces, so the save in its destructor is
    // covered too. The record has to catch the failure itself: an exception leaving a destructor
    // would normally end the program.
    EXPECT_NO_THROW({ OBStatisticsReportPrefs prefs; });
    // A record of another type fails as well but must stay silent: the user is told once for all
    // records, not once for each type.
    EXPECT_NO_THROW({ OBCastReportPrefs prefs; });
    ASSERT_EQ(user.Asked().size(), 1u);
    EXPECT_NE(user.LastAsked().mMessage.find("The disk is full"), std::string::npos);
}

} // namespace
