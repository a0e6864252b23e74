// The format commands of one text, whatever pane shows it: each change is one undo step on the selection, and
// each status rule enables and checks the menu item of its command.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstdint>
#include <string>

class OBCommandUIObject;
class OBRangeSpec;
class OBTxeText;

// Undo kinds of the format commands; the undo entry names each one.
namespace OBTxeUndoKind {
inline constexpr std::int32_t kPaste = 4;
inline constexpr std::int32_t kFont = 5;
inline constexpr std::int32_t kSize = 6;
inline constexpr std::int32_t kStyle = 7;
inline constexpr std::int32_t kAlignment = 8;
inline constexpr std::int32_t kSpacing = 9;
inline constexpr std::int32_t kLeading = 10;
inline constexpr std::int32_t kDelete = 11;
inline constexpr std::int32_t kColor = 15;
inline constexpr std::int32_t kPageBreak = 19;
inline constexpr std::int32_t kChangeCase = 21;
inline constexpr std::int32_t kSpaceBefore = 22;
} // namespace OBTxeUndoKind

class OBTxeCmdHandler {
public:
    // The selection font reads no further than this many characters into a long selection.
    static constexpr std::int32_t kFontSampleLength = 10000;
    static constexpr std::int32_t kMaxSpaceBeforeLines = 30;
    static constexpr std::int32_t kMinFontSize = 1;
    static constexpr std::int32_t kMaxFontSize = 200;

    explicit OBTxeCmdHandler(OBTxeText& text) : mText(text) {}
    virtual ~OBTxeCmdHandler() = default;
    OBTxeCmdHandler(const OBTxeCmdHandler&) = delete;
    OBTxeCmdHandler& operator=(const OBTxeCmdHandler&) = delete;

    OBTxeText& Text() const { return mText; }

    void SetAlignment(OBAlignment alignment);
    // 16.16 fixed: 0 single, 0x18000 one and a half, 0x20000 double.
    void SetSpacing(std::int32_t spacing);
    // -2 to 1.
    void SetLeading(std::int32_t leading);
    // Gives the paragraph the opposite of the selection's new-page flag.
    void TogglePageBreak();
    void SetSpaceBefore(std::int32_t lines);
    // Plain (0) clears every style; another bit is cleared when the whole selection has it, else set.
    void ToggleStyle(std::uint32_t bit);
    void SetFontName(const std::string& name);
    void SetFontSize(std::int32_t size);
    void SetTextColor(const OBColor& color);
    void SetHighlightColor(const OBColor& color);
    // Swaps the case of every letter of the selection.
    void ChangeCase();
    void ToggleInvisibles();
    void DeleteRangeWithUndo(const OBRangeSpec& spec);
    // The clipboard's plain text in place of the selection; the range it now fills, empty when there was none.
    OBGenericRange<int> PastePlainText();

    // Questions to the user; a cancelled one changes nothing, and answers out of range are clamped.
    void ChooseFont();
    void AskSpaceBefore();
    void AskFontSize();

    // The selection's font, read over at most its first kFontSampleLength characters.
    OBFontDesc SelectionFont() const;

    // Status rules.
    void AlignmentStatus(OBAlignment alignment, OBCommandUIObject& target) const;
    void SpacingStatus(std::int32_t spacing, OBCommandUIObject& target) const;
    void LeadingStatus(std::int32_t leading, OBCommandUIObject& target) const;
    void PageBreakStatus(OBCommandUIObject& target) const;
    void InvisiblesStatus(OBCommandUIObject& target) const;
    void StyleStatus(std::uint32_t bit, OBCommandUIObject& target) const;
    void FontNameStatus(const std::string& name, OBCommandUIObject& target) const;
    void FontSizeStatus(std::int32_t size, OBCommandUIObject& target) const;
    void TextColorStatus(const OBColor& color, OBCommandUIObject& target) const;
    void HighlightColorStatus(const OBColor& color, OBCommandUIObject& target) const;
    // Marks rather than checks.
    void SpaceBeforeStatus(std::int32_t lines, OBCommandUIObject& target) const;
    void HasSelectionStatus(OBCommandUIObject& target) const;
    void ChangeCaseStatus(OBCommandUIObject& target) const;
    void UnlockedStatus(OBCommandUIObject& target) const;

private:
    void SetParagraphFormat(const OBParagraphDesc& desc, std::int32_t undoKind);
    void SetFontFormat(const OBFontDesc& desc, std::int32_t undoKind);
    OBParagraphDesc SelectionParagraph() const;
    bool HasSelection() const;

    OBTxeText& mText;
};
