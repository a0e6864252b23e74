/*
 * Turns Qt's key and mouse events into the toolbox's event records. MakeEventRecord sorts by event
 * type and hands key events to MakeKeyEventRecord, where MacKeyOf looks in the table of named keys
 * first and leaves the rest to CharacterKey, which tries digits before typed text. A key without a
 * Mac Roman character gives no record; IsUnholdableCharacter tells a caller when typed text was
 * lost that way. Key and mouse records share MakeRecord, and so the same translation of modifiers
 * and the same clock.
 */
#include "platform/toolbox/QtEvents.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/strings/OBMacRoman.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <array>
#include <unordered_map>

namespace {

// What a key event's message carries of the key: its Mac key code and its Mac Roman character.
struct MacKey {
    UInt16 keyCode;
    unsigned char character;
};

// All function keys share this character, so only the key code tells F1 from F2.
constexpr unsigned char kFunctionCharacter = 16;

const std::unordered_map<int, MacKey>& NamedKeys()
{
    // Built at the first call and constant afterwards. Backtab, which Qt reports for Shift-Tab,
    // has Tab's codes; Shift remains visible in the modifiers.
    static const std::unordered_map<int, MacKey> keys{
        {Qt::Key_Up, {126, 30}},      {Qt::Key_Down, {125, 31}},     {Qt::Key_Left, {123, 28}},
        {Qt::Key_Right, {124, 29}},   {Qt::Key_Return, {36, 13}},    {Qt::Key_Enter, {76, 3}},
        {Qt::Key_Backspace, {51, 8}}, {Qt::Key_Delete, {117, 127}},  {Qt::Key_Tab, {48, 9}},
        {Qt::Key_Backtab, {48, 9}},   {Qt::Key_Escape, {53, 27}},    {Qt::Key_Home, {115, 1}},
        {Qt::Key_End, {119, 4}},      {Qt::Key_PageUp, {116, 11}},   {Qt::Key_PageDown, {121, 12}},
        {Qt::Key_Space, {49, ' '}},   {Qt::Key_Help, {114, 5}},      {Qt::Key_F1, {122, kFunctionCharacter}},
        {Qt::Key_F2, {120, kFunctionCharacter}},  {Qt::Key_F3, {99, kFunctionCharacter}},
        {Qt::Key_F4, {118, kFunctionCharacter}},  {Qt::Key_F5, {96, kFunctionCharacter}},
        {Qt::Key_F6, {97, kFunctionCharacter}},   {Qt::Key_F7, {98, kFunctionCharacter}},
        {Qt::Key_F8, {100, kFunctionCharacter}},  {Qt::Key_F9, {101, kFunctionCharacter}},
        {Qt::Key_F10, {109, kFunctionCharacter}}, {Qt::Key_F11, {103, kFunctionCharacter}},
        {Qt::Key_F12, {111, kFunctionCharacter}}, {Qt::Key_F13, {105, kFunctionCharacter}},
        {Qt::Key_F14, {107, kFunctionCharacter}}, {Qt::Key_F15, {113, kFunctionCharacter}},
    };
    return keys;
}

// Key codes of the digits 0 to 9, on the keypad and on the main row.
constexpr std::array<UInt16, 10> kKeypadDigits{82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
// Indexed by the digit, not by the key's place, and the codes are not in sequence: 5 is 23 but 6
// is 22.
constexpr std::array<UInt16, 10> kMainRowDigits{29, 18, 19, 20, 21, 23, 22, 26, 28, 25};

// Ctrl plays the part of Command and Alt that of Option, which leaves the Meta key to stand for
// Control.
EventModifiers ModifiersOf(Qt::KeyboardModifiers modifiers)
{
    EventModifiers result = 0;
    if (modifiers & Qt::ControlModifier)
        result |= cmdKey;
    if (modifiers & Qt::ShiftModifier)
        result |= shiftKey;
    if (modifiers & Qt::AltModifier)
        result |= optionKey;
    if (modifiers & Qt::MetaModifier)
        result |= controlKey;
    return result;
}

// The window system's key codes of the main row's digits 1 to 9 and 0.
constexpr quint32 kFirstDigitScanCode = 10;
// The ten codes run from 1 to 9 with 0 at the end, as the keys lie on the row.
constexpr quint32 kLastDigitScanCode = 19;

// The digit of a digit key. With Ctrl or Alt held a digit key stays one under Shift, where the keyboard gives the
// sign above it: the element and macro keys are digits.
std::optional<std::size_t> DigitOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::size_t>(key - Qt::Key_0);
    const quint32 code = event.nativeScanCode();
    // Without Ctrl or Alt the typed sign counts, so Shift-1 stays "!" in plain typing.
    const bool command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!command || code < kFirstDigitScanCode || code > kLastDigitScanCode)
        return std::nullopt;
    // Code 10 gives 1, code 18 gives 9, and code 19 gives 10 % 10, which is 0.
    return static_cast<std::size_t>((code - kFirstDigitScanCode + 1) % 10);
}

