// The typing aids of OBSPText: the steps a key goes through before ordinary typing, so that a script behaves like a
// script.
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/typing/OBMacroHandler.h"
#include "Common/script-text/typing/OBMacroObject.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextTokens.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBScriptRange.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/clipboard/OBTxeScrapText.h"
#include "TxeText/Common/text/StHideSelection.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// These numbers are handed to StUndoGroup to say which kind of edit is being grouped.
constexpr std::int32_t kTypingGroup = 1;
constexpr std::int32_t kDeleteGroup = 2;
constexpr std::int32_t kWordDeletionGroup = 11;
constexpr std::int32_t kTransitionGroup = 16;
constexpr std::int32_t kRestoreSceneGroup = 16;
constexpr std::int32_t kMacroGroup = 1007;
constexpr std::int32_t kElementGroup = 1008;
constexpr std::uint32_t kAllCapitals = 0x8000;
constexpr std::int32_t kLockedPageBreakAlert = 536;

void Beep()
{
    OBUserLiason::Get().Beep(0);
}

std::string Upper(std::string text)
{
    OBStringUtil::ToUpper(text);
    return text;
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    // The size is compared first, as the unsigned subtraction would wrap for a text shorter than
    // the ending.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsSceneIntro(const std::string& paragraph)
{
    // The whole paragraph has to match. The period is absent because this is asked before it is
    // inserted.
    const std::string upper = Upper(paragraph);
    return upper == "INT" || upper == "EXT" || upper == "I/E";
}

// Expects capitals without the colon. "CUT TO" has six characters, the shortest length accepted.
// The endings begin with a space, so "SMASH CUT TO" passes while a single word such as "TOMATO"
// does not.
bool IsTransitionText(const std::string& upper)
{
    if (upper.size() < 6 || upper.size() > 16)
        return false;
    if (upper == "FADE IN")
        return true;
    const std::array<const char*, 4> endings{" TO", " IN", " OUT", " BLACK"};
    for (const char* ending : endings) {
        if (EndsWith(upper, ending))
            return true;
    }
    return false;
}

bool IsLower(char character)
{
    // The cast keeps characters above 127 from reaching islower as negative numbers, which it does
    // not accept.
    return std::islower(static_cast<unsigned char>(character)) != 0;
}

bool HasLowerCaseLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), IsLower);
}

bool HasUpperCaseLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

} // namespace

// Passes a key through the typing aids in order and stops at the first that takes it: suggestions,
// element shortcuts, macro keys, Return, Tab, deletion and punctuation, then ordinary navigation.
// Aliases come last, so a character used by an earlier step cannot trigger one.
void OBSPText::HandleNavigationKey(OBKeyEvent& event)
{
    // An element remembered by an earlier deletion must not be applied after this key.
    mReapplyElement.reset();
    // A locked text swallows the key here, before any aid can change the text.
    if (IsLocked()) {
        event.SetHandled();
        return;
    }
    // Any key but Return turns the offered macro down. Return is left to HandleReturn, which
    // completes the offer.
    if (mPendingMacro && event.GetKey().GetKeyID() != OBKey::kEnter)
        EndMacroOffer(static_cast<char>(event.GetKey().GetCharacter()));
    if (OBSmartTypeMgr::Get().HandleTextKey(event, *this)) {
        event.SetHandled();
        return;
    }
    const OBElement* element = FindElementAt(gSelectionRangeSpec);
    if (HandleElementShortcut(event) || HandleMacroKey(event) || HandleReturn(event, element) || HandleTab(event) ||
        HandleDelete(event, element) || HandlePunctuation(event, element)) {
        event.SetHandled();
        return;
    }
    OBMultiPageText::HandleNavigationKey(event);
    if (event.IsHandled())
        return;
    const OBKey key = event.GetKey();
    if (key.IsCharacterKey() && mMacroHandler->CharTyped(static_cast<char>(key.GetCharacter())))
        event.SetHandled();
}

