/*
 * Checks how embedded objects are put into a document's text, found again, drawn, clicked and
 * activated. Most tests build a box with NewBox, insert it with txeInsertEmbed, and read text,
 * styles and reference counts back; the object shows in the text as two bracket characters whose
 * style carries its handle. Where a test needs to know what an object was told, Heard serves as
 * its callback and keeps the commands in static members, which SetUp empties. Points for hits and
 * clicks are worked out from txeEmbedScreenRect, so they move with the layout instead of being
 * fixed coordinates.
 */
#include "tests/text-engine/txeFormatFixture.h"
#include "text-engine/internal/txeEmbedProcs.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeEmbedPlacement.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeStyleRunSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr std::uint32_t kNonTextFlags = 1u << 20;
// In the activation test, the object created with this bit hears both activation commands and the
// one without it hears neither.
constexpr std::uint32_t kActivation = 1u << 25;

// Records the commands it hears; answers the mouse commands with the set answer.
struct Heard {
    // Static because the callback is a plain function pointer and has no object to keep state in.
    inline static std::vector<std::int16_t> commands;
    // With 1 the callback claims a mouse command, and the engine then leaves the selection alone.
    inline static std::int32_t answer = 0;
    // Not reset by SetUp, so it means something only after a draw command has been heard in the
    // same test.
    inline static txeRect drawn{};
    static std::int32_t Callback(txeDocument* document, txeEmbedObject* object, std::int32_t kind,
                                 std::int16_t command, std::uint32_t reference, void* first, void* second)
    {
        commands.push_back(command);
        // The first argument is read as a rectangle for the draw command alone; for the others
        // nothing is assumed about it.
        if (command == kTxeEmbedDraw)
            drawn = *static_cast<const txeRect*>(first);
        // Relies on the mouse commands having values that lie together between these two. They get
        // the test's answer and never reach the default callback.
        if (command >= kTxeEmbedMouseDown && command <= kTxeEmbedShiftMouseDown)
            return answer;
        // Everything else is passed on, so an object with this callback still answers as an object
        // under the default callback does.
        return txeDefaultEmbedCallback(document, object, kind, command, reference, first, second);
    }
};

class txeEmbedPlacementTest : public txeFormatFixture {
protected:
    void SetUp() override
    {
        txeFormatFixture::SetUp();
        // Static members outlive a test, so commands from an earlier test would otherwise be
        // counted here.
        Heard::commands.clear();
        Heard::answer = 0;
    }

    // Makes a box of kind 7 that no style refers to yet; inserting it hands it to the document.
    // With height 20 and descent 4 it stands 16 above the baseline. The record is in use just
    // until the return, which gives back the handle and not a pointer.
    txeMemory NewBox(std::int32_t width, std::uint32_t flags = kNonTextFlags, std::uint32_t reference = 0)
    {
        const txeMemory object = txeNewEmbed(&mGlobals, 7, nullptr, 0, flags, 0, reference, false);
        txeMemoryUse<txeEmbedObject> record(object);
        record->width = width;
        record->height = 20;
        record->descent = 4;
        return object;
    }
    // Gives 0 where the style at the offset carries no object, which is how the tests recognise
    // plain text.
    txeMemory ObjectAt(std::int32_t offset) { return StyleOf(offset).refWords[kTxeEmbedReferenceWord]; }
    // Counts the style records that refer to the object, not its places in the text: both brackets
    // share one record and count once.
    std::int32_t References(txeMemory object) { return txeMemoryUse<txeEmbedObject>(object)->referenceCount; }
    static bool WasHeard(std::int16_t command)
    {
        return std::find(Heard::commands.begin(), Heard::commands.end(), command) != Heard::commands.end();
    }
};

