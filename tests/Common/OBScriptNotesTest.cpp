// What a script's text answers for its embedded notes, dual dialogue and omitted scenes, and how note definitions
// are translated.
#include "Common/OBEmbeddedOBTextMsgHandler.h"
#include "Common/OBNoteMarker.h"
#include "Common/OBSPText.h"
#include "Common/OBStringVisitors.h"
#include "Core/Common/OBSharedRangeSpecs.h"
#include "tests/Common/OBScriptFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"

#include <gtest/gtest.h>

namespace {

using Handler = OBEmbeddedOBTextMsgHandler;

// Puts questions straight to the handler that a script's text gives the engine for embedded
// objects: which kinds it takes, how large they are and what a click selects. The items passed in
// are made up here, so no real note or dual dialogue has to be built. Whether a measurement is for
// paper or screen depends on the printing attribute of the text's engine document, which a test
// sets before it measures. The last test needs no text and runs a visitor over a note definition.
class OBScriptNotesTest : public OBScriptFixture {
protected:
    OBSPText& Text() { return *mScript->GetText(); }
    // The cast is to a reference, so a handler of another type throws instead of giving a null
    // pointer.
    Handler& TextHandler() { return dynamic_cast<Handler&>(*Text().EmbeddedMsgHandler()); }
    void SetPrinting(bool printing)
    {
        const std::uint32_t attributes = txeGetAttributes(Text().EngineDocument());
        // Changes the printing bit alone and keeps the document's other attributes.
        txeSetAttributes(printing ? attributes | kTxePrinting : attributes & ~kTxePrinting, Text().EngineDocument());
    }
    static txeEmbedObject StoredItem(std::int32_t tag)
    {
        txeEmbedObject item{};
        item.width = 30;
        item.height = 12;
        item.tag = tag;
        return item;
    }
};

TEST_F(OBScriptNotesTest, TheTextAnswersForNotesDualDialogueAndOmittedScenesOnly)
{
    for (const std::int32_t kind : {1, 3, 4})
        EXPECT_TRUE(TextHandler().HandlesKind(kind)) << kind;
    for (const std::int32_t kind : {0, 2, 5, 7})
        EXPECT_FALSE(TextHandler().HandlesKind(kind)) << kind;
}

TEST_F(OBScriptNotesTest, NotesAndOmittedScenesTakeNoRoomOnPaperAndDualDialogueKeepsItsHeight)
{
    struct Case {
        std::int32_t kind;
        OBGenericDimension<int> printed;
    };
    const Case cases[] = {{Handler::kScriptNote, {0, 0}}, {Handler::kOmittedScene, {0, 0}},
                          {Handler::kDualDialogue, {30, 12}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        txeEmbedObject item = StoredItem(test.kind);
        SetPrinting(false);
        EXPECT_EQ(TextHandler().Measure(test.kind, Text(), item), (OBGenericDimension<int>{30, 12}));
        SetPrinting(true);
        const OBGenericDimension<int> printed = TextHandler().Measure(test.kind, Text(), item);
        EXPECT_EQ(printed, test.printed);
        // The engine keeps what it was told last.
        item.width = printed.mWidth;
        item.height = printed.mHeight;
        // For a note the item now holds 0 by 0, yet the screen must get 30 by 12 again, so the
        // handler cannot simply repeat the item's current size.
        SetPrinting(false);
        EXPECT_EQ(TextHandler().Measure(test.kind, Text(), item), (OBGenericDimension<int>{30, 12}))
            << "back on screen after printing";
    }
}

TEST_F(OBScriptNotesTest, ASingleClickSelectsTheObjectsTwoCharacters)
{
    // The brackets take the place of an object's two characters, at offsets 2 and 3. A click at 2
    // must therefore select from 2 up to, but not including, 4.
    Insert(Text().EngineDocument(), "ab[]cd");
    txeEmbedObject item = StoredItem(1);
    TextHandler().Click(Handler::kDualDialogue, 2, Text(), item, false);
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{2, 4}));
}

TEST_F(OBScriptNotesTest, TranslatingADefinitionTranslatesItsNameAndItsMarker)
{
    OBNoteMarker definition;
    // The escape ends at Q only because Q is no hexadecimal digit; a letter from A to F there
    // would be read as part of it. Q itself must come through the translation unchanged.
    definition.SetName("\x93Q\x94");
    definition.SetMarker('\x93');
    OBNoteMarkerVisitor visitor;
    visitor.Visit(&definition);
    EXPECT_EQ(definition.GetName(), "\xD2Q\xD3");
    EXPECT_EQ(definition.Marker(), '\xD2');
}

} // namespace
