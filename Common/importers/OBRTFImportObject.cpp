/*
 * Parses RTF byte by byte and puts its text at the end of the target, or into a string. ParseByte
 * splits the input into text, groups and control words; Dispatch turns words into changes of
 * mState, characters or skipped groups. Text gathers in mPending, and FlushText must write it
 * before mState changes, since it is inserted with the state of that moment. Opening a group saves
 * mState and closing it restores it. Font table and style sheet are read whole into mFonts and
 * mStyleMap, so they must precede the words that look them up.
 */
#include "Common/importers/OBRTFImportObject.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeRecords.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kScreenplayFont = "Courier Ombrel";
constexpr std::int32_t kNotRTFMessage = 221;
constexpr int kBytesPerStep = 100;
constexpr std::size_t kLongestPending = 2500;
constexpr std::size_t kLongestFontName = 32;
// The rest of a longer word is read and dropped, which cannot turn it into a listed one, as those
// have ten letters at most.
constexpr std::size_t kLongestWord = 32;
constexpr std::size_t kLongestParameter = 12;
// Higher style numbers share this entry, in the style sheet as in the text: \s450 is taken as 299.
constexpr std::int32_t kLastStyle = 299;
constexpr std::int32_t kSmallestSize = 1;
constexpr std::int32_t kLargestSize = 200;
constexpr std::int32_t kTwipsPerPoint = 20;

constexpr std::uint32_t kBold = 0x0001;
constexpr std::uint32_t kItalic = 0x0002;
constexpr std::uint32_t kUnderline = 0x0004;
constexpr std::uint32_t kDoubleUnderline = 0x0084;
constexpr std::uint32_t kWordUnderline = 0x0104;
constexpr std::uint32_t kDottedUnderline = 0x0204;
constexpr std::uint32_t kNoUnderline = 0x0304;
constexpr std::uint32_t kStrikeThrough = 0x0800;
constexpr std::uint32_t kCapitals = 0x8000;

// Dispatch skips the group of every code from kColorTable to kObject, so a new word belongs in
// that stretch only if its group holds nothing to import. Codes in kCharacterReplies must also fit
// an unsigned char.
enum Code : std::int32_t {
    kNone = 0, kFontTable = 1, kColorTable, kFooter, kHeader, kPicture, kField, kIndexEntry, kContentsEntry, kInfo,
    kAuthor, kObject, kStyleSheet, kCaps, kStyle, kParagraphDefaults, kPlain, kBoldWord, kItalicWord, kOutline, kShadow,
    kUnderlineWord, kWordUnderlineWord, kDottedUnderlineWord, kDoubleUnderlineWord, kNoUnderlineWord, kParagraph,
    kFont, kFontSize, kLeft, kRight, kJustified, kCentred, kLeftQuote, kRightQuote, kLeftDoubleQuote,
    kRightDoubleQuote, kEmDash, kEnDash, kLine, kTab, kBullet, kPageBreak, kFirstIndent, kRightIndent, kLeftIndent,
    kStrike, kAnsi, kMac, kUnicode, kUnicodeFallback
};

constexpr std::pair<std::string_view, Code> kControlWords[] = {
    {"fonttbl", kFontTable}, {"colortbl", kColorTable}, {"footer", kFooter}, {"header", kHeader}, {"pict", kPicture},
    {"field", kField}, {"xe", kIndexEntry}, {"tc", kContentsEntry}, {"info", kInfo}, {"author", kAuthor},
    {"object", kObject}, {"stylesheet", kStyleSheet}, {"caps", kCaps}, {"s", kStyle}, {"pard", kParagraphDefaults},
    {"plain", kPlain}, {"b", kBoldWord}, {"i", kItalicWord}, {"outl", kOutline}, {"shad", kShadow},
    {"ul", kUnderlineWord}, {"ulw", kWordUnderlineWord}, {"uld", kDottedUnderlineWord}, {"uldb", kDoubleUnderlineWord},
    {"ulnone", kNoUnderlineWord}, {"par", kParagraph}, {"f", kFont}, {"fs", kFontSize}, {"ql", kLeft}, {"qr", kRight},
    {"qj", kJustified}, {"qc", kCentred}, {"lquote", kLeftQuote}, {"rquote", kRightQuote},
    {"ldblquote", kLeftDoubleQuote}, {"rdblquote", kRightDoubleQuote}, {"emdash", kEmDash}, {"endash", kEnDash},
    {"line", kLine}, {"tab", kTab}, {"bullet", kBullet}, {"pagebb", kPageBreak}, {"fi", kFirstIndent},
    {"ri", kRightIndent}, {"li", kLeftIndent}, {"strike", kStrike}, {"ansi", kAnsi}, {"mac", kMac},
    {"u", kUnicode}, {"uc", kUnicodeFallback}};

