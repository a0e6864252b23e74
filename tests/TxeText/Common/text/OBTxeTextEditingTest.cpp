/*
 * Tests editing in OBTxeText from the keystroke to its traces: the characters, the selection, the
 * undo entries, the values sent to the listener and the notifications posted. EditedText fixes the
 * preferences and records scroll requests. Fill puts text straight into the engine and then clears
 * the traces, so a test sees just its own edits. Part of the reporting waits for
 * OBTimeHandler::Dispatch, which Press calls after each key. Later tests cover the pointer cursor
 * and, without a text, the auto-capitalizer.
 */
#include "tests/TxeText/Common/OBTxeTextFixture.h"
#include "tests/TxeText/Common/RecordingListener.h"

#include "Core/Common/base/OBEvent.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBValueTriple.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBAutoCapitalizer.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/undo/OBTxeUndo.h"
#include "TxeText/Common/text/StHideSelection.h"
#include "Core/Common/graphics/OBCursor.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Records posts from whichever sender, but only while it exists. Tests create it after their
// set-up so that the posts made there are not counted.
class Posts : public OBObserver {
public:
    Posts()
    {
        for (const char* name : {"Selection Changed", "Text Changed"})
            OBNotificationCenter::Instance().AddObserver(this, name, nullptr);
    }
    ~Posts() override { OBNotificationCenter::Instance().RemoveObserver(this, ""); }
    void Notify(const OBNotification& notification) override
    {
        names.push_back(notification.GetName());
        senders.push_back(notification.GetSender());
    }
    std::vector<std::string> names;
    std::vector<const void*> senders;
};

// A text with the preferences set here and the scrolling it asks for written down.
class EditedText : public OBTxeText {
public:
    EditedText(OBUndoMgr* undo, OBTextListener* listener) : OBTxeText(undo, listener) {}
    bool mimicWord = true;
    std::vector<std::int32_t> scrolledParts;
    // Together with the empty scroll overrides, this keeps the tests independent of a real view.
    int reveals = 0;

    void ScrollByParts(std::int32_t, std::int32_t vertical) override { scrolledParts.push_back(vertical); }
    void RevealAnchor() override { ++reveals; }
    void ScrollToSelectionStart() override {}
    void ScrollToRange(std::int32_t, const OBGenericRange<int>&) override {}

protected:
    bool NavigationKeysMimicWord() const override { return mimicWord; }
    // Typing at the start of a paragraph therefore comes out as a capital, which tests that type
    // there have to allow for.
    bool AutoCapitalizeEnabled() const override { return true; }
};

OBKeyEvent Key(std::int32_t keyID, bool command = false, bool shift = false)
{
    return OBKeyEvent(command, shift, false, OBClock::Time{}, OBKey(keyID));
}

// Character keys carry the key code 0, unlike those made by Key, which are known by their key ID.
OBKeyEvent Character(char character)
{
    return OBKeyEvent(false, false, false, OBClock::Time{}, OBKey(character, 0));
}

class OBTxeTextEditingTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<EditedText>(&mUndo, &mListener);
    }
    void TearDown() override
    {
        // The entries are dropped before the text they refer to.
        mUndo.Clear();
        mText.reset();
        OBTxeTextFixture::TearDown();
    }
    void Fill(const std::string& text)
    {
        // Goes to the engine directly, past the undo manager and the capitalizer. Text already
        // there is not removed, so calling Fill twice makes the text longer.
        Insert(mText->EngineDocument(), text);
        mText->SetSelection(OBRangeSpec(0), 0);
        // Reports still waiting are delivered now, so that clearing the listener below catches
        // them as well.
        OBTimeHandler::Dispatch();
        mUndo.Clear();
        mListener.values.clear();
    }
    OBGenericRange<int> Selection() { return mText->RangeOf(gSelectionRangeSpec); }
    // One keystroke, to the end of its event.
    void Press(OBKeyEvent event)
    {
        // Without the Dispatch that follows, reports put off to the end of the event would still
        // be outstanding when the test looks.
        mText->HandleKey(event);
        OBTimeHandler::Dispatch();
    }
    void Type(const std::string& text)
    {
        for (const char character : text)
            Press(Character(character));
    }

    OBUndoMgr mUndo;
    RecordingListener mListener;
    std::unique_ptr<EditedText> mText;
};

