// The sixteen kinds of token a script's text offers its collaboration delegate, by the arguments they carry, and
// the values computed for them.
#pragma once

#include "Common/script-text/OBSPTextDelegateToken.h"

#include <cstdint>
#include <string>

class OBElement;
class OBEmbeddedDualDialogue;
class OBFontDesc;
class OBParagraphDesc;
class OBStyleSheetID;
class OBTxeScrapText;
class OBTxeText;

using OBTokenRange = OBGenericRange<int>;

using OBSetTextToken = OBSPTextDelegateToken<const std::string&, const OBTokenRange&, bool>;
using OBStyleSheetToken = OBSPTextDelegateToken<const OBStyleSheetID&, OBTokenRange>;
using OBParagraphDescToken = OBSPTextDelegateToken<const OBParagraphDesc&, OBTokenRange>;
using OBFontDescToken = OBSPTextDelegateToken<const OBFontDesc&, OBTokenRange, bool>;
using OBColorToken = OBSPTextDelegateToken<const OBColor&>;
using OBFlagToken = OBSPTextDelegateToken<bool>;
using OBTypeTextToken = OBSPTextDelegateToken<const OBString&>;
using OBCharTypedToken = OBSPTextDelegateToken<bool, bool, bool, OBString>;
using OBRangeToken = OBSPTextDelegateToken<OBTokenRange>;
using OBPasteTextToken = OBSPTextDelegateToken<const OBTxeText&, OBTokenRange>;
using OBExpandDualDialogueToken = OBSPTextDelegateToken<const OBEmbeddedDualDialogue&, std::int32_t>;
using OBOffsetToken = OBSPTextDelegateToken<std::int32_t>;
using OBApplyElementToken = OBSPTextDelegateToken<const OBElement&, OBTokenRange, bool>;
using OBPlainToken = OBSPTextDelegateToken<OBNullStreamObject>;
using OBScrapPasteToken = OBSPTextDelegateToken<const OBTxeScrapText&, OBTokenRange>;
using OBScrapMemoryPasteToken = OBSPTextDelegateToken<const OBMemObject&, OBTokenRange>;

// What the delegate is told of inserted text: with smart quotes in use, the curly quotes the text keeps are sent
// straight.
std::string OBTokenTextOfInsert(const std::string& text, bool usesSmartQuotes);

// A keystroke as the "CharTyped" token's value sees it.
struct OBTypedKey {
    bool commandDown = false;
    bool shiftDown = false;
    // The key types a character, breaks a paragraph or deletes: Shift leaves what it does to the text as it is.
    bool editsText = false;
    bool isTab = false;
    bool isReturn = false;
    bool selectionIsRange = false;
    bool caretAtParagraphEnd = false;
};

// 1 for a keystroke that stays inside its paragraph, Shift held or not; 0 with Command, with Shift on a key that
// edits nothing (an arrow that extends the selection), for Tab, and for Return over a range or at a paragraph's end.
std::int32_t OBCharTypedValue(const OBTypedKey& key);
