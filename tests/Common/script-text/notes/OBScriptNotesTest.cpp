// What a script's text answers for its embedded notes, dual dialogue and omitted scenes, and how note definitions
// are translated.
#include "Common/script-text/OBEmbeddedOBTextMsgHandler.h"
#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "tests/Common/OBScriptFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Handler = OBEmbeddedOBTextMsgHandler;

class OBScriptNotesTest : public OBScriptFixture {
protected:
    // Both helpers return references into the live script. The cast is to a reference, so a text
    // holding some other handler makes the test fail with std::bad_cast instead of going on with a
    // null pointer.
    OBSPText& Text() { return *mScript->GetText(); }
    Handler& TextHandler() { return dynamic_cast<Handler&>(*Text().EmbeddedMsgHandler()); }
    // Reads the document's attributes and writes them back with just the printing bit changed, so
    // the other attributes survive the switch.
    void SetPrinting(bool printing)
    {
        const std::uint32_t attributes = txeGetAttributes(Text().EngineDocument());
        txeSetAttributes(printing ? attributes | kTxePrinting : attributes & ~kTxePrinting, Text().EngineDocument());
    }
    // The braces zero the fields that aren't set here. The 30 by 12 size is what the measuring
    // tests expect back while an object is shown.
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

TEST_F(OBScriptNotesTest, NotesAndOmittedScenesTakeNoRoomOnPaperOrHiddenAndDualDialogueKeepsItsHeight)
{
    OBScriptNoteMgr& notes = Text().Data().Data().mScriptNoteMgr;
    const auto print = [&](bool on) { SetPrinting(on); };
    // The two flags are separate, and hiding one kind leaves the other in view, so both are set
    // together here.
    const auto hideBoth = [&](bool on) {
        notes.SetScriptNotesHidden(on);
        notes.SetOmittedScenesHidden(on);
    };
    struct Case {
        std::int32_t kind;
        bool keepsItsSize;
    };
    const Case cases[] = {{Handler::kScriptNote, false}, {Handler::kOmittedScene, false}, {Handler::kDualDialogue, true}};
    // The two lambdas have different types. Wrapping them in std::function lets one loop run every
    // kind through printing and then through hiding.
    for (const auto& hide : {std::function<void(bool)>(print), std::function<void(bool)>(hideBoth)}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.kind);
            txeEmbedObject item = StoredItem(test.kind);
            hide(false);
            EXPECT_EQ(TextHandler().Measure(test.kind, Text(), item), (OBGenericDimension<int>{30, 12}));
            hide(true);
            const OBGenericDimension<int> hidden = TextHandler().Measure(test.kind, Text(), item);
            EXPECT_EQ(hidden, test.keepsItsSize ? (OBGenericDimension<int>{30, 12}) : (OBGenericDimension<int>{0, 0}));
            // The engine keeps what it was told last.
            item.width = hidden.mWidth;
            item.height = hidden.mHeight;
            // The item now holds the size last answered, 0 by 0 for a hidden note. Getting 30 by
            // 12 again shows that the full size can't come from the item's width and height alone.
            hide(false);
            EXPECT_EQ(TextHandler().Measure(test.kind, Text(), item), (OBGenericDimension<int>{30, 12}))
                << "shown on screen again";
        }
    }
}

TEST_F(OBScriptNotesTest, OneKindHiddenLeavesTheOtherShown)
{
    Text().Data().Data().mScriptNoteMgr.SetScriptNotesHidden(true);
    txeEmbedObject note = StoredItem(1);
    txeEmbedObject omitted = StoredItem(2);
    EXPECT_EQ(TextHandler().Measure(Handler::kScriptNote, Text(), note), (OBGenericDimension<int>{0, 0}));
    EXPECT_EQ(TextHandler().Measure(Handler::kOmittedScene, Text(), omitted), (OBGenericDimension<int>{30, 12}));
}

TEST_F(OBScriptNotesTest, ASingleClickSelectsTheObjectsTwoCharacters)
{
    // The brackets stand for the object's two characters, at offsets 2 and 3. A click at 2 must
    // therefore select 2 to 4, the end being exclusive.
    Insert(Text().EngineDocument(), "ab[]cd");
    txeEmbedObject item = StoredItem(1);
    TextHandler().Click(Handler::kDualDialogue, 2, Text(), item, false);
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{2, 4}));
}

TEST_F(OBScriptNotesTest, TranslatingTheStoredNamesTranslatesANoteDefinitionsNameAndMarker)
{
    OBNoteMarker definition;
    definition.SetName("\x93Q\x94");
    definition.SetMarker('\x93');
    // This is a reference to the manager's own list, so the assignment below fills the list that
    // gets translated and the checks read the result in place.
    std::vector<OBNoteMarker>& definitions = Text().Data().Data().mScriptNoteMgr.GetDefinitions();
    definitions = {definition};
    Text().Data().TranslateStoredNames();
    // Bytes 0x93 and 0x94 become 0xD2 and 0xD3 while the plain Q stays. The marker is a single
    // character and goes through the same change.
    EXPECT_EQ(definitions.at(0).GetName(), "\xD2Q\xD3");
    EXPECT_EQ(definitions.at(0).Marker(), '\xD2');
}

} // namespace
