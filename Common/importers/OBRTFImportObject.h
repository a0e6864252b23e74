// Reads a file in Rich Text Format: its groups, a fixed set of control words, the font table and the style sheet;
// every other destination is skipped. Formatted, the text goes into the target with its font, size, style, alignment
// and, in a script, the element of its paragraph style (elsewhere its indents); extracted, the text alone goes into a
// string, upper-cased where the capitals style is on, for the plain-text importer to read. A damaged file is refused
// whole with an OBException naming the fault.
#pragma once

#include "Common/importers/OBImportObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OBRTFImportObject : public OBImportObject {
public:
    // Groups nested deeper than this are refused.
    static constexpr std::size_t kDeepestNesting = 500;

    // Formatted import into the target.
    OBRTFImportObject(OBTxeText& target, OBIStream& input, std::string fileName);
    // Extraction: the Mac OS Roman text is appended to `extracted`; the target is left alone.
    OBRTFImportObject(OBTxeText& target, OBIStream& input, std::string fileName, std::string& extracted);

    // At most 100 input bytes a step; the position is the stream position.
    bool DoStep(std::uint32_t& position) override;
    // The stream's size and 1.
    std::uint32_t GetStepCount() override;
    // Characters of \u words that Mac OS Roman cannot hold, each now a "?".
    std::size_t ReplacedCharacters() const { return mReplaced; }

private:
    // What a group saves and its closing brace restores.
    struct State {
        std::string fontName;
        std::int32_t fontSize = 12;
        std::uint32_t style = 0;
        std::int32_t alignment = 0;
        std::int32_t elementType = 2;
        std::int32_t firstIndent = -1;
        std::int32_t rightIndent = -1;
        std::int32_t leftIndent = -1;
        std::int32_t unicodeFallback = 1;
    };
    struct ControlWord {
        std::string word;
        std::string parameterText;
        std::int32_t parameter = -1;
    };
    struct FontEntry {
        std::int32_t number;
        std::string name;
    };

    static constexpr int kEnd = -1;

    // The next byte, 0 to 255, the last pushed back first; kEnd at the end of the input.
    int ReadChar();
    // Refuses the file, saying where it ended, at the end of the input.
    int ReadCharInside(const char* where);
    void PushBack(int c);
    bool AtEndOfInput() const;
    void ParseByte(int c);
    ControlWord ReadEscape(const char* where);
    ControlWord ReadControlWord(const char* where);
    ControlWord ReadControlSymbol(int symbol, const char* where);
    void Dispatch(const ControlWord& word);
    void DispatchFormat(std::int32_t code, const ControlWord& word);
    void DispatchCharacter(std::int32_t code);
    void OpenGroup();
    void CloseGroup();
    // Through the Windows table once the file declared that character set.
    void AppendChar(unsigned char byte);
    // As it stands, in Mac OS Roman.
    void AppendByte(unsigned char byte);
    // A byte of text, unless it is a fallback of the \u word before it.
    void AppendTextByte(unsigned char byte);
    void AppendUnicode(std::int32_t parameter);
    void FlushText();
    void InsertFormatted();
    void SkipGroup();
    // A font table or style sheet, to the brace that closes its group: each control word and each name in turn (the
    // name still to be read).
    void ReadTable(const char* where, const std::function<void(const ControlWord&)>& onWord,
                   const std::function<void()>& onName);
    void ReadFontTable();
    void ReadStyleSheet();
    // The bytes up to one of the stop bytes, which is pushed back; at most `longest` of them kept.
    std::string ReadName(const char* stops, std::size_t longest, const char* where);
    void SelectFont(std::int32_t number);
    void SetFlag(const ControlWord& word, std::uint32_t bits, bool clearsAll = false);
    std::int32_t ClampToPage(std::int32_t points) const;
    [[noreturn]] void Refuse(const std::string& reason) const;

    std::array<std::int32_t, 300> mStyleMap;
    State mState;
    bool mLastWasReturn = false;
    std::vector<State> mGroups;
    std::string mPending;
    std::vector<FontEntry> mFonts;
    std::vector<int> mPushedBack;
    std::int32_t mCharacterSet = 0;
    std::string* mExtracted = nullptr;
    bool mStarted = false;
    std::int32_t mFallbackToSkip = 0;
    std::size_t mReplaced = 0;
};