// Its font's metrics taken anew, as the default procedures take them for a copied text, an object's style measured
// again as an object's stands as tall as the object once more, so that the object's line holds it.
TEST_F(txeEmbedPlacementTest, AnObjectsStyleMeasuredAgainAfterItsFontStandsAsTallAsTheObject)
{
    Insert("ab");
    txeInsertEmbed(mHandle, NewBox(30), 1, 3, nullptr, 0, kTxeDrawNone);
    txeStyleRecord style = StyleOf(1);
    txeMemoryUse<txeDocument> document(mHandle);
    txeFontRecord font{};
    txeGetRecord(document->fonts, style.fontIndex, &font);
    mGlobals.defaultStyleProcs.measure(document.get(), &style, &font);
    // The font alone has to give another ascent than 16, or the next measuring would prove
    // nothing.
    ASSERT_NE(style.ascent, 20 - 4);
    style.styleProcs.measure(document.get(), &style, &font);
    EXPECT_EQ(style.ascent, 20 - 4);
    // Leading is taken out of the descent, so ascent, descent and leading add up to the box again:
    // 16 + (4 - leading) + leading = 20.
    EXPECT_EQ(style.descent, 4 - style.leading);
}

TEST_F(txeEmbedPlacementTest, AnObjectIsTwoBracketsInItsStyleAndTypingAfterItIsPlain)
{
    Insert("ab");
    const txeMemory object = NewBox(30);
    // Inserted at offset 1 with style value 3: the brackets take offsets 1 and 2, "b" moves to 3,
    // and the caret lands at 3, right after the object.
    txeInsertEmbed(mHandle, object, 1, 3, nullptr, 0, kTxeDrawNone);
    EXPECT_EQ(Text(), "a[]b");
    EXPECT_EQ(ObjectAt(1), object);
    EXPECT_EQ(ObjectAt(2), object);
    EXPECT_EQ(ObjectAt(0), 0u);
    EXPECT_EQ(ObjectAt(3), 0u);
    EXPECT_EQ(StyleOf(1).styleValues[kTxeSheetValue], 3);
    EXPECT_EQ(References(object), 1);
    EXPECT_EQ(Caret(), 3);
    Type("x");
    EXPECT_EQ(Text(), "a[]xb");
    EXPECT_EQ(ObjectAt(3), 0u) << "the object's style is stripped after its insertion";
    EXPECT_EQ(References(object), 1);
}

TEST_F(txeEmbedPlacementTest, AnInsertionReplacesTheSelection)
{
    Insert("abcd");
    Select(1, 3);
    // Offset -1 stands for the selection: "bc" between 1 and 3 goes and the two brackets take its
    // place.
    txeInsertEmbed(mHandle, NewBox(30), -1, 0, nullptr, 0, kTxeDrawNone);
    EXPECT_EQ(Text(), "a[]d");
}

TEST_F(txeEmbedPlacementTest, SharedObjectsReuseAnEqualStoredOne)
{
    Insert("ab");
    const txeMemory first = NewBox(30, kNonTextFlags | kTxeEmbedShared, 9);
    txeInsertEmbed(mHandle, first, 0, 0, nullptr, 0, kTxeDrawNone);
    // The second box equals the first in flags, size and reference, so the stored one is used for
    // it. Its own handle is gone after the call, which is why the test keeps none.
    txeInsertEmbed(mHandle, NewBox(30, kNonTextFlags | kTxeEmbedShared, 9), 4, 0, nullptr, 0, kTxeDrawNone);
    EXPECT_EQ(Text(), "[]ab[]");
    EXPECT_EQ(ObjectAt(4), first) << "the second object was disposed for the equal first";
    EXPECT_EQ(StyleOf(4).refWords[kTxeEmbedNumberWord], StyleOf(0).refWords[kTxeEmbedNumberWord]);
    EXPECT_EQ(References(first), 1) << "one style record refers to it";
    // Typed at 6, after the second pair of brackets; a shared object must not spread to the new
    // character either.
    Type("x");
    EXPECT_EQ(ObjectAt(6), 0u);

    // One pixel wider is enough to be another object, so this one is stored under its own handle.
    const txeMemory wider = NewBox(31, kNonTextFlags | kTxeEmbedShared, 9);
    txeInsertEmbed(mHandle, wider, 0, 0, nullptr, 0, kTxeDrawNone);
    EXPECT_EQ(ObjectAt(0), wider);
}