// Applies the element bound to the pressed key. With Shift, or in an empty paragraph, the
// paragraph itself changes; otherwise a new paragraph is opened at the caret and receives the
// element.
bool OBSPText::HandleElementShortcut(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // With Option the key types another character, which the macros' key combinations take.
    if ((!event.IsCommandDown() && !key.IsFunctionKey()) || event.IsOptionDown())
        return false;
    OBElement* target = Elements().FindByShortcut(key.GetName());
    if (target == nullptr)
        return false;
    // Copied because the edits below run before the element is applied.
    const OBElement element = *target;
    StUndoGroup group(*this, kElementGroup);
    const OBTextUpdateGuard suppressed(*this, 1);
    if (!event.IsShiftDown() && !IsParagraphEmptyForElement()) {
        std::int32_t caret = GetSelectionRange().mStart;
        const OBGenericRange<int> paragraph = ParagraphWithoutReturn(caret);
        // Before the closing bracket the caret stands at the end: the bracket stays with its paragraph.
        if (caret == TextEndBeforeBracket(paragraph, FindElementAt(gSelectionRangeSpec)))
            caret = paragraph.mEnd;
        const std::int32_t position = OpenParagraphAt(caret, nullptr);
        SetSelection(OBRangeSpec(position), 0);
        const std::int32_t type = OBElement::GetTypeCode(&element);
        const bool speechType =
            type == OBElement::kCharacter || type == OBElement::kParenthetical || type == OBElement::kDialogue;
        // An element that is not part of a speech, opened in the middle of dialogue, cuts the
        // speech in two. The second half then needs a character cue of its own.
        if (position < OBTxeWrapper::TextLength() && position > 0 && !speechType &&
            ElementTypeAt(OBRangeSpec(position - 1)) == OBElement::kDialogue &&
            ElementTypeAt(OBRangeSpec(position + 1)) == OBElement::kDialogue) {
            // The extra return makes room for the cue. "One" and "two" split with the empty
            // paragraph at 4 become an empty paragraph at 4 for the element, another at 5 for the
            // cue, and "two" from 6.
            InsertText("\r", OBRangeSpec(position), false, false);
            ContinueDialogueAt(position);
            SetSelection(OBRangeSpec(position), 0);
        }
    }
    SetElement(element, gSelectionRangeSpec, false);
    return true;
}

bool OBSPText::HandleMacroKey(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // Shift alone types the sign above the key.
    if (!key.IsFunctionKey() && !event.IsCommandDown() && !event.IsOptionDown())
        return false;
    // Compared without modifiers, because Option changes the character that the key types.
    const auto unmodified = static_cast<char>(key.GetUnmodifiedCharacter());
    for (const OBMacroObject& macro : Data().Data().mMacros) {
        // Command stands for the key combination's Ctrl, Option for its Alt.
        if (macro.MatchesKey(unmodified, event.IsShiftDown(), event.IsCommandDown(), event.IsOptionDown())) {
            // Copied before the insertion, which works on the script that owns the list being
            // walked.
            const OBMacroObject found = macro;
            InsertMacroText(found, {});
            return true;
        }
    }
    return false;
}

// Swaps a typed alias for its macro. Deletion and insertion share one undo group, and the typed
// form is passed on so that the macro can follow its capitals.
void OBSPText::ReplaceWithMacro(const OBMacroObject& macro, const OBGenericRange<int>& alias, const std::string& typed)
{
    StUndoGroup group(*this, kMacroGroup);
    DeleteText(OBRangeSpec(alias));
    SetSelection(OBRangeSpec(alias.mStart), 0);
    InsertMacroText(macro, typed);
}

// Remembers the macro by value together with the alias range. The range has a meaning only while
// an offer is pending.
void OBSPText::OfferMacro(const OBMacroObject& macro, const OBGenericRange<int>& alias)
{
    mPendingMacro = macro;
    mMacroRange = alias;
    ShowPendingMacroTip();
}

// Requires a pending macro. The caret's rectangle is moved to global coordinates by its top left
// corner and keeps its size.
void OBSPText::ShowPendingMacroTip()
{
    const OBGenericRect<int> caret = CaretRect(GetSelectionRange().mStart);
    const OBGenericPoint<int> topLeft = LocalToGlobal(caret.mPosition);
    const OBGenericRect<int> global(topLeft.mX, topLeft.mY, topLeft.mX + caret.mDimension.mWidth,
                                    topLeft.mY + caret.mDimension.mHeight);
    OBUserLiason::Get().MacroWaitsForKey(mPendingMacro->GetSecondString(), mMacroRange, global);
}

void OBSPText::EndMacroOffer(char typed)
{
    mPendingMacro.reset();
    OBUserLiason::Get().MacroKeyTyped(typed);
}

bool OBSPText::CompletePendingMacro()
{
    // Both are copied first, since ending the offer discards the pending macro.
    const OBMacroObject macro = *mPendingMacro;
    const OBGenericRange<int> alias = mMacroRange;
    EndMacroOffer('\r');
    // An edit made without a key (a paste, a drop) may have moved the alias: then Return is only Return.
    if (alias.mStart < 0 || alias.mEnd > OBTxeWrapper::TextLength() ||
        !macro.AliasMatches(GetText(OBRangeSpec(alias), false, false)))
        return false;
    // No typed form is passed, so a confirmed macro does not take over the capitals of its alias.
    ReplaceWithMacro(macro, alias, {});
    return true;
}

