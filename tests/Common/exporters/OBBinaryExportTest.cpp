/*
 * Checks, byte for byte, the files written by the Movie Magic schedule export and the file
 * converter export. Small helpers build the expected packets from big-endian numbers and text, and
 * each test joins them in the order the exporter must write them. A schedule is a category block,
 * then packets for scenes, characters and scene lengths, then a zero Long. A converter file is a
 * header followed by one record per paragraph. The lengths stored in the packets count only part
 * of the bytes, which matters when a helper is changed.
 */
#include "tests/Common/ExportFixture.h"

#include "Common/exporters/OBFileConverterExportObject.h"
#include "Common/exporters/OBMovieMagicExportObject.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"

namespace {

std::string Short(std::int32_t value)
{
    // The high byte comes first. The braces build a string of two characters, so zero bytes are
    // kept: Short(35) is 0x00 0x23.
    return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

std::string Long(std::int32_t value)
{
    // The upper half is written first, and Short masks off whatever lies above its 16 bits.
    return Short(value >> 16) + Short(value);
}

std::string Categories()
{
    // The length 226 covers the two zero Shorts (4) and the 21 names with their closing zeros
    // (222). It leaves out itself, what stands before it and the closing Short(35), so the whole
    // block is 4 + 2 + 4 + 226 + 2 = 238 bytes.
    std::string block = "SSI*" + Short(35) + Long(226) + Short(0) + Short(0);
    for (const char* name : {"Cast Members", "Extras", "Stunts", "Vehicles", "Props", "Special Effects", "Costumes",
                             "Makeup", "Livestock", "Animal Handler", "Music", "Sound", "Set Dressing", "Greenery",
                             "Special Equipment", "Security", "Additional Labor", "Optical FX", "Mechanical FX",
                             "Miscellaneous", "Notes"})
        block += std::string(name) + '\0';
    return block + Short(35);
}

std::string Padded(std::string heading)
{
    // Resizing works both ways: a short heading is filled with blanks and a long one is cut, so
    // the field is 48 bytes wide either way.
    heading.resize(48, ' ');
    return heading;
}

std::string ScenePacket(std::int32_t scene, const std::string& label, const std::string& number,
                        const std::string& heading)
{
    // 55 is the fixed part: two Shorts (4), two tabs (2), the heading (48) and its zero (1). The
    // closing Short(35) is not counted, and the same holds for the 6 and the 8 in the next two
    // packets.
    return Long(static_cast<std::int32_t>(label.size() + number.size()) + 55) + Short(1) + Short(scene) + label +
           '\t' + number + '\t' + Padded(heading) + '\0' + Short(35);
}

std::string CharacterPacket(std::int32_t scene, const std::string& cue)
{
    return Long(static_cast<std::int32_t>(cue.size()) + 6) + Short(2) + Short(scene) + Short(0) + cue + Short(35);
}

// The marker closes the packet. It is 35 when another scene follows and 32767 for the last scene.
std::string LengthPacket(std::int32_t scene, std::int32_t pages, std::int32_t eighths, std::int32_t marker)
{
    return Long(8) + Short(3) + Short(scene) + Short(pages) + Short(eighths) + Short(marker);
}

class OBBinaryExportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        Text().SetFrame({72, 72, 540, 100000});
    }

    // A page of eight lines: each line is an eighth.
    std::string ExportSchedule()
    {
        // The line height is taken from the laid out text rather than fixed, so the scene lengths
        // come out as whole eighths whatever the font measures.
        const std::int32_t line = Text().LineRectAt(false, false, 0).mDimension.mHeight;
        OBMovieMagicExportObject exporter(&Text(), OBFileSpec(Path("script.sex")), {0, 0, 612, 8 * line});
        // EXPECT is used because googletest's ASSERT macros work only in functions that return
        // void.
        EXPECT_EQ(exporter.Run(), 0);
        return Read("script.sex");
    }
    std::string ExportConverter()
    {
        OBFileConverterExportObject exporter(&Text(), OBFileSpec(Path("script.fcf")));
        EXPECT_EQ(exporter.Run(), 0);
        return Read("script.fcf");
    }
    static std::vector<ExportParagraph> Actions(std::int32_t count)
    {
        return std::vector<ExportParagraph>(static_cast<std::size_t>(count), {OBElement::kAction, "x"});
    }
};

// Cues before any heading belong to scene 0, and dialogue adds no packet. With no scene there is
// no length packet either, so the closing zero follows directly.
TEST_F(OBBinaryExportTest, AScheduleWithoutScenesEndsRightAfterTheLastPacket)
{
    SetParagraphs({{OBElement::kCharacter, "JOHN"}, {OBElement::kDialogue, "Hi."}, {OBElement::kCharacter, "MARY"}});
    EXPECT_EQ(ExportSchedule(), Categories() + CharacterPacket(0, "JOHN") + CharacterPacket(0, "MARY") + Long(0));
    EXPECT_EQ(Categories().size(), 238u);
}