TEST_F(txeEmbedPlacementTest, EqualObjectsAreFoundByKindReferenceSizeDataAndStyleValue)
{
    Insert("ab");
    txeInsertEmbed(mHandle, NewBox(30, kNonTextFlags, 9), 0, 5, nullptr, 0, kTxeDrawNone);
    const std::string text(10, 't');
    // Goes in at 0 as well and pushes the box along: the text object is now at offsets 0 and 1,
    // the box at 2 and 3.
    txeInsertEmbed(mHandle, txeNewEmbed(&mGlobals, 11, text.data(), 10, 0, 0, 0, false), 0, 5, nullptr, 0,
                   kTxeDrawNone);
    struct Case {
        const char* what;
        void (*change)(txeEmbedObject*);
        std::int16_t styleValue;
        bool found;
    };
    const Case cases[] = {
        {"equal", [](txeEmbedObject*) {}, 5, true},
        {"other style value", [](txeEmbedObject*) {}, 4, false},
        {"other reference", [](txeEmbedObject* o) { o->applicationReference = 8; }, 5, false},
        {"other user word", [](txeEmbedObject* o) { o->userWord = 1; }, 5, false},
        {"other height", [](txeEmbedObject* o) { o->height = 21; }, 5, false},
        {"other inline data", [](txeEmbedObject* o) { o->inlineData[43] = 1; }, 5, false},
        {"other kind", [](txeEmbedObject* o) { o->typeWord = 36; }, 5, false},
    };
    for (const Case& c : cases) {
        // A copy of the stored box, so a case can alter one field while the object in the document
        // stays as it was.
        txeEmbedObject probe = txeMemoryUse<txeEmbedObject>(ObjectAt(2))[0];
        c.change(&probe);
        txeStyleRecord style = StyleOf(0);
        // Both objects were inserted with 5, so 4 has to miss even though the probe itself is
        // unchanged.
        style.styleValues[kTxeSheetValue] = c.styleValue;
        EXPECT_EQ(txeFindEmbedStyle(mHandle, probe, &style) != 0, c.found) << c.what;
    }
    txeEmbedObject text12 = txeMemoryUse<txeEmbedObject>(ObjectAt(0))[0];
    // Width 99 would rule out a box, as the height case above shows for 21 against 20, but a text
    // object is still found.
    text12.width = 99;
    txeStyleRecord style = StyleOf(0);
    EXPECT_EQ(txeFindEmbedStyle(mHandle, text12, &style), ObjectAt(0)) << "a text's size does not count";
    EXPECT_EQ(style.refWords[kTxeEmbedReferenceWord], ObjectAt(0)) << "the style is copied out";
}

TEST_F(txeEmbedPlacementTest, AChangeToACopyOnWriteObjectDuplicatesIt)
{
    Insert("ab");
    const txeMemory plain = NewBox(30);
    const txeMemory copied = NewBox(30, kNonTextFlags | kTxeEmbedCopyOnWrite);
    // Together the two insertions give "[]ab[]", the plain object at 0 and the copy-on-write one
    // at 4.
    txeInsertEmbed(mHandle, plain, 0, 0, Heard::Callback, 0, kTxeDrawNone);
    txeInsertEmbed(mHandle, copied, 4, 0, Heard::Callback, 0, kTxeDrawNone);
    EXPECT_FALSE(WasHeard(kTxeEmbedDuplicate)) << "a first style is no copy";
    // Bold over all six characters gives both objects a changed style. The plain one is carried
    // over under the same handle, while the other gets a duplicate for the new style.
    Bold(0, 6);
    EXPECT_EQ(ObjectAt(0), plain);
    EXPECT_NE(ObjectAt(4), copied);
    // Both objects report to the same list, so a count of one also shows that the plain object was
    // not duplicated.
    EXPECT_EQ(std::count(Heard::commands.begin(), Heard::commands.end(), kTxeEmbedDuplicate), 1);
    EXPECT_EQ(References(ObjectAt(4)), 1);
    EXPECT_EQ(txeMemoryUse<txeEmbedObject>(ObjectAt(4))->width, 30);
}