// Replaces an element name wherever a macro uses it, both for the macro's own element and for the
// one that follows. The comparison is exact; an empty new name, as used for removed elements,
// clears the field.
void OBSPText::RenameElementInMacros(const std::string& oldName, const std::string& newName)
{
    for (OBMacroObject& macro : mData.Data().mMacros) {
        if (macro.GetThirdString() == oldName)
            macro.SetElement(newName);
        if (macro.GetFourthString() == oldName)
            macro.SetTransition(newName);
    }
}

// Inserts a macro's text at the selection: first its element is applied, then the text goes in,
// then a paragraph with the following element is added. A macro without text does nothing at all,
// even if it names elements.
void OBSPText::InsertMacroText(const OBMacroObject& macro, const std::string& typed)
{
    if (macro.GetSecondString().empty())
        return;
    const OBTextUpdateGuard suppressed(*this, 1);
    StUndoGroup group(*this, kMacroGroup);
    const OBElement* element = Elements().FindByName(macro.GetThirdString());
    const OBElement* transition = Elements().FindByName(macro.GetFourthString());
    // The elements are held as copies, since several edits lie between finding them and applying
    // them.
    const std::optional<OBElement> elementCopy = element ? std::optional<OBElement>(*element) : std::nullopt;
    const std::optional<OBElement> transitionCopy =
        transition ? std::optional<OBElement>(*transition) : std::nullopt;
    const OBElement* current = FindElementAt(gSelectionRangeSpec);
    const std::int32_t caret = GetSelectionRange().mStart;
    // Read before a new paragraph may be opened, while the caret is still behind what was typed.
    const bool spaceBefore = caret > 0 && CharAt(caret - 1) == ' ';
    bool applied = false;
    if (elementCopy && (current == nullptr || current->GetParagraphSpec().GetStyleSheetID().DifferentParagraphStyle(
                                                  elementCopy->GetParagraphSpec().GetStyleSheetID()))) {
        const OBGenericRange<int> paragraph = ParagraphWithoutReturn(caret);
        // The macro's element needs a paragraph of its own. If the present one has text, the new
        // one opens after its end and not at the caret, so that text is not split.
        if (!paragraph.IsEmpty()) {
            SetSelection(OBRangeSpec(paragraph.mEnd), 0);
            InsertAtSelection("\r");
        }
        SetElement(*elementCopy, gSelectionRangeSpec, false);
        applied = true;
    }
    std::string text = macro.GetSecondString();
    // Asked after the element is set, so that the answer belongs to the paragraph the text will go
    // into.
    const bool allCapitals = (GetFontDesc(gSelectionRangeSpec).GetStyle() & kAllCapitals) != 0;
    // In a paragraph opened for the macro the earlier space no longer stands before the text, so a
    // leading space is kept.
    if ((macro.GetAliasFlags() & OBMacroObject::kSmartReplace) != 0)
        text = SmartReplaced(text, typed, spaceBefore && !applied);
    const std::int32_t start = GetSelectionRange().mStart;
    InsertAtSelection(text);
    // Text the capitals would change keeps its own case.
    if (allCapitals && text != Upper(text))
        SetFontDesc(OBFontDescStyleMask(kAllCapitals),
                    OBRangeSpec(start, start + static_cast<std::int32_t>(text.size())), true);
    // The following element gets a new paragraph at the end of the current one, where the caret
    // then stays.
    if (transitionCopy) {
        SetSelection(OBRangeSpec(ParagraphWithoutReturn(GetSelectionRange().mStart).mEnd), 0);
        InsertAtSelection("\r");
        SetElement(*transitionCopy, gSelectionRangeSpec, false);
    }
}

// Adapts a macro's text to its surroundings and to how the alias was typed. For "new york", an
// alias typed as "Nyc" gives "New york" and "NYC" gives "NEW YORK".
std::string OBSPText::SmartReplaced(std::string text, const std::string& typed, bool dropLeadingSpace)
{
    // Avoids two spaces in a row when one already stands before the caret.
    if (dropLeadingSpace && !text.empty() && text.front() == ' ')
        text.erase(0, 1);
    const bool typedCapitalised = typed.size() >= 2 && !IsLower(typed[0]) && IsLower(typed[1]);
    // A text that has capitals of its own is left as written; only one wholly without them gets
    // its first letter raised.
    if (!HasUpperCaseLetter(text) && typedCapitalised && !text.empty())
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    const bool allCapitals = (GetFontDesc(gSelectionRangeSpec).GetStyle() & kAllCapitals) != 0;
    // Comes last, because full capitals override the single raised letter.
    if ((!typed.empty() && !HasLowerCaseLetter(typed)) || allCapitals)
        text = Upper(text);
    return text;
}

