// One line of a plain-text script as the text importer sees it: its text without indentation and without a
// recognised scene number, and the marks by which the importer decides its element.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Which bytes end a word, one flag a byte value.
using OBTextImportSeparators = std::array<bool, 256>;

struct OBTextImportLine {
    std::string text;
    std::int32_t indentation = 0;
    std::int32_t words = 0;
    // No lower-case letter, those of a closing parenthetical extension ("JOHN (cont'd)") aside.
    bool allCapitals = true;
    bool hasOpening = false;
    bool startsWithOpening = false;
    bool hasClosing = false;
    bool endsWithClosing = false;
    bool endsSentence = false;
    bool letterToCapital = false;
    bool endsWithCapital = false;
    bool startsWithDigit = false;
    bool numberAtBothEnds = false;
    std::string sceneNumber;
    std::int32_t blankLinesBefore = 0;
    std::int32_t elementType = 0;

    // Replaces every field from the raw line; an empty raw line is a Scene Heading.
    void Analyse(const std::string& raw, std::int32_t blankBefore, const OBTextImportSeparators& separators);
    // Page furniture, never imported: "(MORE)", "CONTINUED:" and the like, a page number below 500, "Page 3".
    bool IsPageArtifact() const;
    // The line starts with "(" and holds no ")" but at its end.
    bool IsParenthetical() const { return startsWithOpening && (!hasClosing || endsWithClosing); }
    std::int32_t Length() const { return static_cast<std::int32_t>(text.size()); }

private:
    void TakeSceneNumber();
    void MarkShape(const OBTextImportSeparators& separators);
};