TEST_F(txeEmbedPlacementTest, TheObjectIsFoundWhereItIsDrawn)
{
    Insert("ab");
    txeInsertEmbed(mHandle, NewBox(30), 1, 0, Heard::Callback, 0, kTxeDrawNone);
    txeStyleRecord style = StyleOf(1);
    const txeRect rect = txeEmbedScreenRect(mDocument, 1, style);
    EXPECT_EQ(rect.right - rect.left, 30);
    EXPECT_EQ(rect.bottom - rect.top, 20);
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    // The rectangle handed to the draw command must be the computed one, or clicks would be tested
    // against another place than the user sees.
    EXPECT_EQ(Heard::drawn, rect);
    std::int32_t offset = -1;
    txeStyleRecord found;
    // The vertical comes first in a txePoint. At 25 of 30 pixels the point is near the right edge,
    // yet the offset reported is 1, that of the opening bracket.
    const txePoint inside{rect.bottom - 2, rect.left + 25};
    EXPECT_EQ(txeFindEmbedAt(mHandle, &inside, &offset, &found, false), ObjectAt(1));
    EXPECT_EQ(offset, 1);
    EXPECT_FALSE(WasHeard(kTxeEmbedHit));
    // The last argument decides whether the object is told of the hit; with false, as above, the
    // search is silent.
    txeFindEmbedAt(mHandle, &inside, &offset, &found, true);
    EXPECT_TRUE(WasHeard(kTxeEmbedHit));
    const txePoint onText{rect.bottom - 2, rect.right + 2};
    EXPECT_EQ(txeFindEmbedAt(mHandle, &onText, &offset, &found, false), kTxeNoMemory);
    // One pixel above the box. The horizontal position alone would match, so the vertical has to
    // be checked too.
    const txePoint aboveTheBox{rect.top - 1, rect.left + 5};
    EXPECT_EQ(txeFindEmbedAt(mHandle, &aboveTheBox, &offset, &found, false), kTxeNoMemory);

    // A view scrolled to the right shows the object further left, and finds it there.
    mDocument->drawingOrigin.h = 4;
    const txeRect scrolled = txeEmbedScreenRect(mDocument, 1, style);
    EXPECT_EQ(scrolled.left, rect.left - 4);
    // Two pixels inside the old right edge, but that edge has moved 4 to the left, so the point is
    // now 2 outside.
    const txePoint nearItsRightEdge{rect.bottom - 2, rect.right - 2};
    EXPECT_EQ(txeFindEmbedAt(mHandle, &nearItsRightEdge, &offset, &found, false), kTxeNoMemory);
    // Six in from the old edge is 2 in from the new one.
    const txePoint scrolledInside{rect.bottom - 2, rect.right - 6};
    EXPECT_EQ(txeFindEmbedAt(mHandle, &scrolledInside, &offset, &found, false), ObjectAt(1));
    // Put back so that the scaling below is measured without scrolling.
    mDocument->drawingOrigin.h = 0;

    // Packs 2 in the upper 16 bits and 1 in the lower, a ratio of 2 to 1. Width 30 becomes 60, and
    // the left edge doubles too, so positions are scaled and not just sizes.
    mDocument->scaling.factor = 2 << 16 | 1;
    const txeRect scaled = txeEmbedScreenRect(mDocument, 1, style);
    EXPECT_EQ(scaled.right - scaled.left, 60);
    EXPECT_EQ(scaled.left, rect.left * 2);
}