// Opens the note or omitted scene that is selected; false leaves the key to the rest of Return's
// handling. A note opens directly, while for an omitted scene the user chooses between opening and
// restoring it.
bool OBSPText::OpenSelectedNote(const OBGenericRange<int>& selection)
{
    // A click on an object selects it with the character after it.
    if (selection.mEnd - selection.mStart != 2)
        return false;
    const std::int32_t type = EmbeddedRefAt(selection.mStart).Type();
    if (type != OBScriptNote::kType && type != OBEmbeddedOmittedScene::kType)
        return false;
    OBScriptNoteMgr& notes = mData.Data().mScriptNoteMgr;
    // The answer 0 stands for opening; any other answer restores the scene below.
    if (type == OBScriptNote::kType ||
        OBShowAlert(OBGetXMLString("kUnomitMessage"), OBGetXMLString("kUnomitExplanation"), 1, OBDialogTypeNote, 0,
                    OBGetXMLString("kUnomitOpen"), OBGetXMLString("kUnomitRestore")) == 0) {
        notes.OpenNoteWindow(*this, selection.mStart);
        return true;
    }
    {
        // The block closes the undo group before the scene list is reported as changed.
        const StUndoGroup group(*this, kRestoreSceneGroup);
        RestoreOmittedScene(selection.mStart);
    }
    Script().SceneListChanged();
    return true;
}

// Decides what Return means, from the most specific case to the least: accept an offered macro,
// break the line with Option, open a selected note, refuse, or start the next paragraph. False
// lets ordinary typing insert the return.
bool OBSPText::HandleReturn(const OBKeyEvent& event, const OBElement* element)
{
    if (event.GetKey().GetKeyID() != OBKey::kEnter)
        return false;
    if (mPendingMacro && CompletePendingMacro())
        return true;
    // Option with Return breaks the line inside the paragraph, so the element stays the same.
    if (event.IsOptionDown()) {
        StUndoGroup group(*this, kTypingGroup);
        InsertAtSelection(std::string(1, static_cast<char>(LineBreakCharacter())));
        OBNotificationCenter::Instance().Post(kTextChanged, static_cast<const OBTextInterface*>(this));
        RevealAnchor();
        return true;
    }
    const OBGenericRange<int> selection = GetSelectionRange();
    if (OpenSelectedNote(selection))
        return true;
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(selection.mStart);
    // True for a caret in an empty paragraph and also when the whole text of a paragraph is
    // selected.
    if (selection == paragraph) {
        // Return never makes an empty paragraph.
        Beep();
        return true;
    }
    if (selection.IsEmpty()) {
        // In "(beat)" a caret before the closing bracket counts as standing at the end. Blanks
        // behind the caret are passed over as well; any other character means the paragraph is to
        // be split, which ordinary typing does.
        const std::int32_t end = TextEndBeforeBracket(paragraph, element);
        for (std::int32_t offset = selection.mStart; offset < end; ++offset) {
            if (!std::isspace(static_cast<unsigned char>(CharAt(offset))))
                return false;
        }
    }
    SetSelection(OBRangeSpec(paragraph.mEnd), 0);
    // Without an element there is no rule for what follows, so ordinary typing adds the paragraph
    // at its end.
    if (element == nullptr)
        return false;
    const OBElement current = *element;
    StUndoGroup group(*this, kElementGroup);
    InsertNewParagraphAfter(current);
    RevealAnchor();
    return true;
}

// Tab moves between elements and inserts nothing. In the middle of a text, or with Command, it is
// consumed without effect.
bool OBSPText::HandleTab(const OBKeyEvent& event)
{
    if (event.GetKey().GetKeyID() != OBKey::kTab)
        return false;
    if (event.IsCommandDown() || (!IsParagraphEmptyForElement() && !IsCaretAtTextEnd()))
        return true;
    StUndoGroup group(*this, kElementGroup);
    ApplyTab(event.IsShiftDown());
    return true;
}

bool OBSPText::IsCaretAtTextEnd()
{
    const std::int32_t start = GetSelectionRange().mStart;
    const std::int32_t end = ParagraphWithoutReturn(start).mEnd;
    // For a parenthetical the place before its closing bracket counts too: in "(beat)" from 0 to
    // 6, both 5 and 6 are the end.
    return start == end ||
           (ElementTypeAt(gSelectionRangeSpec) == OBElement::kParenthetical && start == end - 1 && CharAt(start) == ')');
}

// Applies the element that Tab leads to from the current one, which depends on Shift and on
// whether the paragraph is empty. An empty paragraph changes in place; one with text is followed
// by a new paragraph.
void OBSPText::ApplyTab(bool shiftDown)
{
    const bool empty = IsParagraphEmptyForElement();
    // Looked up first, so that a script without the element is left without a stray paragraph.
    const OBElement* found = Elements().FindByType(ElementAt(gSelectionRangeSpec).TabTarget(shiftDown, empty));
    if (found == nullptr)
        return;
    const OBElement target = *found;
    if (!empty) {
        SetSelection(OBRangeSpec(ParagraphWithoutReturn(GetSelectionRange().mStart).mEnd), 0);
        InsertAtSelection("\r");
        RevealAnchor();
    }
    const StHideSelection hidden(*this);
    SetElement(target, gSelectionRangeSpec, false);
    // Called once the new element is in place, since the suggestions depend on it.
    OBSmartTypeMgr::Get().AfterElementChange(*this);
}