TEST_F(OBTxeTextEditingTest, SettingTheSameRangePostsNothingButTheSameCaretPostsAgain)
{
    Fill(std::string(20000, 'x'));
    mText->SetSelection(OBRangeSpec(10, 12), 0);
    Posts posts;
    mText->SetSelection(OBRangeSpec(10, 13), 0);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{10, 13}));
    mText->SetSelection(OBRangeSpec(9, 13), 0);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{9, 13}));
    // Moves the end by nearly 10000 characters, where the two changes before it moved one border
    // by one character.
    mText->SetSelection(OBRangeSpec(9, 10012), 0);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{9, 10012}));
    EXPECT_EQ(posts.names.size(), 3u);

    mText->SetSelection(OBRangeSpec(9, 10012), 0);
    // The range is the one already set, so the count stays at 3.
    EXPECT_EQ(posts.names.size(), 3u);
    mText->SetSelection(OBRangeSpec(4), 0);
    // Setting the caret where it already is still posts: 3 and the two carets make 5.
    mText->SetSelection(OBRangeSpec(4), 0);
    EXPECT_EQ(posts.names.size(), 5u);
}

TEST_F(OBTxeTextEditingTest, NavigationKeysMoveByParagraphsAndCollapseRanges)
{
    Fill("First one\rSecond\rThird");
    struct Case {
        OBGenericRange<int> from;
        std::int32_t key;
        bool command;
        OBGenericRange<int> to;
    };
    // "First one" and its Return take 10 characters and "Second" with its Return 7, so the
    // paragraphs start at 0, 10 and 17 and the text ends at 22.
    const Case cases[] = {
        {{10, 10}, OBKey::kUpArrow, true, {0, 0}},    // at a paragraph start: the previous paragraph
        {{0, 0}, OBKey::kUpArrow, true, {0, 0}},      // 0 stays 0
        {{12, 12}, OBKey::kUpArrow, true, {10, 10}},  // inside: its own start
        {{2, 2}, OBKey::kDownArrow, true, {10, 10}},  // the next paragraph
        {{19, 19}, OBKey::kDownArrow, true, {22, 22}}, // the last paragraph: the end
        {{5, 9}, OBKey::kLeftArrow, false, {5, 5}},
        {{5, 9}, OBKey::kEsc, false, {5, 5}},
    };
    for (const Case& test : cases) {
        mText->SetSelection(OBRangeSpec(test.from), 0);
        // A fresh event for each case, because the handled mark stays on the event.
        OBKeyEvent event = Key(test.key, test.command);
        mText->HandleNavigationKey(event);
        EXPECT_TRUE(event.IsHandled()) << test.from.mStart << " key " << test.key;
        EXPECT_EQ(Selection(), test.to) << test.from.mStart << " key " << test.key;
    }
    mText->SetSelection(OBRangeSpec(5, 9), 0);
    OBKeyEvent shifted = Key(OBKey::kLeftArrow, false, true);
    mText->HandleNavigationKey(shifted);
    // Shift means extending, so the key is left unhandled here instead of collapsing the range.
    EXPECT_FALSE(shifted.IsHandled());
}

TEST_F(OBTxeTextEditingTest, HomeAndEndFollowThePreference)
{
    Fill("First one\rSecond");
    mText->SetSelection(OBRangeSpec(12, 13), 0);
    Press(Key(OBKey::kHome));
    // The range from 12 to 13 lies in the second line, which starts at 10.
    EXPECT_EQ(Selection(), (OBGenericRange<int>{10, 10}));
    Press(Key(OBKey::kEnd, true, true));
    // With Command the key goes to the end of the text at 16, and Shift keeps the other end at 10.
    EXPECT_EQ(Selection(), (OBGenericRange<int>{10, 16}));
    Press(Key(OBKey::kHome, true));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 0}));

    // With the preference off, Home and End ask for scrolling, by the parts 5 and 6, and leave the
    // selection alone.
    mText->mimicWord = false;
    mText->SetSelection(OBRangeSpec(3, 4), 0);
    Press(Key(OBKey::kHome));
    Press(Key(OBKey::kEnd));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{3, 4}));
    EXPECT_EQ(mText->scrolledParts, (std::vector<std::int32_t>{5, 6}));
}