TEST_F(txeEmbedPlacementTest, ClicksOnAnObjectGoToItsCallback)
{
    Insert("ab");
    txeInsertEmbed(mHandle, NewBox(30), 0, 0, Heard::Callback, 0, kTxeDrawNone);
    const txeRect rect = txeEmbedScreenRect(mDocument, 0, StyleOf(0));
    const txePoint inside{rect.bottom - 2, rect.left + 10};
    Heard::answer = 1;
    txeTrackClick(mHandle, &inside, kTxeMouseDown, 0, 0, txeAutoScroll::No);
    // Eight pixels past the box. Having taken the mouse down, the object also gets the drag and
    // the release, wherever they happen.
    const txePoint elsewhere{rect.bottom - 2, rect.right + 8};
    txeTrackClick(mHandle, &elsewhere, kTxeMouseStillDown, 0, 0, txeAutoScroll::No);
    txeTrackClick(mHandle, &elsewhere, kTxeMouseUp, 0, 0, txeAutoScroll::No);
    // The same press with the extending modifier arrives as a command of its own, not as a plain
    // mouse down.
    txeTrackClick(mHandle, &inside, kTxeMouseDown, kTxeClickExtend, 0, txeAutoScroll::No);
    std::vector<std::int16_t> mouse;
    // Drops what else the callback heard, such as commands from the insertion, and keeps the order
    // of the mouse commands.
    std::copy_if(Heard::commands.begin(), Heard::commands.end(), std::back_inserter(mouse),
                 [](std::int16_t command) { return command >= kTxeEmbedMouseDown; });
    EXPECT_EQ(mouse, (std::vector<std::int16_t>{kTxeEmbedMouseDown, kTxeEmbedMouseStillDown,
                                                          kTxeEmbedMouseUp, kTxeEmbedShiftMouseDown}));
    EXPECT_EQ(txeRangeCount(mHandle), 0) << "a taken click leaves the caret where it was put";
    // Ends the second press, so that the next mouse down starts a new click.
    txeTrackClick(mHandle, &inside, kTxeMouseUp, 0, 0, txeAutoScroll::No);

    // The engine's own answer to a mouse down selects the object.
    Heard::answer = 0;
    // Without a callback of its own the object is left to the engine, which selects both brackets,
    // 0 to 2.
    txeMemoryUse<txeEmbedObject>(ObjectAt(0))->callback = nullptr;
    txeTrackClick(mHandle, &inside, kTxeMouseDown, 0, 0, txeAutoScroll::No);
    std::int32_t least = -1;
    std::int32_t greatest = -1;
    txeSelectionBounds(mHandle, &least, &greatest);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(greatest, 2);
}

TEST_F(txeEmbedPlacementTest, AnObjectInTheMiddleOfALineTakesClicksOnIt)
{
    Insert("abcd");
    txeInsertEmbed(mHandle, NewBox(12), 2, 0, Heard::Callback, 0, kTxeDrawNone);
    const txeRect rect = txeEmbedScreenRect(mDocument, 2, StyleOf(2));
    Heard::answer = 1;
    // One pixel inside either edge, so the whole width has to answer and not just the half
    // belonging to one bracket.
    for (const std::int32_t h : {rect.left + 1, rect.right - 1}) {
        // Emptied for each point, so that a command heard at the first cannot pass for one at the
        // second.
        Heard::commands.clear();
        const txePoint point{rect.bottom - 2, h};
        txeTrackClick(mHandle, &point, kTxeMouseDown, 0, 0, txeAutoScroll::No);
        txeTrackClick(mHandle, &point, kTxeMouseUp, 0, 0, txeAutoScroll::No);
        EXPECT_TRUE(WasHeard(kTxeEmbedMouseDown)) << h;
    }
    Heard::commands.clear();
    // Two pixels left of the box lies on the "b" before it, where the click belongs to the text.
    const txePoint onText{rect.bottom - 2, rect.left - 2};
    txeTrackClick(mHandle, &onText, kTxeMouseDown, 0, 0, txeAutoScroll::No);
    txeTrackClick(mHandle, &onText, kTxeMouseUp, 0, 0, txeAutoScroll::No);
    EXPECT_FALSE(WasHeard(kTxeEmbedMouseDown));
}