// End of the text a writer edits, leaving out a closing bracket in a parenthetical or a character
// cue: "(beat)" from 10 to 16 gives 15. The test for an empty paragraph keeps CharAt from looking
// at the paragraph before.
std::int32_t OBSPText::TextEndBeforeBracket(const OBGenericRange<int>& paragraph, const OBElement* element)
{
    const std::int32_t type = OBElement::GetTypeCode(element);
    const bool bracketed = type == OBElement::kParenthetical || type == OBElement::kCharacter;
    return bracketed && paragraph.mEnd > paragraph.mStart && CharAt(paragraph.mEnd - 1) == ')' ? paragraph.mEnd - 1
                                                                                                : paragraph.mEnd;
}

// Handles the deletions that would disturb the script's structure and leaves the others to
// ordinary typing by returning false. Before doing so it notes in mReapplyElement which element
// the resulting paragraph should have; AfterKey applies it.
bool OBSPText::HandleDelete(const OBKeyEvent& event, const OBElement* element)
{
    const std::int32_t key = event.GetKey().GetKeyID();
    if (key != OBKey::kDelete && key != OBKey::kForwardDelete)
        return false;
    // Checked before anything is changed, so that a refused deletion leaves the text and the
    // remembered element alone.
    if (Data().Data().mLockedPageMgr.KeyRemovesBoundary(key)) {
        OBShowAlert(OBOmbrelString(kLockedPageBreakAlert), {}, 0, OBDialogTypeCaution);
        return true;
    }
    if (DeletesAdjustedSelection())
        return true;
    if (const OBElement* kept = ElementKeptByJoin(key, element))
        mReapplyElement = *kept;
    // From here on the cases concern the backward key; a forward deletion goes on to ordinary
    // typing.
    if (key != OBKey::kDelete)
        return false;
    const OBGenericRange<int> selection = GetSelectionRange();
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(selection.mStart);
    const std::int32_t length = OBTxeWrapper::TextLength();
    // Option with Command removes the paragraph and one return. From 20 to 30 that is 20 to 31; as
    // the last paragraph it is 19 to 30, because no return follows it.
    if (event.IsOptionDown() && event.IsCommandDown()) {
        StUndoGroup group(*this, kWordDeletionGroup);
        const bool last = paragraph.mEnd >= length;
        DeleteText(OBRangeSpec(last && paragraph.mStart > 0 ? paragraph.mStart - 1 : paragraph.mStart,
                               last ? paragraph.mEnd : paragraph.mEnd + 1));
        return true;
    }
    // Covers a caret between the two brackets of an otherwise empty parenthetical, where deleting
    // one bracket alone would leave half a pair.
    const bool emptyParenthetical = OBElement::GetTypeCode(element) == OBElement::kParenthetical &&
                                    selection.IsEmpty() && selection.mStart == paragraph.mStart + 1 &&
                                    GetText(OBRangeSpec(paragraph), false, false) == "()";
    if (!emptyParenthetical)
        return false;
    StUndoGroup group(*this, kWordDeletionGroup);
    // The parenthetical goes, not the element of the paragraph it disappears into.
    mReapplyElement.reset();
    if (paragraph.mStart == 0) {
        // In the first paragraph no return stands before it, so the one after goes; the limit
        // covers a text that has nothing else.
        DeleteText(OBRangeSpec(0, std::min(paragraph.mEnd + 1, length)));
        return true;
    }
    const OBGenericRange<int> previous = ParagraphWithoutReturn(paragraph.mStart - 1);
    // Style and format of the previous paragraph are read before the deletion. It takes the return
    // before the parenthetical and leaves the one behind it, so they are put back on the joined
    // paragraph afterwards.
    const OBStyleSheetID style = GetStyleSheetID(OBRangeSpec(previous.mStart));
    const OBParagraphDesc format = GetParagraphDesc(OBRangeSpec(previous.mStart, previous.mStart));
    DeleteText(OBRangeSpec(paragraph.mStart - 1, paragraph.mEnd));
    const OBRangeSpec joined(ParagraphWithoutReturn(previous.mStart));
    SetStyleSheetID(style, joined);
    SetParagraphDesc(format, joined);
    return true;
}