TEST_F(OBTxeTextEditingTest, ArrowsMoveThroughTheEngineAndPostWithoutASender)
{
    Fill("one two three");
    mText->SetSelection(OBRangeSpec(2), 0);
    Posts posts;
    Press(Key(OBKey::kRightArrow, false, true));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{2, 3}));
    EXPECT_EQ(posts.names, (std::vector<std::string>{"Selection Changed"}));
    // A null sender, so an observer can't tell from the post which text it came from.
    EXPECT_EQ(posts.senders, (std::vector<const void*>{nullptr}));
    // The list also covers the SetSelection before the key, so the two moves together led to a
    // single value.
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{2}));

    mText->SetSelection(OBRangeSpec(4), 0);
    Press(Key(OBKey::kRightArrow, true));
    // Command moves by more than one character, and the test leaves open how far.
    EXPECT_GT(Selection().mStart, 5);
    EXPECT_TRUE(Selection().IsEmpty());
    // Moving about must not leave anything to undo.
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OBTxeTextEditingTest, MovingTheSelectionByUnitsTellsWhetherItMoved)
{
    Fill("ab cd");
    struct Case {
        OBGenericRange<int> from;
        std::int32_t unit;
        bool forward;
        bool extend;
        OBGenericRange<int> to;
        // The meaning depends on the unit. For unit 0, true says that the selection moved. For
        // unit 6 it is the reverse: true when the caret already stood at the end, false when it
        // had to move. The cases with units 2, 4 and 5 all expect false.
        bool result;
    };
    // In "ab cd" the first word runs from 0 to 2 and the second from 3 to 5. Unit 0 goes by one
    // character; from the range 2 to 4, going back without extending starts from 2 and ends at 1.
    // Unit 6 goes to an edge of the text.
    const Case cases[] = {
        {{1, 1}, 0, true, false, {2, 2}, true},
        {{1, 1}, 0, true, true, {1, 2}, true},
        {{5, 5}, 0, true, false, {5, 5}, false},  // at the end nothing moves
        {{0, 0}, 0, false, false, {0, 0}, false},
        {{2, 4}, 0, false, false, {1, 1}, true},
        {{1, 1}, 6, true, false, {5, 5}, false},
        {{5, 5}, 6, true, false, {5, 5}, true},   // already at the end: unchanged
        {{1, 1}, 6, false, true, {0, 1}, false},
        {{0, 0}, 2, true, false, {2, 2}, false},
        {{0, 0}, 4, false, false, {2, 2}, false},  // the word units ignore the direction flag
        {{5, 5}, 5, true, false, {3, 3}, false},
        {{0, 0}, 4, false, true, {0, 2}, false},   // extending keeps the anchor
        {{5, 5}, 5, true, true, {3, 5}, false},
    };
    for (const Case& test : cases) {
        mText->SetSelection(OBRangeSpec(test.from), 0);
        EXPECT_EQ(mText->MoveSelection(test.unit, test.forward, test.extend), test.result) << test.from.mStart;
        EXPECT_EQ(Selection(), test.to) << test.from.mStart << " unit " << test.unit;
    }
    mText->SetSelection(OBRangeSpec(2), 0);
    // Unit 1 changes the text rather than the selection: going back from 2, it deletes the b.
    EXPECT_FALSE(mText->MoveSelection(1, false, false));
    EXPECT_EQ(Text(*mText), "a cd");
}

TEST_F(OBTxeTextEditingTest, SeveralRangesCanBeSelectedAtOnce)
{
    Fill("one two three");
    mText->SetMultipleSelection({{0, 3}, {8, 13}});
    txeMemoryUse<txeDocument> document(mText->EngineDocument());
    // Read from the engine itself, since RangeOf gives a single range and could not show the gap
    // between 3 and 8.
    const std::vector<txeOffsetPair> ranges = txeSelectedRanges(document.get());
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].start, 0);
    EXPECT_EQ(ranges[1].end, 13);
}

TEST_F(OBTxeTextEditingTest, DeleteWidensARangeToWholeWordsFirst)
{
    Fill("one two three");
    mText->SetSelection(OBRangeSpec(4, 7), 0);
    Press(Key(OBKey::kDelete));
    // Just the selected "two" would leave two blanks side by side. One blank goes with the word,
    // so 4 of the 13 characters disappear.
    EXPECT_EQ(Text(*mText), "one three");
}

TEST_F(OBTxeTextEditingTest, HidingTheSelectionMarksTheDocumentUntilTheGuardEnds)
{
    Fill("hidden");
    mText->SetSelection(OBRangeSpec(1, 3), 0);
    {
        // The guard's scope is the whole time of hiding; the attribute must be gone after the
        // brace while the selection itself is unchanged.
        StHideSelection hidden(*mText);
        EXPECT_TRUE(txeGetAttributes2(mText->EngineDocument()) & kTxeSelectionHidden);
    }
    EXPECT_FALSE(txeGetAttributes2(mText->EngineDocument()) & kTxeSelectionHidden);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{1, 3}));
}

