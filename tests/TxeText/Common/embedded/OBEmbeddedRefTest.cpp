#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/embedded/OBEmbedCallback.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderMsgHandler.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/embedded/OBEmbeddedTextRef.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/PagedTextFixture.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "text-engine/txeEmbedPlacement.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"

namespace {

OBMemObject Stored(const OBStreamObject& object)
{
    OBMemObject memory;
    {
        // The stream writes into memory, so it is destroyed before memory is rewound and handed
        // back.
        OBOStream output(memory);
        object.Write(output);
    }
    memory.SetPosition(0);
    return memory;
}

// The bytes of a frame holding the given words.
OBMemObject FramedWords(const std::vector<std::int32_t>& words)
{
    OBMemObject memory;
    {
        OBOStream output(memory);
        // A frame opens with the length in bytes of what follows: the words 7 and 5 give a length
        // of 8.
        output.WriteLong(static_cast<std::int32_t>(4 * words.size()));
        for (std::int32_t word : words)
            output.WriteLong(word);
    }
    memory.SetPosition(0);
    return memory;
}

class OBEmbeddedRefTest : public PagedTextFixture {
protected:
    // A text holding the characters, with the range selected.
    static void Fill(OBTxeText& text, const std::string& characters, std::int32_t start, std::int32_t end)
    {
        // The characters go straight into the engine document, and the selection is made without
        // drawing.
        Insert(text.EngineDocument(), characters);
        txeSelectOffsets(text.EngineDocument(), start, end, kTxeClickCharacters, txeDraw::No);
    }
    // a b ' ' [field of type 2] c d ' ' [object of type 7] e f
    static void FillWithTwoObjects(OBTxeText& text)
    {
        Fill(text, "ab cd ef", 0, 0);
        // The later object goes in first, so its offset of 6 still refers to the plain characters.
        // The field then takes offsets 3 and 4 and pushes this object to 8 and 9, which leaves e
        // at 10, f at 11 and a length of 12.
        text.InsertEmbeddedRef(OBEmbeddedRef(7, 70, 71), 6);
        text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", 1), 3);
    }
};

TEST(OBEmbeddedRefStoredForm, TheThirdValueIsStoredAboveTypeSix)
{
    struct Case {
        std::int32_t type;
        std::int32_t bytes;
    };
    // Types up to 6 store the type and one value, 8 bytes; type 7 adds the second value, 12 bytes.
    // For the lower types the 22 is therefore lost and reads back as 0.
    for (const Case& c : {Case{2, 8}, Case{6, 8}, Case{7, 12}}) {
        OBMemObject memory = Stored(OBEmbeddedRef(c.type, 11, 22));
        EXPECT_EQ(memory.GetSize(), c.bytes) << "type " << c.type;
        OBEmbeddedRef read;
        OBIStream input(memory);
        read.Read(input);
        EXPECT_EQ(read.Type(), c.type);
        EXPECT_EQ(read.Value1(), 11);
        EXPECT_EQ(read.Value2(), c.type > 6 ? 22 : 0);
    }
}

TEST(OBEmbeddedRefStoredForm, AHeaderFieldWritesItsNameAndTheReservedBlock)
{
    OBMemObject memory = Stored(OBEmbeddedHeaderObject("Page #", 1));
    // The sum is the type, the value, the name's length and its six characters, then 44 reserved
    // bytes: 62 in total.
    EXPECT_EQ(memory.GetSize(), 4 + 4 + (4 + 6) + 44);
    const std::uint8_t* bytes = memory.GetData();
    // The name starts after three four-byte numbers, at 12, and ends at 18, where the zeroed block
    // begins.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 12), 6), "Page #");
    EXPECT_TRUE(std::all_of(bytes + 18, bytes + 62, [](std::uint8_t byte) { return byte == 0; }));
}

TEST(OBEmbeddedRefStoredForm, AReferenceCutShortInsideItsFrameIsRefusedWhole)
{
    // Type 7 needs two values after it but has one, and type 2 needs one but has none. The frame's
    // length marks where reading must stop.
    for (const std::vector<std::int32_t>& words : {std::vector<std::int32_t>{7, 5}, std::vector<std::int32_t>{2}}) {
        OBMemObject memory = FramedWords(words);
        // The starting values differ from those in the frames, so a read that stored the type
        // before failing would show up in the checks below.
        OBEmbeddedRef ref(3, 33, 0);
        OBIStream input(memory);
        EXPECT_THROW(input.ReadObject(ref), OBException);
        EXPECT_EQ(ref.Type(), 3);
        EXPECT_EQ(ref.Value1(), 33);
    }
}

TEST_F(OBEmbeddedRefTest, AFieldBoxIsTheNameInTheFieldFontGrownByFour)
{
    OBGraphics graphics;
    const OBEmbeddedHeaderObject field("Page #", 1);
    const OBGenericDimension<int> size = field.Size(graphics);
    EXPECT_EQ(size.mWidth, 6 * MeasuringGraphicsImp::kCharacterWidth + 4);
    EXPECT_EQ(size.mHeight, 9 + 2 + 4);
    // The height is 15, so the descent is 3.
    EXPECT_EQ(field.Descent(graphics), size.mHeight / 5);

    // The outline lies one point inside the box and the text two points inside. Two on either side
    // is the four by which the size is grown.
    field.Draw(graphics, {10, 20, 50, 35});
    EXPECT_EQ(mGraphicsFactory->mLog, (std::vector<std::string>{"filled rect 10,20,50,35", "framed round rect 11,21,49,34",
                                                         "text Page # 12,22,48,33"}));
}

TEST_F(OBEmbeddedRefTest, InsertingOverASelectionDeletesItFirst)
{
    OBTxeText text(nullptr, nullptr);
    Fill(text, "abcdef", 1, 4);
    text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", 1), 1);

    // Deleting bcd leaves three characters, and the object adds two.
    EXPECT_EQ(text.TextLength(), 5);
    EXPECT_EQ(Text(text).substr(3), "ef");
    // Offset 2 is the second of the object's two offsets, so asking at either one finds the
    // object.
    const OBEmbeddedRef at = text.EmbeddedRefAt(2);
    EXPECT_EQ(at.Type(), 2);
    EXPECT_EQ(at.Value1(), 1);
    EXPECT_EQ(OBEmbeddedHeaderObject(at.Item()).Name(), "Page #");
    EXPECT_TRUE(text.EmbeddedRefAt(0).IsEmpty());
    EXPECT_TRUE(text.EmbeddedRefAt(5).IsEmpty());
}

TEST_F(OBEmbeddedRefTest, AnObjectInsertedWithUndoGoesAgainOnUndo)
{
    OBUndoMgr undo;
    OBTxeText text(&undo, nullptr);
    Fill(text, "abcdef", 1, 4);
    {
        // The group closes at the end of this block, before Undo is called, so the deletion and
        // the insertion are taken back as one step.
        StUndoGroup group(text, 4);
        text.InsertEmbeddedRef(OBEmbeddedRef(7, 70, 71), 1, true);
    }
    ASSERT_EQ(text.TextLength(), 5);
    undo.Undo();
    EXPECT_EQ(Text(text), "abcdef");
    undo.Redo();
    EXPECT_EQ(text.TextLength(), 5);
    EXPECT_EQ(text.EmbeddedRefAt(1).Type(), 7);
    // The text is destroyed before the undo manager, being declared after it, so the recorded
    // steps are dropped while the text they concern still exists.
    undo.Clear();
}

TEST_F(OBEmbeddedRefTest, FindingGoesByTypeInEitherDirection)
{
    OBTxeText text(nullptr, nullptr);
    FillWithTwoObjects(text);

    struct Case {
        OBSearchDirection direction;
        std::int32_t from;
        std::int32_t type;
        std::int32_t found;  // -1: none
    };
    // A forward search includes its starting offset: from 3 it finds the field at 3, but from 4,
    // inside that field, it finds nothing. A backward search leaves the starting offset out, so
    // from 8 it does not find the object at 8.
    const Case cases[] = {
        {OBSearchDirection::Forward, 0, 2, 3},  {OBSearchDirection::Forward, 0, 7, 8},
        {OBSearchDirection::Forward, 3, 2, 3},  {OBSearchDirection::Forward, 4, 2, -1},
        {OBSearchDirection::Forward, 10, 7, -1}, {OBSearchDirection::Forward, 12, 7, -1},
        {OBSearchDirection::Backward, 12, 2, 3}, {OBSearchDirection::Backward, 8, 7, -1},
        {OBSearchDirection::Backward, 3, 2, -1},
    };
    for (const Case& c : cases) {
        // The offset goes in as the start and comes back as the place found; a failed search
        // leaves it as it was.
        std::int32_t offset = c.from;
        const OBEmbeddedRef found = text.FindEmbeddedRef(c.direction, offset, c.type);
        SCOPED_TRACE(testing::Message() << "from " << c.from << " type " << c.type);
        EXPECT_EQ(found.IsEmpty(), c.found < 0);
        EXPECT_EQ(offset, c.found < 0 ? c.from : c.found);
        if (c.found >= 0) {
            EXPECT_EQ(found.Type(), c.type);
        }
    }
}

TEST_F(OBEmbeddedRefTest, TheNearestObjectIsTheFirstAheadOrTheLastBehindOfAnyType)
{
    OBTxeText text(nullptr, nullptr);
    FillWithTwoObjects(text);

    struct Case {
        bool backward;
        std::int32_t from;
        std::int32_t found;  // -1: none
        std::int32_t type;
    };
    // The same boundaries hold here: backward from 8 passes over the object at 8 and reaches the
    // field at 3. Unlike FindEmbeddedRef, a search that finds nothing sets the offset to -1 and
    // gives type 0.
    const Case cases[] = {
        {false, 0, 3, 2}, {false, 5, 8, 7}, {false, 10, -1, 0}, {false, 12, -1, 0},
        {true, 12, 8, 7}, {true, 8, 3, 2},  {true, 3, -1, 0},   {true, 0, -1, 0},
    };
    for (const Case& c : cases) {
        std::int32_t offset = c.from;
        const OBEmbeddedRef found = text.NearestEmbedRun(c.backward, offset);
        SCOPED_TRACE(testing::Message() << "from " << c.from << (c.backward ? " backward" : " forward"));
        EXPECT_EQ(offset, c.found);
        EXPECT_EQ(found.Type(), c.type);
    }
}

TEST_F(OBEmbeddedRefTest, AHeaderTextMeasuresItsFieldsAndCopiesKeepTheirOwnData)
{
    OBTxeText text(nullptr, nullptr);
    text.SetEmbeddedMsgHandler(std::make_unique<OBEmbeddedHeaderMsgHandler>());
    Fill(text, "x", 0, 0);
    text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", 1), 0);
    // The handler fills in the object's size during layout, so the record is read after this.
    OBTxeLayOutThrough(text.EngineDocument(), text.TextLength());

    txeEmbedObject record{};
    txeGetRecord(text.EmbeddedRefAt(0).Item(), 0, &record);
    // The room taken in the line is 9 points wider than the field's own size, while the height
    // gets no addition.
    EXPECT_EQ(record.width, 6 * MeasuringGraphicsImp::kCharacterWidth + 4 + 9);
    EXPECT_EQ(record.height, 9 + 2 + 4);

    auto copy = std::make_unique<OBTxeText>(text);
    // If the copy shared the field's data with the original, destroying it would take the name
    // away from the text read below.
    copy.reset();
    EXPECT_EQ(OBEmbeddedHeaderObject(text.EmbeddedRefAt(0).Item()).Name(), "Page #");
}

TEST_F(OBEmbeddedRefTest, AnItemWithADamagedReferenceIsLeftToTheEngine)
{
    OBTxeText text(nullptr, nullptr);
    text.SetEmbeddedMsgHandler(std::make_unique<OBEmbeddedHeaderMsgHandler>());
    Fill(text, "ab", 0, 0);
    // The frame claims type 7 but carries one value, so reading a reference from it throws.
    OBMemObject stored = FramedWords({7, 5});
    const txeMemory item = txeNewEmbed(OBTxeEngineGlobals(), 12, stored.GetData(), stored.GetSize(), 0x150000, 0, 0,
                                       false);
    // The item is put in through the engine because no valid OBEmbeddedRef could produce these
    // bytes.
    txeInsertEmbed(text.EngineDocument(), item, 1, 0, OBEmbedCallback, 0, kTxeDrawNone);

    // Layout calls back for the damaged object, and the failure must not escape through the
    // engine. Asking for the reference directly does report it.
    EXPECT_NO_THROW(OBTxeLayOutThrough(text.EngineDocument(), text.TextLength()));
    EXPECT_THROW(text.EmbeddedRefAt(1), OBException);
}

// An object of the type that takes its own clicks, with room to be clicked.
class ClickableRef : public OBEmbeddedRef {
public:
    ClickableRef() : OBEmbeddedRef(5, 0, 0) {}
    OBGenericDimension<int> Size(OBGraphics&) const override { return {20, 10}; }
};

TEST_F(OBEmbeddedRefTest, AnObjectTakesTheRoomItReportsAndOnlyAnActiveTextsClickableOneIsHit)
{
    OBTxeText text(nullptr, nullptr);
    text.SetFrame({0, 0, 300, 100});
    Fill(text, "ab", 0, 0);
    text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", 1), 2);
    // Inserted at the front after the field, this moves a and b to offsets 2 and 3 and the field
    // from 2 to 4.
    text.InsertEmbeddedRef(ClickableRef(), 0);
    OBTxeLayOutThrough(text.EngineDocument(), text.TextLength());
    const OBGenericRect<int> clickable = text.PositionRect(true, true, 0);
    const OBGenericRect<int> field = text.PositionRect(true, true, 4);
    // Offset 2 is the first place after the object, so the distance is exactly the width of 20
    // that Size reports.
    EXPECT_EQ(text.PositionRect(true, true, 2).Left() - clickable.Left(), 20);

    // A few points into each object from where its characters start.
    const OBMouseEvent onClickable(false, false, false, {}, 1, {clickable.Left() + 5, clickable.Bottom() - 4});
    const OBMouseEvent onField(false, false, false, {}, 1, {field.Left() + 5, field.Bottom() - 4});
    // The same click is tried before and after the state changes, so the differing answers can
    // come only from the text's activity. The field is refused even in the active state.
    txeSetActive(text.EngineDocument(), 2, 2, txeDraw::No);
    EXPECT_FALSE(text.ClickHitsEmbed(onClickable));
    txeSetActive(text.EngineDocument(), 1, 1, txeDraw::No);
    EXPECT_TRUE(text.ClickHitsEmbed(onClickable));
    EXPECT_FALSE(text.ClickHitsEmbed(onField));
}

TEST_F(OBEmbeddedRefTest, ATextRefCarriesATextOfItsOwn)
{
    OBTxeText source(nullptr, nullptr);
    Fill(source, "note", 0, 0);
    OBEmbeddedTextRef ref(1, 0, 0);
    const std::shared_ptr<OBTxeText> carried = ref.Text();
    ref.SetText(source);
    // SetText fills the text already carried and does not swap in another, so a pointer taken
    // earlier stays valid and sees the new content.
    EXPECT_EQ(ref.Text(), carried);
    EXPECT_EQ(Text(*carried), "note");
}

} // namespace