// Names the element for the paragraph at the caret once the deletion is done. With a selection it
// is the element passed in.
const OBElement* OBSPText::ElementKeptByJoin(std::int32_t key, const OBElement* element)
{
    const OBGenericRange<int> selection = GetSelectionRange();
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(selection.mStart);
    if (!selection.IsEmpty())
        return element;
    if (paragraph.IsEmpty()) {
        // An empty paragraph joined to its neighbour goes, and the neighbour keeps its element.
        if (key == OBKey::kDelete && paragraph.mStart > 0)
            return FindElementAt(OBRangeSpec(paragraph.mStart - 1));
        if (key == OBKey::kForwardDelete && paragraph.mEnd < OBTxeWrapper::TextLength())
            return FindElementAt(OBRangeSpec(paragraph.mEnd + 1));
        return element;
    }
    // Two paragraphs joined take the first one's element, whatever the second's was.
    const bool joinsPrevious = key == OBKey::kDelete && selection.mStart == paragraph.mStart && paragraph.mStart > 0;
    if (joinsPrevious && !ParagraphWithoutReturn(paragraph.mStart - 1).IsEmpty())
        return FindElementAt(OBRangeSpec(paragraph.mStart - 1));
    return element;
}

// Deletes a selection that the script's structure forces to be adjusted, and reports whether it
// did. When neither the range nor the text length changed, ordinary deletion can take over.
bool OBSPText::DeletesAdjustedSelection()
{
    const OBGenericRange<int> selection = GetSelectionRange();
    if (selection.IsEmpty())
        return false;
    const std::int32_t length = OBTxeWrapper::TextLength();
    StUndoGroup group(*this, kDeleteGroup);
    OBScriptRange range(mScript);
    range.AdjustForScriptStructure();
    // The length is compared as well, since an adjustment may edit the text and still end with the
    // same range.
    if (range.GetRange() == selection && OBTxeWrapper::TextLength() == length)
        return false;
    SetSelection(OBRangeSpec(range.GetRange()), 0);
    DeleteText(gSelectionRangeSpec);
    return true;
}

// Turns action into a scene heading or a transition when its punctuation is typed. After a heading
// the result is false, so the character is still inserted; the transition inserts its colon itself
// and returns true, so that it is not typed twice.
bool OBSPText::HandlePunctuation(const OBKeyEvent& event, const OBElement* element)
{
    const OBKey key = event.GetKey();
    if (!key.IsCharacterKey())
        return false;
    const std::int32_t character = key.GetCharacter();
    if (character == '.') {
        ConvertToSceneHeading(element);
        return false;
    }
    if (character != ':' || ConvertToSceneHeading(element))
        return false;
    return ConvertToTransition(element);
}

// Converts an action paragraph that consists of exactly a scene intro, such as "int" or "EXT", in
// any letter case. True only when it did.
bool OBSPText::ConvertToSceneHeading(const OBElement* element)
{
    OBElement* heading = Elements().GetSceneHeading();
    if (OBElement::GetTypeCode(element) != OBElement::kAction || heading == nullptr)
        return false;
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(GetSelectionRange().mStart);
    if (paragraph.mEnd - paragraph.mStart != 3 || !IsSceneIntro(GetText(OBRangeSpec(paragraph), false, false)))
        return false;
    const OBElement target = *heading;
    StUndoGroup group(*this, kElementGroup);
    SetElement(target, OBRangeSpec(paragraph), false);
    return true;
}

// Turns "cut to" followed by a colon into a transition and opens the paragraph that comes after
// it, as one undo step.
bool OBSPText::ConvertToTransition(const OBElement* element)
{
    const std::int32_t type = OBElement::GetTypeCode(element);
    OBElement* transitionElement = Elements().GetTransition();
    OBElement* actionElement = Elements().GetAction();
    // Without a Transition element there is nothing to turn the paragraph into.
    if ((type != OBElement::kSceneHeading && type != OBElement::kAction) || transitionElement == nullptr)
        return false;
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(GetSelectionRange().mStart);
    const std::string upper = Upper(GetText(OBRangeSpec(paragraph), false, false));
    if (!IsTransitionText(upper))
        return false;
    const OBElement transition = *transitionElement;
    StUndoGroup group(*this, kTransitionGroup);
    InsertAtSelection(":");
    // Read again after the insertion, so that the range takes in the colon.
    const OBRangeSpec colonParagraph(ParagraphWithoutReturn(paragraph.mStart));
    // "FADE IN" stands as action with the transition's font style. The next paragraph is still
    // chosen by the Transition element, as for the others.
    if (upper == "FADE IN" && actionElement != nullptr) {
        SetElement(*actionElement, colonParagraph, false);
        SetFontDesc(OBFontDescStyle(transition.GetFontSpec().GetStyle()), colonParagraph, true);
    } else {
        SetElement(transition, colonParagraph, false);
    }
    // The caret goes to the end first, because InsertNewParagraphAfter breaks at the selection.
    SetSelection(OBRangeSpec(ParagraphWithoutReturn(paragraph.mStart).mEnd), 0);
    InsertNewParagraphAfter(transition);
    return true;
}