// The Mac OS Roman byte each character word appends.
constexpr std::pair<unsigned char, char> kCharacterReplies[] = {
    {kLeftQuote, '\xD4'}, {kRightQuote, '\xD5'}, {kLeftDoubleQuote, '\xD2'}, {kRightDoubleQuote, '\xD3'},
    {kEmDash, '\xD1'},    {kEnDash, '\xD0'},     {kBullet, '\xA5'}};

Code CodeOf(std::string_view word)
{
    const auto* found = std::find_if(std::begin(kControlWords), std::end(kControlWords),
                                     [word](const auto& entry) { return entry.first == word; });
    return found != std::end(kControlWords) ? found->second : kNone;
}

// Windows code page 1252 to Mac OS Roman for 0xC0 and up; 0 where the file's byte stays as it is.
const std::array<unsigned char, 128>& AnsiTable()
{
    // Built on first use and indexed by the byte less 0x80. For example 0xE9, e acute, looks up
    // U+00E9 and stores 0x8E at index 0x69. Entries for 0x80 to 0xBF stay 0.
    static const std::array<unsigned char, 128> table = [] {
        std::array<unsigned char, 128> entries{};
        constexpr unsigned char kUnconverted[] = {0xD0, 0xD2, 0xD7, 0xD9, 0xDA, 0xDB, 0xDE, 0xDF, 0xF0, 0xF7, 0xFD, 0xFE};
        for (unsigned byte = 0xC0; byte <= 0xFF; ++byte) {
            if (std::find(std::begin(kUnconverted), std::end(kUnconverted), byte) != std::end(kUnconverted))
                continue;
            // From 0xC0 up, code page 1252 agrees with Unicode, so the byte serves as the code
            // point.
            const std::optional<char> roman = OBMacRoman::FromCodePoint(byte);
            entries[byte - 0x80] = roman ? static_cast<unsigned char>(*roman) : 0;
        }
        // Mac OS Roman has no Y acute, so Y with diaeresis stands in. Set after the loop, which
        // would otherwise overwrite it.
        entries[0xDD - 0x80] = 0xD9;
        return entries;
    }();
    return table;
}

bool IsAsciiLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(int c)
{
    return c >= '0' && c <= '9';
}