TEST_F(OBTxeTextEditingTest, ALockedTextSwallowsKeysAndChangesNothing)
{
    Fill("Locked");
    int lock = 1;
    // The lock is set through the document value, here an int of 1. Keys are then taken without
    // effect on the text or the undo manager.
    mText->SetDocumentValue(&lock);
    Press(Character('x'));
    Press(Key(OBKey::kLeftArrow));
    EXPECT_EQ(Text(*mText), "Locked");
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OBTxeTextEditingTest, TypingOverARangeRecordsOneTypingStepAndReportsAtOnce)
{
    Fill("abcdefghij");
    // Offsets 3 to 7 hold "defg", so the z ends up between "abc" and "hij".
    mText->SetSelection(OBRangeSpec(3, 7), 0);
    Posts posts;
    Press(Character('z'));
    EXPECT_EQ(Text(*mText), "abczhij");
    // One value stands for both the removal and the insertion. 65 contains bit 1, which
    // EveryEditMarksTheListenerWithinTheSameEvent looks for after each kind of edit.
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{65}));
    // The caret moved too, but no separate selection post goes out for it.
    EXPECT_EQ(posts.names, (std::vector<std::string>{"Text Changed"}));
    EXPECT_EQ(mText->reveals, 1);
    auto* entry = dynamic_cast<OBTxeUndo*>(mUndo.TopUndo());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Kind(), 1);
    // Removing the range and inserting the z share one atom, so one Undo reverses both.
    EXPECT_EQ(entry->AtomCount(), 1u);
}

TEST_F(OBTxeTextEditingTest, InsertingKeepsTheReplacedFormatAndTypingCapitalisesAParagraphStart)
{
    Fill("plain BOLD plain");
    const std::uint8_t times[] = "\x05Times";
    const txeOffsetPair bold{6, 10};
    txeSetFontByName(mText->EngineDocument(), times, &bold, kTxeDrawNone);
    // "BOLD" fills 6 to 10 and is a character longer than "new". Offsets 6 to 8 must carry the
    // Times of the replaced word, and the blank now at 9 the font it had before.
    mText->InsertText("new", OBRangeSpec(6, 10), false, true);
    EXPECT_EQ(Text(*mText), "plain new plain");
    for (const std::int32_t offset : {6, 7, 8})
        EXPECT_EQ(FontNameAt(mText->EngineDocument(), offset), "Times");
    EXPECT_EQ(FontNameAt(mText->EngineDocument(), 9), "Courier Ombrel");

    mText->SetSelection(OBRangeSpec(0), 0);
    Type("a");
    // The typed a arrives as a capital because the caret stood at a paragraph start; the p is the
    // first letter of "plain".
    EXPECT_EQ(Text(*mText).substr(0, 2), "Ap");
}

TEST_F(OBTxeTextEditingTest, ACopyOfARangeIsATextOfItsOwn)
{
    Fill("copy this part");
    mText->SetFontDesc(OBFontDescAdornmentStyle(3), OBRangeSpec(0, 14), false);
    const std::unique_ptr<OBTxeText> part = mText->CopyToNewText(OBRangeSpec(5, 9));
    EXPECT_EQ(Text(*part), "this");
    // Edits to the copy can't end up in the undo list of the text it came from.
    EXPECT_EQ(part->GetUndoMgr(), nullptr);
    EXPECT_EQ(part->GetFontDesc(OBRangeSpec(0, 4)).GetAdornmentStyle(), 0) << "adornments stay behind";
    // The source must keep its adornment; only the copy goes without.
    EXPECT_EQ(mText->GetFontDesc(OBRangeSpec(5, 9)).GetAdornmentStyle(), 3);
    const std::unique_ptr<OBTxeText> empty = mText->CopyToNewText(OBRangeSpec(3));
    EXPECT_EQ(empty->TextLength(), 0);
    // A copy of a bare caret has no characters, yet it takes the font along for what is typed into
    // it later.
    EXPECT_EQ(FontNameAt(empty->EngineDocument(), 0), "Courier Ombrel");
}