TEST_F(OBEmbeddedRefTest, NoTextIsAFieldOnceTheFieldIsReplaced)
{
    // Offset 0 has no character before the field and offset 1 has one, so both places that new
    // text might take its format from are covered.
    for (const std::int32_t at : {0, 1}) {
        OBTxeText text(nullptr, nullptr);
        Fill(text, "xy", 2, 2);
        text.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", 1), at);
        // The range spans both of the object's offsets; xy is left, and ab then goes in where the
        // field stood.
        text.DeleteText(OBRangeSpec(at, at + 2));
        text.InsertText("ab", OBRangeSpec(at, at), false, false);
        EXPECT_EQ(Text(text), at == 0 ? "abxy" : "xaby") << at;
        for (std::int32_t offset = 0; offset < text.TextLength(); ++offset)
            EXPECT_TRUE(text.EmbeddedRefAt(offset).IsEmpty()) << at << " at " << offset;
        // The end lies past the last character, where the loop above cannot look. A field format
        // left there would be picked up by the next typing.
        std::int32_t end = text.TextLength();
        EXPECT_TRUE(text.FindEmbeddedRef(OBSearchDirection::Forward, end, OBEmbeddedHeaderObject::kType).IsEmpty())
            << at << ": typing at the end would make a field";
    }
}
