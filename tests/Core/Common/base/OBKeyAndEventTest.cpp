/*
 * Checks how keys are identified, compared and tracked, and how keyboard and mouse events carry
 * them. A key is built from a character and key code, an ID or a name, and each route leads to the
 * same kinds of ID. Events share one record of the last user action, so tests that depend on it
 * set the clock or the record first.
 */
#include "Core/Common/base/OBKey.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBKeyMap.h"
#include "Core/Common/base/OBMouseEvent.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the typed pair and the ID and name it must give.
struct TypedKey {
    std::int32_t character;
    std::int32_t keyCode;
    std::int32_t keyID;
    const char* name;
};

class TypedKeys : public testing::TestWithParam<TypedKey> {};

} // namespace

TEST_P(TypedKeys, MapToTheirIDAndName)
{
    const TypedKey& typed = GetParam();
    const OBKey key(typed.character, typed.keyCode);
    EXPECT_EQ(key.GetKeyID(), typed.keyID);
    EXPECT_EQ(key.GetName(), typed.name);
}

// The character alone does not settle the key. '5' with code 87 is Num5 but with code 23 a plain
// character, and character 16 is F12 only together with code 111.
INSTANTIATE_TEST_SUITE_P(OBKey, TypedKeys,
                         testing::Values(TypedKey{13, 36, OBKey::kEnter, "Enter"},  // Return
                                         TypedKey{3, 76, OBKey::kEnter, "Enter"},   // keypad Enter
                                         TypedKey{'5', 87, 0x20021, "Num5"},        // keypad digit
                                         TypedKey{'5', 23, OBKey::kCharacterKey, "5"},  // main-row digit
                                         TypedKey{'a', 0, OBKey::kCharacterKey, "a"},
                                         TypedKey{9, 48, 0x20007, "Tab"},
                                         TypedKey{127, 117, 0x20006, "FwdDelete"},
                                         TypedKey{16, 111, 0x20018, "F12"},
                                         TypedKey{16, 1, OBKey::kCharacterKey, "\x10"}));

TEST(OBKey, KeyFromAnIDTakesItsFirstCodePair)
{
    const OBKey enter(OBKey::kEnter);
    EXPECT_EQ(enter.GetCharacter(), 13);
    EXPECT_EQ(enter.GetKeyCode(), 36);
    // An ID that is not in the map gives code 0.
    EXPECT_EQ(OBKeyMap::Instance().FindCode(0x30000), 0u);
}

TEST(OBKey, KeyFromANameIsTheNamedKeyOrACharacterKeyOfItsFirstByte)
{
    EXPECT_EQ(OBKey("F12").GetKeyID(), 0x20018);
    const OBKey letter("q");
    EXPECT_TRUE(letter.IsCharacterKey());
    EXPECT_EQ(letter.GetCharacter(), 'q');
    // A character key made from a name gets no real key code; it stays 0.
    EXPECT_EQ(letter.GetKeyCode(), 0);
    EXPECT_EQ(OBKey("").GetCharacter(), 0);
    EXPECT_TRUE(OBKey("enter").IsCharacterKey()); // names are case-sensitive
}

TEST(OBKey, ClassesCoverExactlyTheirKeys)
{
    // Walks the whole run of IDs so that both ends of each class are tested: 0x2000C is the last
    // page key and 0x2000D the first function key.
    for (std::int32_t id = 0x20000; id <= 0x20025; ++id) {
        const OBKey key(id);
        EXPECT_EQ(key.IsArrowKey(), id <= 0x20003) << id;
        EXPECT_EQ(key.IsPageKey(), id >= 0x20009 && id <= 0x2000C) << id;
        EXPECT_EQ(key.IsFunctionKey(), id >= 0x2000D && id <= 0x2001B) << id;
    }
}

TEST(OBKey, ReturnCharacterEqualsEnterOnlyFromTheCharacterSide)
{
    // Equality depends on the left operand: a character key holding a return matches Enter, but
    // Enter on the left does not match it.
    const OBKey returnCharacter(OBKey("\r"));
    const OBKey enter(OBKey::kEnter);
    EXPECT_TRUE(returnCharacter == enter);
    EXPECT_FALSE(enter == returnCharacter);
    EXPECT_TRUE(enter != returnCharacter);
    EXPECT_FALSE(OBKey("a") == OBKey("b"));
}

TEST(OBKey, KeyStateFollowsPressesAndIgnoresCodesOutOfRange)
{
    OBKey::NoteKeyState(56, true);
    EXPECT_TRUE(OBKey::IsKeyDown(56));
    // Key state is static and outlives the test, so the key is released again.
    OBKey::NoteKeyState(56, false);
    EXPECT_FALSE(OBKey::IsKeyDown(56));
    // Code 128 is out of range: noting it is ignored, and asking about it answers false.
    OBKey::NoteKeyState(128, true);
    EXPECT_FALSE(OBKey::IsKeyDown(128));
}

TEST(OBEvent, EveryNewEventAndEveryCopyRecordsTheLastAction)
{
    using namespace std::chrono_literals;
    OBHandClock clock;
    const StClockSubstitute substitute(clock);
    clock.Advance(5s);
    // The three flags are command, shift and option, in that order.
    const OBKeyEvent typed(true, false, true, clock.Now(), OBKey("x"));
    EXPECT_EQ(OBEvent::GetLastActionTicks(), 5s);
    EXPECT_TRUE(typed.IsCommandDown());
    EXPECT_TRUE(typed.IsOptionDown());
    EXPECT_FALSE(typed.IsHandled());

    // Clearing the record makes sure the next value comes from the copy.
    OBEvent::SetLastActionTicks(0s);
    clock.Advance(7s);
    const OBKeyEvent copy(typed);
    // The copy records the original's time, 5 s, not the current 12 s, which leaves 7 seconds
    // since the last action.
    EXPECT_EQ(OBEvent::GetLastActionTicks(), 5s);
    EXPECT_EQ(copy.GetKey().GetCharacter(), 'x');
    EXPECT_EQ(OBEvent::SecondsSinceLastAction(), 7);
}

TEST(OBMouseEvent, CarriesItsClickAndRecordsTheLastAction)
{
    using namespace std::chrono_literals;
    OBMouseEvent click(false, true, false, 42s, 2, {10, 20});
    EXPECT_EQ(OBEvent::GetLastActionTicks(), 42s);
    EXPECT_EQ(click.GetClickCount(), 2);
    EXPECT_TRUE(click.IsShiftDown());
    click.SetLocation({3, 4});
    EXPECT_EQ(click.GetLocation(), (OBGenericPoint<int>{3, 4}));
    // A listener that overrides nothing answers that the click was not handled.
    EXPECT_FALSE(OBMouseListener().MouseDown(click));
}