TEST_F(OBTxeTextEditingTest, DeletingASelectionStartingInsideAWordKeepsExactlyTheSelection)
{
    // A selection such as " word" that starts at a blank must not leave a stray last letter behind.
    Fill("one word more");
    // Takes exactly 5 characters, the blank and "word". Unlike the Delete key, DeleteText does not
    // adjust the range to whole words.
    mText->DeleteText(OBRangeSpec(3, 8));
    EXPECT_EQ(Text(*mText), "one more");
    // The range holds the blank and the m, so typing over it joins "one", X and "ore".
    mText->SetSelection(OBRangeSpec(3, 5), 0);
    Press(Character('X'));
    EXPECT_EQ(Text(*mText), "oneXore");
}

TEST_F(OBTxeTextEditingTest, ConsecutiveTypingIsOneEntryUntilTheCaretMovesOrReturnIsTyped)
{
    Fill("start");
    mText->SetSelection(OBRangeSpec(5), 0);
    Type("abc");
    auto* entry = dynamic_cast<OBTxeUndo*>(mUndo.TopUndo());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AtomCount(), 1u);
    // The three letters extended one atom, which now reaches from the old end at 5 to 8.
    EXPECT_EQ(entry->Atom(0).End(), 8);

    mText->SetSelection(OBRangeSpec(1), 0);
    Type("x");
    // Moving the caret ended the entry, so the x must start another.
    EXPECT_NE(mUndo.TopUndo(), entry);

    mText->SetSelection(OBRangeSpec(1), 0);
    Press(Key(OBKey::kEnter));
    Type("y");
    // The Return has an entry of its own, and the y typed right behind it begins a new one with a
    // single atom.
    EXPECT_EQ(dynamic_cast<OBTxeUndo*>(mUndo.TopUndo())->AtomCount(), 1u) << "Return closes the entry";
    // These two undos take back the y and the Return. The next takes the x and the last the "abc",
    // each time putting the caret back where that typing began.
    mUndo.Undo();
    mUndo.Undo();
    EXPECT_EQ(Text(*mText), "sxtartabc");
    mUndo.Undo();
    EXPECT_EQ(Text(*mText), "startabc");
    EXPECT_EQ(Selection(), (OBGenericRange<int>{1, 1}));
    mUndo.Undo();
    EXPECT_EQ(Text(*mText), "start");
    EXPECT_EQ(Selection(), (OBGenericRange<int>{5, 5}));
    // The two redos restore "abc" and then the x, in the order in which they were typed.
    mUndo.Redo();
    mUndo.Redo();
    EXPECT_EQ(Text(*mText), "sxtartabc");
}

TEST_F(OBTxeTextEditingTest, OnlyTheFirstFormatChangeAfterTypingIsRecorded)
{
    Fill("text");
    // One group is open over the typing and both format commands, so they go into the same entry.
    StUndoGroup group(*mText, 1);
    mText->TypeText("more");
    mText->AddUndoCommand(OBTxeUndo::kFormat, -1, -1);
    mText->AddUndoCommand(OBTxeUndo::kFormat, -1, -1);
    // The entry is closed here so that its atoms can be counted. A group is opened again straight
    // away because the guard is still in scope and ends one when it leaves.
    mUndo.EndGroup(*mText);
    mUndo.BeginGroup(1, UndoJoin::No, *mText);
    // One atom for the typing and one for the first format command; the second command added none.
    EXPECT_EQ(dynamic_cast<OBTxeUndo*>(mUndo.TopUndo())->AtomCount(), 2u);
}