int HexValue(int c)
{
    if (IsAsciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// -1 when absent or beyond 32 bits.
std::int32_t ParameterValue(std::string_view text)
{
    std::int32_t value = -1;
    // A written -1 looks the same as an absent number or one that does not fit; SetFlag goes by
    // parameterText instead.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

std::string AdditionalString(std::int32_t index)
{
    return OBGetResString({"Additional Strings", index});
}

std::string Upper(std::string text)
{
    OBStringUtil::ToUpper(text);
    return text;
}

// The element a style sheet's entry names; 0 for an empty name.
std::int32_t ElementOfStyleName(const std::string& name)
{
    if (name.empty())
        return 0;
    const std::string upper = Upper(name);
    if (upper == "NORMAL" || upper == "ACTION")
        return OBElement::kAction;
    if (upper == "DIALOG" || name == AdditionalString(37))
        return OBElement::kDialogue;
    if (upper == "PAREN" || upper == Upper(AdditionalString(36)))
        return OBElement::kParenthetical;
    if (upper == "TRANS" || upper == Upper(AdditionalString(38)))
        return OBElement::kTransition;
    if (upper == "SCENE" || upper == "SLUG" || name == AdditionalString(33))
        return OBElement::kSceneHeading;
    if (upper == "CHARACTER" || upper == Upper(AdditionalString(35)))
        return OBElement::kCharacter;
    return OBElement::kGeneral;
}

} // namespace

OBRTFImportObject::OBRTFImportObject(OBTxeText& target, OBIStream& input, std::string fileName)
    : OBImportObject(target, input, std::move(fileName))
{
    // Styles that the sheet does not name count as action.
    mStyleMap.fill(OBElement::kAction);
    mState.fontName = kScreenplayFont;
}

OBRTFImportObject::OBRTFImportObject(OBTxeText& target, OBIStream& input, std::string fileName, std::string& extracted)
    : OBRTFImportObject(target, input, std::move(fileName))
{
    // Only the address is kept, so the string must outlive the import. Text is added to what it
    // already holds, and the target still supplies the page width for indents.
    mExtracted = &extracted;
}

std::uint32_t OBRTFImportObject::GetStepCount()
{
    // One more than the size, as DoStep adds one to its position: a file of 500 bytes ends at 501
    // of 501, and an empty one still counts one step.
    return static_cast<std::uint32_t>(Input().GetSize()) + 1;
}

void OBRTFImportObject::Refuse(const std::string& reason) const
{
    throw OBException("This RTF file is damaged: " + reason + ".", 0);
}

bool OBRTFImportObject::DoStep(std::uint32_t& position)
{
    if (!mStarted) {
        mStarted = true;
        const int first = ReadChar();
        if (first != '{')
            throw OBException(OBOmbrelString(kNotRTFMessage), 0);
        PushBack(first);
    }
    // Counts calls of ParseByte, not bytes: one call may take a whole control word, skipped group
    // or font table, so the position can advance by far more than 100.
    for (int count = 0; count < kBytesPerStep; ++count) {
        const int c = ReadChar();
        if (c == kEnd)
            break;
        ParseByte(c);
    }
    position = static_cast<std::uint32_t>(Input().GetPosition()) + 1;
    if (!AtEndOfInput())
        return true;
    if (!mGroups.empty())
        Refuse("it ends inside a group");
    return false;
}

int OBRTFImportObject::ReadChar()
{
    if (!mPushedBack.empty()) {
        const int c = mPushedBack.back();
        mPushedBack.pop_back();
        return c;
    }
    if (Input().AtEnd())
        return kEnd;
    std::uint8_t byte = 0;
    Input().ReadBytes(&byte, 1);
    return byte;
}

// For places where the input may not end: Refuse throws, so callers get a real byte and need not
// test for kEnd.
int OBRTFImportObject::ReadCharInside(const char* where)
{
    const int c = ReadChar();
    if (c == kEnd)
        Refuse(std::string("it ends inside ") + where);
    return c;
}

// Dropping kEnd lets callers give back whatever ended their loop, and keeps AtEndOfInput from
// seeing a byte that is not there.
void OBRTFImportObject::PushBack(int c)
{
    if (c != kEnd)
        mPushedBack.push_back(c);
}

bool OBRTFImportObject::AtEndOfInput() const
{
    return mPushedBack.empty() && Input().AtEnd();
}

void OBRTFImportObject::ParseByte(int c)
{
    switch (c) {
    case '\\': {
        const int next = ReadCharInside("a control word");
        if (next == '\\' || next == '{' || next == '}') {
            AppendTextByte(static_cast<unsigned char>(next));
            return;
        }
        PushBack(next);
        Dispatch(ReadEscape("a control word"));
        return;
    }
    case '{':
        OpenGroup();
        return;
    case '}':
        CloseGroup();
        return;
    // Line ends in the file only wrap it; they are not text and do not use up Unicode fallback.
    case '\r':
    case '\n':
        return;
    default:
        AppendTextByte(static_cast<unsigned char>(c));
    }
}

OBRTFImportObject::ControlWord OBRTFImportObject::ReadEscape(const char* where)
{
    const int c = ReadCharInside(where);
    if (std::string_view("'|~-_:*").find(static_cast<char>(c)) != std::string_view::npos)
        return ReadControlSymbol(c, where);
    PushBack(c);
    return ReadControlWord(where);
}

// Reads letters, an optional minus and digits. From \fs24 Hello it takes fs and 24 and swallows
// the one space that ends the word; from \b0} it takes b and 0 and gives the brace back.
OBRTFImportObject::ControlWord OBRTFImportObject::ReadControlWord(const char* where)
{
    ControlWord word;
    int c = ReadCharInside(where);
    for (; IsAsciiLetter(c); c = ReadChar()) {
        if (word.word.size() <= kLongestWord)
            word.word += static_cast<char>(c);
    }
    if (c == '-') {
        word.parameterText += '-';
        c = ReadChar();
    }
    for (; IsAsciiDigit(c); c = ReadChar()) {
        if (word.parameterText.size() <= kLongestParameter)
            word.parameterText += static_cast<char>(c);
    }
    if (c != ' ')
        PushBack(c);
    word.parameter = ParameterValue(word.parameterText);
    return word;
}

OBRTFImportObject::ControlWord OBRTFImportObject::ReadControlSymbol(int symbol, const char* where)
{
    ControlWord word;
    word.word = static_cast<char>(symbol);
    if (symbol != '\'') {
        const int c = ReadChar();
        if (c != ' ')
            PushBack(c);
        return word;
    }
    // Two hexadecimal digits; a byte that is none is left for the parser.
    std::int32_t value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const int c = ReadCharInside(where);
        if (HexValue(c) < 0) {
            PushBack(c);
            return word;
        }
        // \'e9 gives 14 * 16 + 9 = 233.
        value = value * 16 + HexValue(c);
        word.parameterText += static_cast<char>(c);
    }
    word.parameter = value;
    return word;
}

void OBRTFImportObject::Dispatch(const ControlWord& word)
{
    // Text gathered so far belongs to the state before this word, so it goes out first.
    FlushText();
    if (word.word == "'") {
        if (word.parameter >= 0)
            AppendTextByte(static_cast<unsigned char>(word.parameter));
        return;
    }
    // Marks a destination that a reader may ignore; here the rest of the group is dropped whatever
    // word follows.
    if (word.word == "*") {
        SkipGroup();
        return;
    }
    const Code code = CodeOf(word.word);
    switch (code) {
    case kNone:
        return;
    case kFontTable:
        ReadFontTable();
        return;
    case kStyleSheet:
        ReadStyleSheet();
        return;
    case kUnicode:
        AppendUnicode(word.parameter);
        return;
    default:
        // Relies on the order of Code: these ten words introduce groups whose contents are not
        // imported.
        if (code >= kColorTable && code <= kObject)
            SkipGroup();
        else
            DispatchFormat(code, word);
    }
}

void OBRTFImportObject::DispatchFormat(std::int32_t code, const ControlWord& word)
{
    const std::int32_t parameter = word.parameter;
    switch (code) {
    case kCaps: SetFlag(word, kCapitals, true); return;
    case kStyle:
        // A style number that is absent or negative names no style.
        if (parameter >= 0)
            mState.elementType = mStyleMap[static_cast<std::size_t>(std::min(parameter, kLastStyle))];
        return;
    case kParagraphDefaults:
        mState.style = 0;
        mState.firstIndent = mState.rightIndent = mState.leftIndent = -1;
        return;
    case kPlain: {
        const std::int32_t fallback = mState.unicodeFallback;
        mState = State();
        mState.fontName = kScreenplayFont;
        mState.unicodeFallback = fallback;
        return;
    }
    case kBoldWord: SetFlag(word, kBold); return;
    case kItalicWord: SetFlag(word, kItalic); return;
    case kUnderlineWord: SetFlag(word, kUnderline); return;
    case kWordUnderlineWord: mState.style |= kWordUnderline; return;
    case kDottedUnderlineWord: mState.style |= kDottedUnderline; return;
    case kDoubleUnderlineWord: mState.style |= kDoubleUnderline; return;
    case kNoUnderlineWord: mState.style &= ~kNoUnderline; return;
    case kStrike: SetFlag(word, kStrikeThrough); return;
    case kFont: SelectFont(parameter); return;
    // RTF gives sizes in half points: \fs24 is 12 points. A missing number, -1, halves to 0 and is
    // raised to 1.
    case kFontSize: mState.fontSize = std::clamp(parameter / 2, kSmallestSize, kLargestSize); return;
    // The numbers are cast to OBAlignment in InsertFormatted, so they must match its values.
    case kLeft: mState.alignment = 0; return;
    case kRight: mState.alignment = 2; return;
    case kJustified: mState.alignment = 3; return;
    case kCentred: mState.alignment = 1; return;
    case kFirstIndent:
        // Division drops fractions, so less than 20 twips either way, including the -1 of a
        // missing number, changes nothing. The same test guards the other two indents.
        if (parameter / kTwipsPerPoint != 0)
            mState.firstIndent = parameter / kTwipsPerPoint;
        return;
    // Turned from a distance to the right edge into a position from the left: with a page area 468
    // points wide, \ri1440 is 72 points and gives 396.
    case kRightIndent:
        if (parameter / kTwipsPerPoint != 0)
            mState.rightIndent = ClampToPage(Target().PageAreaBounds().mDimension.mWidth - parameter / kTwipsPerPoint);
        return;
    case kLeftIndent:
        if (parameter / kTwipsPerPoint != 0)
            mState.leftIndent = ClampToPage(parameter / kTwipsPerPoint);
        return;
    case kAnsi:
    case kMac: mCharacterSet = code; return;
    // Held in mState, so a closing group brings the outer count back. A missing or negative number
    // counts as 0.
    case kUnicodeFallback: mState.unicodeFallback = std::max(parameter, 0); return;
    default: DispatchCharacter(code);
    }
}

void OBRTFImportObject::DispatchCharacter(std::int32_t code)
{
    switch (code) {
    case kParagraph: AppendChar('\r'); return;
    case kLine: AppendChar(static_cast<unsigned char>(OBTxeText::LineBreakCharacter())); return;
    case kTab: AppendChar('\t'); return;
    case kPageBreak: AppendChar(static_cast<unsigned char>(OBTxeEngineGlobals()->characterCodes[kTxePageBreakCode - 1])); return;
    default: break;
    }
    const auto* found = std::find_if(std::begin(kCharacterReplies), std::end(kCharacterReplies),
                                     [code](const auto& entry) { return entry.first == code; });
    if (found != std::end(kCharacterReplies))
        AppendChar(static_cast<unsigned char>(found->second));
}

// \b and \b1 set the bits and \b0 clears them, judged by the first character of the number. With
// clearsAll, as for \caps, the zero form empties the whole style.
void OBRTFImportObject::SetFlag(const ControlWord& word, std::uint32_t bits, bool clearsAll)
{
    if (word.parameterText.empty() || word.parameterText.front() != '0')
        mState.style |= bits;
    else
        mState.style = clearsAll ? 0 : mState.style & ~bits;
}

std::int32_t OBRTFImportObject::ClampToPage(std::int32_t points) const
{
    // std::clamp needs an upper bound no lower than its lower one, so a negative width counts as
    // 0.
    return std::clamp(points, 0, std::max(Target().PageAreaBounds().mDimension.mWidth, 0));
}

void OBRTFImportObject::OpenGroup()
{
    if (mGroups.size() >= kDeepestNesting)
        Refuse("its groups are nested too deeply");
    mGroups.push_back(mState);
    FlushText();
}

// Text goes out under the inner state before the outer one returns. A Unicode fallback still being
// skipped ends with its group, so it cannot eat text after the brace. A closing brace with no open
// group restores nothing.
void OBRTFImportObject::CloseGroup()
{
    FlushText();
    mFallbackToSkip = 0;
    if (mGroups.empty())
        return;
    mState = mGroups.back();
    mGroups.pop_back();
}

void OBRTFImportObject::AppendTextByte(unsigned char byte)
{
    if (mFallbackToSkip > 0) {
        --mFallbackToSkip;
        return;
    }
    AppendChar(byte);
}

void OBRTFImportObject::AppendUnicode(std::int32_t parameter)
{
    // Code points above 32767 are written negative.
    const auto codePoint = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
    const std::optional<char> roman = OBMacRoman::FromCodePoint(codePoint);
    if (!roman)
        ++mReplaced;
    // Already Mac OS Roman: it must not pass through the Windows table.
    AppendByte(static_cast<unsigned char>(roman.value_or('?')));
    mFallbackToSkip = mState.unicodeFallback;
}

void OBRTFImportObject::AppendChar(unsigned char byte)
{
    if (mCharacterSet == kAnsi && byte >= 0x80 && AnsiTable()[byte - 0x80] != 0)
        byte = AnsiTable()[byte - 0x80];
    AppendByte(byte);
}

void OBRTFImportObject::AppendByte(unsigned char byte)
{
    // Runs of paragraph marks give one paragraph break.
    if (byte == '\r' && mLastWasReturn)
        return;
    // Kept across flushes, so the marks of two \par words in a row still count as one run.
    mLastWasReturn = byte == '\r';
    // Flushing before the byte is added keeps mPending at 2500 bytes or fewer; both parts go out
    // under the same state.
    if (mPending.size() >= kLongestPending)
        FlushText();
    mPending += static_cast<char>(byte);
}

// Writes mPending out as mState stands and empties it. With nothing pending it does nothing, so
// callers need not test.
void OBRTFImportObject::FlushText()
{
    if (mPending.empty())
        return;
    if (mExtracted != nullptr) {
        std::string text = mPending;
        // A plain string has no style to show capitals with, so the letters themselves change.
        if ((mState.style & kCapitals) != 0)
            OBStringUtil::ToUpper(text);
        *mExtracted += text;
    } else if (mPending == "\r") {
        Target().InsertString(mPending, gDocumentEndSpec);
    } else {
        InsertFormatted();
    }
    mPending.clear();
}

void OBRTFImportObject::InsertFormatted()
{
    OBTxeText& target = Target();
    const std::int32_t start = target.TextLength();
    target.InsertString(mPending, gDocumentEndSpec);
    const OBRangeSpec inserted(start, start + static_cast<std::int32_t>(mPending.size()));
    OBFontDesc font;
    font.SetName(mState.fontName);
    font.SetSize(mState.fontSize);
    font.SetStyle(mState.style);
    // Marks the bits that are off as meant too, so the run gets exactly this style.
    font.SetValidStyles(OBFontDesc::kAllStyles);
    target.SetFontDesc(font, inserted, false);
    target.SetParagraphDesc(OBParagraphDescAlignment(static_cast<OBAlignment>(mState.alignment)), inserted);
    if (OBSPText* script = ScriptText()) {
        if (const OBElement* element = script->Elements().FindByType(mState.elementType))
            script->SetElement(*element, OBRangeSpec(start), true);
        // A script leaves here, so indents from the file reach only texts that are not scripts.
        return;
    }
    if (mState.leftIndent != -1)
        target.SetParagraphDesc(OBParagraphDescLeftIndent(mState.leftIndent), inserted);
    if (mState.rightIndent != -1)
        target.SetParagraphDesc(OBParagraphDescRightIndent(mState.rightIndent), inserted);
}

// Starts inside the group, at depth 1, and reads to its closing brace, which goes back so that the
// caller closes the group in its usual way. In 0f{a}1b} the inner pair takes the depth to 2 and
// back to 1, and the last brace ends the loop.
void OBRTFImportObject::SkipGroup()
{
    for (std::int32_t depth = 1; depth > 0;) {
        const int c = ReadCharInside("a skipped group");
        if (c == '\\') {
            // The byte after a backslash is passed over, so an escaped brace does not change the
            // depth.
            ReadCharInside("a skipped group");
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            PushBack(c);
        }
    }
}

// Reads up to a stop character, which goes back for ReadTable. Tabs are left out, and characters
// past the longest length are read and dropped.
std::string OBRTFImportObject::ReadName(const char* stops, std::size_t longest, const char* where)
{
    std::string name;
    for (int c = ReadCharInside(where);; c = ReadCharInside(where)) {
        if (std::string_view(stops).find(static_cast<char>(c)) != std::string_view::npos) {
            PushBack(c);
            return name;
        }
        if (c != '\t' && name.size() < longest)
            name += static_cast<char>(c);
    }
}

// Walks a whole table, from just after its control word to its closing brace. Entry groups are
// counted in depth rather than saved in mGroups, since nothing in the table changes mState. The
// first byte of a name is given back before onName, which must read at least that byte or the loop
// would stand still.
void OBRTFImportObject::ReadTable(const char* where, const std::function<void(const ControlWord&)>& onWord,
                                  const std::function<void()>& onName)
{
    for (std::size_t depth = 1; depth >= 1;) {
        const int c = ReadCharInside(where);
        if (c == '\\') {
            const ControlWord word = ReadEscape(where);
            if (word.word == "*")
                SkipGroup();
            else
                onWord(word);
        } else if (c == '{') {
            if (++depth + mGroups.size() > kDeepestNesting)
                Refuse("its groups are nested too deeply");
        } else if (c == '}') {
            --depth;
        } else if (c != ';' && c != '\r' && c != '\n') {
            PushBack(c);
            onName();
        }
    }
    // The table's group is closed here: what it saved is dropped, not restored.
    if (!mGroups.empty())
        mGroups.pop_back();
}

// Remembers the last \f number until a name comes: {\f2\fswiss Helvetica;} sets 2, ignores fswiss
// and adds Helvetica as font 2.
void OBRTFImportObject::ReadFontTable()
{
    constexpr const char* kWhere = "its font table";
    std::int32_t number = 0;
    ReadTable(
        kWhere,
        [&number](const ControlWord& word) {
            if (word.word == "f")
                number = word.parameter;
        },
        [&] { mFonts.push_back({number, ReadName("\\{};", kLongestFontName, kWhere)}); });
}

// The remembered number starts at 0, so a first entry without one, as in {Normal;}, sets style 0
// to action. {\s3 Scene;} makes style 3 a scene heading, which \s3 in the text then selects.
void OBRTFImportObject::ReadStyleSheet()
{
    constexpr const char* kWhere = "its style sheet";
    std::int32_t number = 0;
    ReadTable(
        kWhere,
        [&number](const ControlWord& word) {
            // A style number that is absent or negative names no style.
            if (word.word == "s" && word.parameter >= 0)
                number = std::min(word.parameter, kLastStyle);
        },
        [&] {
            if (const std::int32_t type = ElementOfStyleName(ReadName("\\{};\r\n", std::string::npos, kWhere)))
                mStyleMap[static_cast<std::size_t>(number)] = type;
        });
}

void OBRTFImportObject::SelectFont(std::int32_t number)
{
    const auto found = std::find_if(mFonts.begin(), mFonts.end(),
                                    [number](const FontEntry& entry) { return entry.number == number; });
    if (found == mFonts.end())
        return;
    // A font that OBFontTable does not contain becomes Courier, and Courier, whether named or
    // substituted, becomes the screenplay font.
    mState.fontName = OBFontTable::Instance().Contains(found->name) ? found->name : "Courier";
    if (mState.fontName == "Courier")
        mState.fontName = kScreenplayFont;
}