// Replaces the selection and leaves the caret behind the new text. The start is taken beforehand,
// since the insertion may move the selection.
void OBSPText::InsertAtSelection(const std::string& text)
{
    const std::int32_t start = GetSelectionRange().mStart;
    InsertText(text, gSelectionRangeSpec, true, false);
    SetSelection(OBRangeSpec(start + static_cast<std::int32_t>(text.size())), 0);
}

// A parenthetical that holds just its brackets has no text yet, so Tab and the shortcuts change it
// in place as they do an empty paragraph.
bool OBSPText::IsParagraphEmptyForElement()
{
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(GetSelectionRange().mStart);
    if (paragraph.IsEmpty())
        return true;
    if (ElementTypeAt(OBRangeSpec(paragraph.mStart)) != OBElement::kParenthetical)
        return false;
    const std::string text = GetText(OBRangeSpec(paragraph), false, false);
    return text == "()" || text == "(";
}

// Starts the paragraph that Return leads to from the given element. It breaks at the selection, so
// callers first move the caret to the paragraph's end. If the named element does not exist, a line
// break is inserted and the paragraph goes on.
void OBSPText::InsertNewParagraphAfter(const OBElement& element)
{
    OBElement* next = Elements().FindByName(element.GetReturnKey());
    if (next == nullptr) {
        InsertAtSelection(std::string(1, static_cast<char>(LineBreakCharacter())));
        return;
    }
    const OBElement target = *next;
    const OBTextUpdateGuard suppressed(*this, 1);
    InsertAtSelection("\r");
    SetElement(target, gSelectionRangeSpec, false);
}

// Makes an empty paragraph at the offset and returns its position. For a paragraph from 10 to 20,
// offset 15 takes two returns and gives 16, offset 20 gives 21, and offset 10 stays 10. A scrap
// passed as handler does this work itself.
std::int32_t OBSPText::OpenParagraphAt(std::int32_t offset, OBTxeScrapText* handler)
{
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(offset);
    if (paragraph.IsEmpty())
        return offset;
    if (handler != nullptr)
        return handler->PrepareTarget(*this, offset);
    InsertText("\r", OBRangeSpec(offset), false, false);
    // The bounds are those from before the first return, which is what the offset has to be
    // compared with.
    if (offset > paragraph.mStart && offset < paragraph.mEnd) {
        InsertText("\r", OBRangeSpec(offset), false, false);
        return offset + 1;
    }
    // At the end the empty paragraph is the one after the break.
    return offset == paragraph.mEnd ? offset + 1 : offset;
}

// Writes a character cue for the second part of a split speech, into the empty paragraph that the
// caller has placed after the one at the offset. Without a speaker to be found it writes nothing.
void OBSPText::ContinueDialogueAt(std::int32_t offset)
{
    std::string speaker;
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(offset);
    if (ElementTypeAt(OBRangeSpec(offset)) == OBElement::kCharacter) {
        // When the offset itself lies in a cue, its text names the speaker; otherwise the search
        // goes back from the paragraph before.
        speaker = GetText(OBRangeSpec(paragraph), false, false);
    } else {
        bool crossedAction = false;
        bool crossedHeading = false;
        if (paragraph.mStart < 1 || FindSpeakerOfParagraph(speaker, OBTextPosition(paragraph.mStart - 1),
                                                           crossedAction, crossedHeading, true) < 0)
            return;
    }
    OBElement* character = Elements().GetCharacter();
    const std::int32_t cue = paragraph.mEnd + 1;
    InsertText(speaker, OBRangeSpec(cue), false, false);
    // The element is set after the name is in, and the end for the mark is read after that, so the
    // mark follows whatever the cue then holds.
    if (character != nullptr)
        SetElement(*character, OBRangeSpec(cue), false);
    const OBMoreContinued& marks = MoreContinued();
    if (marks.GetAutomaticCharacterContinueds() == 0)
        return;
    const std::string appended = " " + marks.ContinuedMarkText();
    const std::int32_t end = ParagraphWithoutReturn(cue).mEnd;
    InsertText(appended, OBRangeSpec(end), false, false);
    const OBRangeSpec appendedRange(end, end + static_cast<std::int32_t>(appended.size()));
    // The mark keeps its own letter case under an all-capitals cue.
    if ((GetFontDesc(OBRangeSpec(end, end)).GetStyle() & kAllCapitals) != 0 && HasLowerCaseLetter(appended))
        SetFontDesc(OBFontDescStyleMask(kAllCapitals), appendedRange, true);
}