// The names are the installation's "Core" string list.
TEST_F(OBTxeTextEditingTest, TheMenuNamesTheAction)
{
    // Several kinds may share a name, as 1 and 3 do, and a kind without a name, such as 99, gives
    // an empty string.
    const std::pair<std::int32_t, const char*> names[] = {
        {1, "Typing"}, {3, "Typing"},     {11, "Delete"},      {4, "Paste"},         {5, "Font"},
        {6, "Size"},   {7, "Style"},      {15, "Color"},       {8, "Alignment"},     {9, "Line Spacing"},
        {10, "Leading"}, {23, "New Tab"}, {24, "Remove Tab"},  {25, "Move Tab"},     {99, ""},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(OBTxeUndo(kind, *mText).GetName(), name) << kind;
    // No group is opened here, so TypeText has to supply an entry and its name by itself.
    mText->TypeText("x");
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Typing");
}

TEST_F(OBTxeTextEditingTest, FormatChangesAreUndoneAndRedoneUnderTheirMenuName)
{
    struct Case {
        const char* name;
        std::int32_t kind;
        std::function<void(OBTxeText&)> change;
        // Boils the format down to one number that must differ before and after the change.
        std::function<std::int32_t(OBTxeText&)> read;
    };
    const OBRangeSpec word(0, 5);
    // The menu name follows the kind given to the group, not the attribute changed: the indent is
    // undone as "Alignment" and the style sheet as "Font".
    const Case cases[] = {
        {"Size", 6, [&](OBTxeText& text) { text.SetFontDesc(OBFontDescSize(18), word, true); },
         [&](OBTxeText& text) { return text.GetFontDesc(word).GetSize(); }},
        {"Alignment", 8,
         [&](OBTxeText& text) { text.SetParagraphDesc(OBParagraphDescAlignment(OBAlignment::Right), word); },
         [&](OBTxeText& text) { return static_cast<std::int32_t>(text.GetParagraphDesc(word).GetAlignment()); }},
        {"Alignment", 8, [&](OBTxeText& text) { text.SetParagraphDesc(OBParagraphDescLeftIndent(36), word); },
         [&](OBTxeText& text) { return text.GetParagraphDesc(word).GetLeftIndent(); }},
        {"Font", 5, [&](OBTxeText& text) { text.SetStyleSheetID(OBStyleSheetID(3, 4, true), word); },
         [&](OBTxeText& text) { return text.StyleSheetIDAt(word).GetParagraphStyleID(); }},
        {"New Tab", 23, [&](OBTxeText& text) { text.SetTab(OBValueTriple(144, 2, 0), word); },
         [&](OBTxeText& text) { return static_cast<std::int32_t>(text.TabsAt(word).size()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The text and the formats of earlier cases stay in place, which is why the value before
        // the change is read anew each time. The undo list, however, is emptied, so the names
        // belong to this case.
        Fill("Hello world");
        const std::int32_t before = test.read(*mText);
        {
            // The change runs inside the group, and the undo name is asked for only after the
            // brace has closed it.
            StUndoGroup group(*mText, test.kind);
            test.change(*mText);
        }
        const std::int32_t after = test.read(*mText);
        // A change without effect would make the comparisons after Undo and Redo pass for nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(mUndo.GetUndoText(), std::string("Undo ") + test.name);
        mUndo.Undo();
        EXPECT_EQ(test.read(*mText), before);
        EXPECT_EQ(mUndo.GetRedoText(), std::string("Redo ") + test.name);
        mUndo.Redo();
        EXPECT_EQ(test.read(*mText), after);
    }
}

TEST_F(OBTxeTextEditingTest, FormatChangesWithoutTheUndoFlagOrWithNothingToChangeRecordNothing)
{
    Fill("Hello world");
    {
        StUndoGroup group(*mText, 6);
        // The size does change here, but the last argument tells the text not to record it, even
        // though a group is open.
        mText->SetFontDesc(OBFontDescSize(18), OBRangeSpec(0, 5), false);
        const OBParagraphDesc current = mText->GetParagraphDesc(OBRangeSpec(0, 5));
        // Sets the alignment that is already there, so there is nothing to record.
        mText->SetParagraphDesc(OBParagraphDescAlignment(current.GetAlignment()), OBRangeSpec(0, 5));
    }
    // Checked after the group has closed; one that stayed empty must not leave an entry behind.
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OBTxeTextEditingTest, EveryEditMarksTheListenerWithinTheSameEvent)
{
    Fill("Some text here");
    OBTxeText source(nullptr, nullptr);
    Insert(source.EngineDocument(), "pasted");
    // The edits run one after the other on the same text, each starting from what the one before
    // left.
    const std::vector<std::function<void()>> edits = {
        [&] { mText->TypeText("typed"); },
        [&] { mText->InsertText("inserted", OBRangeSpec(0, 4), false, true); },
        [&] { mText->DeleteText(OBRangeSpec(0, 2)); },
        [&] { mText->PasteText(source, OBRangeSpec(1)); },
        [&] { Press(Character('k')); },
        [&] { mText->DeleteWordBefore(); },
    };
    for (std::size_t index = 0; index < edits.size(); ++index) {
        // Otherwise an edit that reports nothing could pass on the report of the previous one.
        mListener.values.clear();
        edits[index]();
        OBTimeHandler::Dispatch();
        ASSERT_FALSE(mListener.values.empty()) << index;
        // The first value has to carry bit 1; further values may follow it.
        EXPECT_TRUE(mListener.values.front() & 1) << index;
    }
}

// What undo must give back: the characters and their fonts.
struct Snapshot {
    std::string text;
    // One name per character, so a font that comes back over the wrong stretch shows up even when
    // the text is right.
    std::vector<std::string> fonts;
};

TEST_F(OBTxeTextEditingTest, ARandomRunOfEditsUndoesToTheStartAndRedoesToTheEnd)
{
    Fill("The quick brown fox jumps over the lazy dog.");
    OBTxeText source(nullptr, nullptr);
    Insert(source.EngineDocument(), "PASTE");
    const auto snapshot = [&] {
        Snapshot shot{Text(*mText), {}};
        for (std::int32_t offset = 0; offset < mText->TextLength(); ++offset)
            shot.fonts.push_back(FontNameAt(mText->EngineDocument(), offset));
        return shot;
    };
    // A fixed seed, so the run is the same each time and a failing step can be repeated.
    std::mt19937 random(1);
    // Holds one state per undo entry: states[0] is the start and states[n] the text after the nth
    // entry. The undo and redo loops below index it on that basis.
    std::vector<Snapshot> states{snapshot()};
    // A step that leaves the same entry on top either joined it or recorded nothing, so the last
    // state is overwritten instead of a new one being added. That keeps entries and states in
    // step.
    const OBUndoObject* top = nullptr;
    for (int step = 0; step < 40; ++step) {
        const auto length = mText->TextLength();
        // The + 1 lets the end of the text be chosen too. With 44 characters, at runs from 0 to
        // 44.
        const auto at = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(length + 1));
        // Cut off at the end of the text: at 43 of 44 gives a range of one character, and at 44 an
        // empty one.
        const std::int32_t end = std::min(at + 3, length);
        const auto kind = random() % 5;
        if (kind == 0) {
            mText->SetSelection(OBRangeSpec(at), 0);
            mText->TypeText("ty");
        } else {
            // The kind only labels the entry. Inserting and the font change both run as kind 5,
            // and the names are not checked here.
            StUndoGroup group(*mText, kind == 1 ? 11 : kind == 2 ? 4 : 5);
            if (kind == 1) {
                mText->DeleteText(OBRangeSpec(at, end));
            } else if (kind == 2) {
                mText->PasteText(source, OBRangeSpec(at));
            } else if (kind == 3) {
                mText->InsertText("in", OBRangeSpec(at, end), false, true);
            } else {
                mText->SetFontDesc(OBFontDescName("Times"), OBRangeSpec(at, end), true);
            }
        }
        // Typing at the end of the last typing continues its entry.
        if (mUndo.TopUndo() == top)
            states.back() = snapshot();
        else
            states.push_back(snapshot());
        top = mUndo.TopUndo();
    }
    std::size_t state = states.size() - 1;
    while (mUndo.CanUndo()) {
        mUndo.Undo();
        // Checked before counting down, because state is unsigned and would wrap around below 0.
        ASSERT_GT(state, 0u);
        --state;
        ASSERT_EQ(snapshot().text, states[state].text) << state;
        ASSERT_EQ(snapshot().fonts, states[state].fonts) << state;
    }
    // The entries and the states must run out together; a leftover state would mean an edit that
    // could not be undone.
    EXPECT_EQ(state, 0u);
    while (mUndo.CanRedo()) {
        mUndo.Redo();
        ++state;
        ASSERT_EQ(snapshot().text, states[state].text) << state;
        ASSERT_EQ(snapshot().fonts, states[state].fonts) << state;
    }
    // Redo has to pass through the same states upwards and reach the last one.
    EXPECT_EQ(state, states.size() - 1);
}

class BoundedSurface : public TestSurface {
public:
    // Its bounds match the visible area that the cursor test gives the document.
    BoundedSurface() : TestSurface(nullptr) { mBounds = OBGenericRect<int>(0, 0, 100, 100); }
};

// Writes down the cursors asked for.
class CursorRecorder : public OBUserInteraction {
public:
    OBAnswer Ask(const OBQuestion&) override { return {}; }
    void Beep() override {}
    bool IsBusy() const override { return false; }
    void ShowWatchCursor(bool) override {}
    void SetCursor(std::int32_t kind) override { kinds.push_back(kind); }
    std::vector<std::int32_t> kinds;
};

TEST_F(OBTxeTextEditingTest, TheTextCursorShowsOnlyOverTextOfAnActiveText)
{
    Fill("pointed at");
    // It is handed to nothing here, so the text can reach it only through what its
    // OBUserInteraction base sets up. It is deleted at the end of the test.
    auto* cursors = new CursorRecorder;
    mText->SetPaintSurface(OBPaintSurface(std::make_unique<BoundedSurface>()));
    const txeRect view = OBToTxeRect(OBGenericRect<int>(0, 0, 100, 100));
    const txeMemory visible = txeNewShape(txeGetMemoryOwner(mText->EngineDocument()), &view);
    txeSetAreas(visible, kTxeNoMemory, kTxeNoMemory, mText->EngineDocument());
    txeDisposeShape(visible);
    {
        // Laid out whole, as drawing leaves it.
        txeMemoryUse<txeDocument> document(mText->EngineDocument());
        txeUpdateDocumentHeight(document.get(), txeLayOutLast::Yes);
    }
    const OBGenericPoint<int> overText(10, 5);
    // Five calls give the five expected cursors. The inactive text shows the arrow, the active one
    // the text cursor. The arrow then returns for a point outside, for a point over a selected
    // range and, with a bare caret again, once SetArrowCursor has asked for it.
    mText->CursorAt(overText);
    mText->Activate(true);
    mText->CursorAt(overText);
    mText->CursorAt(OBGenericPoint<int>(-5, -5));
    mText->SetSelection(OBRangeSpec(0, 7), 0);
    mText->CursorAt(overText);
    mText->SetSelection(OBRangeSpec(0), 0);
    mText->SetArrowCursor(true);
    mText->CursorAt(overText);
    EXPECT_EQ(cursors->kinds, (std::vector<std::int32_t>{OBCursorKind::kArrow, OBCursorKind::kText,
                                                          OBCursorKind::kArrow, OBCursorKind::kArrow,
                                                          OBCursorKind::kArrow}));
    delete cursors;
}

TEST(OBAutoCapitalizerTest, CapitalisesSentenceStartsButNotAfterAbbreviationsOrEllipses)
{
    struct Case {
        const char* typed;
        char expected;  // the last character as the engine would receive it
    };
    // The final letter decides each case. A full stop, question mark or exclamation mark followed
    // by blanks makes it a capital, and two blanks do as well as one. A listed abbreviation such
    // as "Mr." or three dots leave it small.
    const Case cases[] = {
        {"a", 'A'},           {"It ran. s", 'S'}, {"Ask Mr. s", 's'}, {"Why? s", 'S'},
        {"Wait... s", 's'},   {"Done!  s", 'S'},  {"no stop s", 's'},
    };
    for (const Case& test : cases) {
        // A new capitalizer for each case. HandleKey gets no text, just the key and offsets, so
        // the object must remember the earlier keys, and those must not carry over to the next
        // case.
        OBAutoCapitalizer capitalizer(OBAutoCapitalizer::SplitAbbreviations("Mr. Dr., e.g."));
        char last = 0;
        std::int32_t offset = 0;
        for (const char* typed = test.typed; *typed; ++typed, ++offset) {
            OBKeyEvent event(false, false, false, OBClock::Time{}, OBKey(*typed, 0));
            capitalizer.HandleKey(event, {offset, offset}, {0, 100});
            // Read back from the event, because the capitalizer changes the key in place.
            last = static_cast<char>(event.GetKey().GetCharacter());
        }
        EXPECT_EQ(last, test.expected) << test.typed;
    }
    // Blanks and commas both separate the entries, and the full stops stay part of them, including
    // the one inside "e.g.".
    EXPECT_EQ(OBAutoCapitalizer::SplitAbbreviations("Mr. Dr., e.g."), (std::vector<std::string>{"Mr.", "Dr.", "e.g."}));

    // The application's own list.
    OBAutoCapitalizer capitalizer;
    const std::string typed = "Ask Dr. w";
    char last = 0;
    for (std::int32_t offset = 0; offset < static_cast<std::int32_t>(typed.size()); ++offset) {
        OBKeyEvent event(false, false, false, OBClock::Time{}, OBKey(typed[offset], 0));
        capitalizer.HandleKey(event, {offset, offset}, {0, 100});
        last = static_cast<char>(event.GetKey().GetCharacter());
    }
    // "Dr." must be in the list used when none is given, or the w would have become a capital.
    EXPECT_EQ(last, 'w');
}

} // namespace