TEST_F(OBBinaryExportTest, ScenesCarryTheirLabelNumberHeadingAndLength)
{
    const std::string longHeading = "EXT. A VERY LONG PLACE NAME THAT GOES ON AND ON - CONTINUOUS";
    std::vector<ExportParagraph> paragraphs{{OBElement::kCharacter, "EARLY"},
                                            {OBElement::kSceneHeading, "INT. CAF\x8E"}};
    for (const ExportParagraph& action : Actions(6))
        paragraphs.push_back(action);
    // The bytes 0xD2 and 0xD3 are curly quotes, and the export turns them into plain ones. The
    // accented 0x8E in the heading goes out as it is.
    paragraphs.push_back({OBElement::kCharacter, "\xD2" "JO\xD3"});
    paragraphs.push_back({OBElement::kSceneHeading, longHeading});
    for (const ExportParagraph& action : Actions(11))
        paragraphs.push_back(action);
    paragraphs.push_back({OBElement::kSceneHeading, "INT. END"});
    SetParagraphs(paragraphs);
    OBSceneNumberMgr& numbers = Text().Data().Data().mSceneNumberMgr;
    // EARLY and its return take six characters, so the first heading starts at 6. Numbers are set
    // after the paragraphs because they are tied to text positions.
    numbers.SetSceneNumberAt("12", OBTextPosition(6));
    // Adds up the text before the second heading: EARLY (6), the first heading (10), six actions
    // of two characters each (12) and the quoted cue (5), which gives 33.
    const std::int32_t second = 6 + 10 + 6 * 2 + 5;
    numbers.SetSceneNumberAt("12A", OBTextPosition(second));
    const std::string label = Text().PageLabelAt(0, true) + " ";

    // The headings lie 8 and 12 lines apart: a page, then a page and a half.
    const std::string expected = Categories() + CharacterPacket(0, "EARLY") +
                                 ScenePacket(1, label, "12 ", "INT. CAF\x8E") + CharacterPacket(1, "\"JO\"") +
                                 LengthPacket(1, 1, 0, 35) + ScenePacket(2, label, "12A", longHeading.substr(0, 48)) +
                                 LengthPacket(2, 1, 4, 35) + ScenePacket(3, label, "", "INT. END") +
                                 LengthPacket(3, 0, 0, 32767) + Long(0);
    EXPECT_EQ(ExportSchedule(), expected);
}

TEST_F(OBBinaryExportTest, APaperOfUnknownSizeCountsEighthsOfOnePoint)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. A"}, {OBElement::kSceneHeading, "INT. B"}});
    const std::int32_t line = Text().LineRectAt(false, false, 0).mDimension.mHeight;
    OBMovieMagicExportObject exporter(&Text(), OBFileSpec(Path("script.sex")), {});
    ASSERT_EQ(exporter.Run(), 0);
    const std::string label = Text().PageLabelAt(0, true) + " ";
    EXPECT_EQ(Read("script.sex"), Categories() + ScenePacket(1, label, "", "INT. A") +
                                      LengthPacket(1, line / 8, line % 8, 35) + ScenePacket(2, label, "", "INT. B") +
                                      LengthPacket(2, 0, 0, 32767) + Long(0));
}

TEST_F(OBBinaryExportTest, ConverterFileHasAHeaderAndARecordPerParagraph)
{
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}, {OBElement::kAction, "He says \xD2hi\xD3."},
                   {OBElement::kCharacter, "JOHN"}});
    const std::string record1 = "INT. HOUSE\r";
    const std::string record2 = "He says \"hi\".\r";
    // The header is 20 bytes: the tag and four Longs. Each record's length counts its text and the
    // 4 bytes of the code, so "JOHN" gives 8. Every paragraph but the last keeps its return.
    EXPECT_EQ(ExportConverter(), "FCF2" + Long(1) + Long(0) + Long(0) + Long(0) +                     //
                                     "FTXT" + Long(static_cast<std::int32_t>(record1.size()) + 4) + Long(1) + record1 +
                                     "FTXT" + Long(static_cast<std::int32_t>(record2.size()) + 4) + Long(2) + record2 +
                                     "FTXT" + Long(8) + Long(3) + "JOHN");
}

// The format numbers elements in its own way, so these codes must not be mixed up with
// OBElement's. Types without a counterpart, Shot among them, get 0 and their text is still
// written.
TEST_F(OBBinaryExportTest, ConverterCodesFollowTheElementTypes)
{
    const std::pair<std::int32_t, std::int32_t> codes[] = {
        {OBElement::kSceneHeading, 1}, {OBElement::kAction, 2}, {OBElement::kCharacter, 3},
        {OBElement::kParenthetical, 4}, {OBElement::kDialogue, 5}, {OBElement::kTransition, 6},
        {OBElement::kCastList, 7}, {OBElement::kAct, 8}, {OBElement::kGeneral, 0}, {OBElement::kUserDefined, 0},
        {OBElement::kShot, 0}, {0, 0}};
    for (const auto& [type, code] : codes)
        EXPECT_EQ(OBFileConverterExportObject::ElementCode(type), code) << type;

    SetParagraphs({{OBElement::kGeneral, "g"}, {OBElement::kUserDefined, "m"}});
    const std::string file = ExportConverter();
    // Skips the 20 byte header. "g" with its return makes 2 + 4 = 6, and the last paragraph "m"
    // without one makes 1 + 4 = 5.
    EXPECT_EQ(file.substr(20), "FTXT" + Long(6) + Long(0) + "g\r" + "FTXT" + Long(5) + Long(0) + "m");
}

} // namespace