// The paragraph end right after an object is classed in its own style, not the object's: the next paragraph starts
// a line of its own.
TEST_F(txeEmbedPlacementTest, AnObjectAtAParagraphsEndLeavesTheNextParagraphOnItsOwnLine)
{
    Insert("ab\rcd");
    txeInsertEmbed(mHandle, NewBox(12), 2, 0, nullptr, 0, kTxeDrawNone);
    const txeRect rect = txeEmbedScreenRect(mDocument, 2, StyleOf(2));
    // The text is now "ab[]" and "cd" in two paragraphs, with the paragraph end at 4. If "cd"
    // shared the line, a point this far right would give an offset beyond 4.
    const txePoint rightOfTheObject{rect.bottom - 2, rect.right + 60};
    EXPECT_EQ(txeOffsetAtPoint(nullptr, &rightOfTheObject, mHandle), 4) << "the object's line ends at its paragraph";
}

TEST_F(txeEmbedPlacementTest, ActivationReachesObjectsThatAskForIt)
{
    Insert("ab");
    txeInsertEmbed(mHandle, NewBox(30, kNonTextFlags | kActivation), 0, 0, Heard::Callback, 0, kTxeDrawNone);
    // Has the same callback but not the bit, so anything it heard would show up as an extra entry
    // in the list.
    txeInsertEmbed(mHandle, NewBox(30), 4, 0, Heard::Callback, 0, kTxeDrawNone);
    Heard::commands.clear();
    // State 2 reaches the object as deactivated and state 1 as activated.
    txeSetActive(mHandle, 2, 2, txeDraw::No);
    txeSetActive(mHandle, 1, 1, txeDraw::No);
    EXPECT_EQ(Heard::commands, (std::vector<std::int16_t>{kTxeEmbedDeactivated, kTxeEmbedActivated}));
}

} // namespace

// Each case removes an object and puts "ab" in its place, by a deletion first or by replacing the
// selected brackets, and by typing or inserting. No character may keep the object, its style value
// 3 or its extra spacing.
TEST_F(txeEmbedPlacementTest, TextPutWhereADeletedObjectWasAndTheTextAroundItArePlain)
{
    struct Case {
        const char* what;
        std::int32_t at;
        bool typeOverSelection;
        bool typed;
    };
    const Case cases[] = {
        {"deleted at the start, typed", 0, false, true},
        {"deleted at the start, inserted", 0, false, false},
        {"typed over at the start", 0, true, true},
        {"inserted over at the start", 0, true, false},
        {"deleted mid-text, typed", 1, false, true},
        {"deleted mid-text, inserted", 1, false, false},
        {"typed over mid-text", 1, true, true},
    };
    for (const Case& c : cases) {
        // All cases share one document, so the text of the previous one is cleared first.
        Select(0, mDocument->textSize);
        txeDeleteRange(mHandle, nullptr, kTxeDrawNone);
        Insert("xy");
        // Gives "[]xy" for offset 0 and "x[]y" for offset 1.
        txeInsertEmbed(mHandle, NewBox(30), c.at, 3, nullptr, 0, kTxeDrawNone);
        if (c.typeOverSelection) {
            Select(c.at, c.at + 2);
        } else {
            // Takes in both brackets, since the object spans two characters.
            const txeOffsetPair object{c.at, c.at + 2};
            txeDeleteRange(mHandle, &object, kTxeDrawNone);
        }
        // Typing goes to the insertion point and takes the insertion style; an insertion names its
        // place, with -1 for the selection.
        if (c.typed)
            Type("ab");
        else
            Insert("ab", c.typeOverSelection ? -1 : c.at);
        EXPECT_EQ(Text().substr(static_cast<std::size_t>(c.at), 2), "ab") << c.what;
        EXPECT_EQ(txeCountEmbedRuns(mHandle, nullptr), 0) << c.what << ": the insertion style holds no object";
        // Runs over the old "xy" too, as the removal must not leave traces on its neighbours.
        for (std::int32_t offset = 0; offset < mDocument->textSize; ++offset) {
            EXPECT_EQ(ObjectAt(offset), 0u) << c.what << " at " << offset;
            EXPECT_EQ(StyleOf(offset).styleValues[kTxeSheetValue], 0) << c.what << " at " << offset;
            EXPECT_EQ(StyleOf(offset).clusterExtra, 0) << c.what << " at " << offset;
        }
    }
}