// The typed character; with Ctrl held Qt gives a control character, the old system the letter.
std::optional<MacKey> CharacterKey(const QKeyEvent& event)
{
    // Digits go first because they have key codes of their own, and because under Ctrl-Shift the
    // text would not give the digit.
    if (const auto digit = DigitOf(event)) {
        const bool keypad = event.modifiers() & Qt::KeypadModifier;
        return MacKey{keypad ? kKeypadDigits[*digit] : kMainRowDigits[*digit],
                      static_cast<unsigned char>('0' + *digit)};
    }
    const int key = event.key();
    char32_t codePoint = 0;
    const QString text = event.text();
    // Text that begins with a control character is passed over for the key itself: Ctrl-C arrives
    // as character 3 and becomes "c", or "C" with Shift.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F)
        codePoint = text.toUcs4().value(0);
    else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        codePoint = (event.modifiers() & Qt::ShiftModifier) ? key : QChar::toLower(static_cast<char32_t>(key));
    if (codePoint == 0)
        return std::nullopt;
    // The record has one byte for the character, so one outside Mac Roman gives no key.
    const auto roman = OBMacRoman::FromCodePoint(codePoint);
    if (!roman)
        return std::nullopt;
    // The key code stays 0 for these keys; the character alone identifies them.
    return MacKey{0, static_cast<unsigned char>(*roman)};
}

// The sign a US keyboard gives under Shift, and the key's own character.
const std::unordered_map<char32_t, char32_t>& UnshiftedSigns()
{
    // This follows the US layout whatever keyboard is in use; a sign missing here stands for
    // itself.
    static const std::unordered_map<char32_t, char32_t> signs{
        {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'},  {'%', '5'},  {'^', '6'}, {'&', '7'}, {'*', '8'},
        {'(', '9'}, {')', '0'}, {'_', '-'}, {'+', '='},  {'{', '['},  {'}', ']'}, {'|', '\\'}, {':', ';'},
        {'"', '\''}, {'<', ','}, {'>', '.'}, {'?', '/'}, {'~', '`'},
    };
    return signs;
}

// The key's character on the keyboard's first level: a digit key by its place, else Qt's key, its shifted sign
// taken back to the key's own.
unsigned char UnmodifiedCharacter(const QKeyEvent& event)
{
    if (const auto digit = DigitOf(event))
        return static_cast<unsigned char>('0' + *digit);
    const int key = event.key();
    // Keys outside printable ASCII, such as the arrows, have no such character and give 0.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return 0;
    const auto code = static_cast<char32_t>(key);
    const auto sign = UnshiftedSigns().find(code);
    // "!" is taken back to "1" and "A" to "a".
    return static_cast<unsigned char>(sign != UnshiftedSigns().end() ? sign->second : QChar::toLower(code));
}

std::optional<MacKey> MacKeyOf(const QKeyEvent& event)
{
    // The table must come before the text: Return, Tab and Backspace give control characters,
    // which CharacterKey would not accept as text.
    const auto named = NamedKeys().find(event.key());
    if (named != NamedKeys().end())
        return named->second;
    return CharacterKey(event);
}

EventRecord MakeRecord(EventKind what, Qt::KeyboardModifiers modifiers)
{
    EventRecord record;
    record.what = what;
    record.when = OBClock::Ticks();
    record.modifiers = ModifiersOf(modifiers);
    return record;
}

} // namespace

std::optional<EventRecord> MakeKeyEventRecord(const QKeyEvent& event)
{
    const auto key = MacKeyOf(event);
    if (!key)
        return std::nullopt;
    const bool press = event.type() == QEvent::KeyPress;
    // Only a press can become autoKey; a release is keyUp even when it belongs to a repeat.
    EventRecord record = MakeRecord(press ? (event.isAutoRepeat() ? autoKey : keyDown) : keyUp, event.modifiers());
    // The unmodified character lies in bits 16 to 23, the key code in bits 8 to 15 and the typed
    // character in the low byte. Shift-A gives 0x610041; the up arrow, with no unmodified
    // character, gives 0x7E1E.
    record.message = (static_cast<UInt32>(UnmodifiedCharacter(event)) << 16) |
                     (static_cast<UInt32>(key->keyCode) << 8) | key->character;
    return record;
}

bool IsUnholdableCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    // Keys without printable text lose nothing, and a key with a Mac equivalent can be held. A
    // Chinese character passes both tests and answers true.
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F || MacKeyOf(event))
        return false;
    return true;
}

std::optional<int> QtKeyForMacKeyCode(UInt16 keyCode)
{
    // Tab and Backtab share code 48 and the map has no fixed order, so Backtab is left out to make
    // the answer Tab. Codes of digits are not in this table and find nothing.
    for (const auto& [qtKey, macKey] : NamedKeys())
        if (macKey.keyCode == keyCode && qtKey != Qt::Key_Backtab)
            return qtKey;
    return std::nullopt;
}

std::optional<EventRecord> MakeEventRecord(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return MakeKeyEventRecord(static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        // A double click arrives as a plain mouseDown, so a caller has to recognise it by other
        // means, such as the times of the records.
        EventRecord record = MakeRecord(event.type() == QEvent::MouseButtonRelease ? mouseUp : mouseDown, mouse.modifiers());
        const QPoint global = mouse.globalPosition().toPoint();
        record.where = {static_cast<SInt16>(global.y()), static_cast<SInt16>(global.x())};
        // The old system's contextual click was a Control-click.
        if (mouse.button() == Qt::RightButton)
            record.modifiers |= controlKey;
        // Control is added on the right button's release as well as its press, so both records of
        // the click agree.
        return record;
    }
    default:
        // Other events, mouse moves among them, have no record here.
        return std::nullopt;
    }
}

EventModifiers GetCurrentKeyModifiers()
{
    // This asks the window system for the keys held now, where keyboardModifiers would give the
    // state as of the last event Qt handled.
    return ModifiersOf(QGuiApplication::queryKeyboardModifiers());
}