// Finishes a key once the text has changed: first the element noted by a deletion is restored,
// then the suggestions are updated, which need the final element.
void OBSPText::AfterKey(OBKeyEvent& event)
{
    OBMultiPageText::AfterKey(event);
    if (mReapplyElement) {
        // A joined paragraph takes one element whole: its style and its indents.
        const std::int32_t caret = GetSelectionRange().mStart;
        // A paragraph that already has the right format is left alone, so no undo group is opened
        // for it.
        if (!mScript.HasParagraphFormatOf(*mReapplyElement, caret)) {
            StUndoGroup group(*this, 0);
            mScript.ApplyParagraphFormat(*mReapplyElement, caret);
        }
        mReapplyElement.reset();
    }
    if (FindElementAt(gSelectionRangeSpec) != nullptr && IsSmartTypeEnabled())
        OBSmartTypeMgr::Get().AfterTextKey(event, *this);
}

// Asked of the delegate even inside an edit: in a collaboration only the holder of control gets suggestions.
bool OBSPText::IsSmartTypeEnabled()
{
    OBPlainToken token("SmartTypeEnabled", 14, mDelegate, {});
    return token.Admits();
}

void OBSPText::MouseHook(const OBMouseEvent&)
{
    if (IsActive())
        OBSmartTypeMgr::Get().MouseDown(*this, ElementTypeAt(gSelectionRangeSpec));
}

// With the preference off the answer is no. A paragraph that has text gets suggestions at once;
// for an empty one the element's own setting decides.
bool OBSPText::CharacterSmartTypeEnabled()
{
    if (!OBSmartTypeMgr::Prefs().mCharacterOn)
        return false;
    if (!ParagraphWithoutReturn(GetSelectionRange().mStart).IsEmpty())
        return true;
    return SmartTypeEnabled(OBElement::kCharacter);
}

void OBSPText::DrawExtras(OBGraphics& graphics)
{
    OBSmartTypeMgr::Get().DrawSuggestion(*this, graphics);
}

// Typing over a selection that begins inside a paragraph and reaches its end or goes beyond may
// let a later paragraph's format take over. The first paragraph's style and format are therefore
// kept for AfterKeyInsert.
void OBSPText::BeforeKeyInsert()
{
    OBMultiPageText::BeforeKeyInsert();
    // Cleared first, so that values from an earlier key cannot be applied to this one.
    mSavedStyleSheet.reset();
    mSavedParagraphInfo.reset();
    const OBGenericRange<int> selection = GetSelectionRange();
    const OBGenericRange<int> first = ParagraphWithoutReturn(selection.mStart);
    const bool insideFirst = selection.mStart > first.mStart;
    const bool toItsEnd = selection.mEnd == first.mEnd;
    const bool beyondIt = selection.mEnd > first.mEnd;
    // With paragraphs from 0 to 10 and 11 to 20, a selection from 5 to 15 is kept and one from 5
    // to 8 is not. One that starts at 0 is not kept either, since nothing of the first paragraph
    // remains.
    if (insideFirst && (toItsEnd || beyondIt)) {
        mSavedStyleSheet = GetStyleSheetID(OBRangeSpec(selection.mStart));
        mSavedParagraphInfo = GetParagraphDesc(OBRangeSpec(selection.mStart, selection.mStart));
    }
    ReapplyCaret();
}

// Counterpart of BeforeKeyInsert: puts the kept style and format on the paragraph that now holds
// the caret, then forgets them. The two are saved together, so testing one is enough.
void OBSPText::AfterKeyInsert()
{
    NotifyChanged(1, false);
    OBMultiPageText::AfterKeyInsert();
    if (mSavedStyleSheet) {
        const OBGenericRange<int> paragraph = ParagraphWithoutReturn(GetSelectionRange().mStart);
        // The return is included where there is one, so that it carries the same format as the
        // text; the last paragraph has none.
        const std::int32_t end = paragraph.mEnd < OBTxeWrapper::TextLength() ? paragraph.mEnd + 1 : paragraph.mEnd;
        SetStyleSheetID(*mSavedStyleSheet, OBRangeSpec(paragraph.mStart, end));
        SetParagraphDesc(*mSavedParagraphInfo, OBRangeSpec(paragraph.mStart, end));
        mSavedStyleSheet.reset();
        mSavedParagraphInfo.reset();
    }
    ReapplyCaret();
}

// In a locked text this is true for every key except those that move the caret. Otherwise it is
// true for a plain letter typed without Command or Shift.
bool OBSPText::IsLetterOrLockedKey(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    const std::int32_t id = key.GetKeyID();
    if (IsLocked()) {
        // The comparisons rely on the arrow keys, and the keys from Home to Page Down, having
        // consecutive IDs.
        const bool navigation = (id >= OBKey::kUpArrow && id <= OBKey::kRightArrow) ||
                                (id >= OBKey::kHome && id <= OBKey::kPageDown);
        return !navigation;
    }
    return key.IsCharacterKey() && std::isalpha(static_cast<unsigned char>(key.GetCharacter())) &&
           !event.IsCommandDown() && !event.IsShiftDown();
}
