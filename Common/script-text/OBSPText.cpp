/*
 * Ties the text engine to a script: element, deletion and page mark questions go to the script,
 * while locked pages and revision marks are kept in step with each text change. An edit that the
 * command delegate should hear of resolves its range, builds a token from its arguments and passes
 * Offer the call that does the work; mAdmittedEdit tells an outer edit from those it causes. The
 * script is held by reference and must outlive the text. Its stored data, mData, follows the base
 * class's part in the stream.
 */
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"

#include "Common/script-text/OBSPTextCommandDelegate.h"
#include "Common/script-text/OBSPTextTokens.h"
#include "Common/script-text/typing/OBAutoCastListProcessor.h"
#include "Common/script-text/typing/OBMacroHandler.h"

#include "Common/script-text/OBEmbeddedOBTextMsgHandler.h"
#include "Common/script-text/OBHeaderFooterTimeHandler.h"
#include "Common/script-text/OBOmbrelTxeUndo.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/OBSPTextEditTracking.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "TxeText/Common/clipboard/OBTxeScrapText.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/base/StSetValue.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeModes.h"

#include <algorithm>

namespace {

constexpr char kSource[] = "Common/OBSPText";

} // namespace

// Carries out an edit through its token, or directly when an enclosing edit already stands for it
// (Opaque). For example, a key whose token has value 0 runs as Transparent; an InsertText it
// causes is offered in turn and runs as Opaque; a DeleteText inside that one is carried out
// without a token.
template <class Token, class Operation, class Result>
Result OBSPText::Offer(Token& token, Operation&& operation, Result neutral)
{
    if (mAdmittedEdit == AdmittedEdit::Opaque)
        return operation();
    // Directly inside an action whose token is not sent (Return, Tab, a modifier key) what it does is offered too,
    // one level deep, or the others would never see it.
    const AdmittedEdit inside =
        mAdmittedEdit == AdmittedEdit::None && token.Value() == 0 ? AdmittedEdit::Transparent : AdmittedEdit::Opaque;
    return token.CarryOut(
        [&] {
            // Set inside the callback, so the state covers the operation alone and is put back
            // when it ends, by an exception too. Left at Opaque, it would keep later edits from
            // being offered.
            const StSetValue<AdmittedEdit> within(mAdmittedEdit, inside);
            return operation();
        },
        neutral);
}

template <class Token, class Operation> void OBSPText::Offer(Token& token, Operation&& operation)
{
    // The other form needs a result to pass on; the one made up here is dropped.
    Offer(token, [&] { operation(); return true; }, false);
}

OBSPText::OBSPText(OBScript& script)
    : OBMultiPageText(script.GetUndoMgr(), nullptr), mScript(script), mPagination(*this), mData(script),
      mLockedPageText(*this)
{
    // Notifications stay off while the managers are given their text and the hooks go in, as a
    // change reported now would meet a half-built object.
    SetNotificationsEnabled(false);
    mData.Data().mLockedPageMgr.SetText(mLockedPageText);
    mData.Data().mParagraphDataMgr.SetText(this);
    mData.Data().mSceneNumberMgr.SetText(*this);
    mHeaderFooterTimeHandler = std::make_unique<OBHeaderFooterTimeHandler>(*this);
    InstallPaginationHooks();
    SetScaleThousandths(1000);
    SetEmbeddedMsgHandler(std::make_unique<OBEmbeddedOBTextMsgHandler>());
    mCastListProcessor = std::make_unique<OBAutoCastListProcessor>(*this);
    mCastListProcessor->SetEnabled(true);
    SetNotificationsEnabled(true);
    mMacroHandler = std::make_shared<OBMacroHandler>(*this);
}

OBSPText::~OBSPText()
{
    // A delegate that has been set aside stands in when none is active, so that it too learns of
    // the text's end.
    if (OBSPTextCommandDelegate* delegate = mDelegate ? mDelegate : mSetAsideDelegate)
        delegate->OnTextDestroyed();
    OBSmartTypeMgr::Get().TextDeleted(*this);
    // These statics would otherwise go on pointing at a destroyed text.
    if (sLastText == this) {
        sLastOwner = nullptr;
        sLastText = nullptr;
    }
}

OBSPText* OBSPText::FindOwner(txeDocument* document)
{
    if (document->owner == nullptr)
        return nullptr;
    // Only wrappers put themselves in a document's owner reference.
    auto* text = dynamic_cast<OBSPText*>(static_cast<OBTxeWrapper*>(document->owner));
    // The owner and its text are remembered as a pair. A wrapper of another kind answers null and
    // leaves the pair as it was.
    if (text != nullptr) {
        sLastOwner = document->owner;
        sLastText = text;
    }
    return text;
}

void OBSPText::InstallPaginationHooks()
{
    // The table is read first and set again with three entries replaced, so the document's other
    // hooks stay in place. Setting it lays the text out anew, now with these hooks at work.
    txeHookTable hooks;
    txeGetDocumentHooks(&hooks, EngineDocument());
    hooks.RunLengthHook = OBSPTextRunLengthHook;
    hooks.BlockLaidOutHook = OBSPTextBlockHook;
    hooks.BlockSplitHook = OBSPTextBlockSplitHook;
    txeSetDocumentHooks(&hooks, EngineDocument(), txeLayOutAgain::Yes);
}

OBElementList& OBSPText::Elements()
{
    return mScript.GetElements();
}

OBElement OBSPText::ElementAt(const OBRangeSpec& spec)
{
    // The pointer may be null, so callers of this form get a default element instead, and in any
    // case a copy: changing it does not change the script's list.
    const OBElement* element = FindElementAt(spec);
    return element != nullptr ? *element : OBElement();
}

OBElement* OBSPText::FindElementAt(const OBRangeSpec& spec)
{
    // The start of the range decides: one that spans several paragraphs answers the element of the
    // first.
    return mScript.GetElementOfParagraph(OBTextPosition(GetRange(spec).mStart));
}

std::int32_t OBSPText::ElementTypeAt(const OBRangeSpec& spec)
{
    return mScript.GetElementTypeOfParagraph(OBTextPosition(GetRange(spec).mStart));
}

std::int32_t OBSPText::FindSpeakerOfParagraph(std::string& name, const OBTextPosition& position, bool& crossedAction,
                                              bool& crossedHeading, bool stripExtension)
{
    return mScript.FindSpeakerOfParagraph(name, position, crossedAction, crossedHeading, stripExtension);
}

OBDeletionMgr& OBSPText::DeletionMgr()
{
    return mScript.GetDeletionMgr();
}

const OBMoreContinued& OBSPText::MoreContinued() const
{
    return mScript.GetMoreContinued();
}

void OBSPText::SetSplitsAtSentences(bool split)
{
    bool& stored = mData.Data().mBreakDialogueAndActionAtSentences;
    if (stored == split)
        return;
    stored = split;
    // The page breaks depend on it.
    txeLayoutRecord layout;
    // The record is set back unchanged; the point is the new layout that setting it asks for,
    // without drawing.
    txeGetLayoutRecord(&layout, EngineDocument());
    txeSetLayoutRecord(&layout, EngineDocument(), txeLayOutAgain::Yes, kTxeDrawNone);
}

std::int32_t OBSPText::MoreContinuedLineHeight()
{
    // A negative height means not measured yet. Once measured it is kept, so a change of the
    // marks' font shows here after the field has been made negative again.
    if (mMoreContinuedLineHeight < 0)
        mMoreContinuedLineHeight = NewGraphics().GetFontMetrics(MoreContinued().GetFont()).GetHeight();
    return mMoreContinuedLineHeight;
}

void OBSPText::Assign(const OBTxeWrapper&)
{
    // A script's text cannot be assigned from another wrapper: the call throws whatever the source
    // is.
    throw OBAssert(2391, kSource);
}

void OBSPText::TextChanged(std::int32_t offset, std::int32_t delta)
{
    OBMultiPageText::TextChanged(offset, delta);
    // Locked pages are kept as offsets into the text, so each change has to shift them, or they
    // would name other characters. The same offset and delta then go to the deletion and revision
    // managers.
    OBSPTextShiftLockedPages(EngineDocument(), offset, delta);
    OBSPTextTrackEdit(DeletionMgr(), mData.Data().mRevisionMgr, offset, delta);
}

void OBSPText::NotifyChanged(std::uint32_t flags, bool immediate)
{
    // The constructor makes the handler partway through, so a change reported before that finds
    // none.
    if (mHeaderFooterTimeHandler)
        mHeaderFooterTimeHandler->Arm(flags);
    OBMultiPageText::NotifyChanged(flags, immediate);
}

std::unique_ptr<OBTxeUndo> OBSPText::NewUndoObject(std::int32_t kind)
{
    return std::make_unique<OBOmbrelTxeUndo>(kind, *this);
}

OBAbstractParagraphDataMgr& OBSPText::ParagraphDataMgr()
{
    return mData.Data().mParagraphDataMgr;
}

OBMultiPageText::Margins OBSPText::ExtraBands()
{
    const OBMoreContinued& marks = MoreContinued();
    const bool anyTop = marks.GetTopOfNext() != 0 || marks.GetSceneTopOfNext() != 0;
    const bool anyBottom = marks.GetSceneBottomOfPage() != 0 || marks.GetBottomOfPage() != 0;
    // With no marks in use there are no bands, and the font need not be measured.
    if (!anyTop && !anyBottom)
        return {};
    // With a line height of 12 and all four marks on, the bands are 24 at the top and 12 at the
    // bottom.
    const std::int32_t line = MoreContinuedLineHeight();
    // A scene's and a speech's continued lines can both open a page; only one mark ends it.
    return {line * ((marks.GetTopOfNext() != 0 ? 1 : 0) + (marks.GetSceneTopOfNext() != 0 ? 1 : 0)),
            anyBottom ? line : 0};
}

bool OBSPText::PrintsColoredText() const
{
    return OBPrintOptions::ReadPrintColoredText();
}

void OBSPText::InsertText(const std::string& text, const OBRangeSpec& spec, bool draw, bool keepFormat)
{
    // The token holds both by reference.
    const std::string sent = OBTokenTextOfInsert(text, UsesSmartQuotes());
    // The spec is turned into offsets before the edit, since afterwards it could resolve to other
    // text. The token carries the text as adapted to the smart quotes setting, while the base
    // class is given the text as it was passed.
    const OBGenericRange<int> range = GetRange(spec);
    OBSetTextToken token("SetText", 1, mDelegate, sent, range, draw);
    Offer(token, [&] { OBMultiPageText::InsertText(text, spec, draw, keepFormat); });
}

void OBSPText::TypeText(const std::string& text)
{
    // The token holds it by reference.
    const OBString sent(text);
    OBTypeTextToken token("TypeText", 1, mDelegate, sent);
    Offer(token, [&] { OBMultiPageText::TypeText(text); });
}

void OBSPText::DeleteText(const OBRangeSpec& spec)
{
    OBRangeToken token("DeleteText", 1, mDelegate, GetRange(spec));
    Offer(token, [&] { OBMultiPageText::DeleteText(spec); });
}

bool OBSPText::SmartTypeEnabled(std::int32_t elementType)
{
    // All three must hold: the text's own switch, its being active, and the preference for this
    // element type.
    return IsSmartTypeEnabled() && IsActive() && OBSmartTypeMgr::Prefs().IsOnFor(elementType);
}

void OBSPText::SetShowInvisibles(bool show)
{
    OBFlagToken token("ShowInvisibles", 1, mDelegate, show);
    Offer(token, [&] { OBMultiPageText::SetShowInvisibles(show); });
}

void OBSPText::SetSmartQuotes(bool smart)
{
    OBFlagToken token("SmartQuotes", 1, mDelegate, smart);
    Offer(token, [&] { OBMultiPageText::SetSmartQuotes(smart); });
}

void OBSPText::SetBackgroundColor(const OBColor& color)
{
    OBColorToken token("BackgroundColor", 1, mDelegate, color);
    Offer(token, [&] { OBMultiPageText::SetBackgroundColor(color); });
}

void OBSPText::SetForegroundColor(const OBColor& color)
{
    OBColorToken token("ForegroundColor", 1, mDelegate, color);
    Offer(token, [&] { OBMultiPageText::SetForegroundColor(color); });
}

void OBSPText::SetInvisiblesColor(const OBColor& color)
{
    OBColorToken token("InvisiblesColor", 1, mDelegate, color);
    Offer(token, [&] { OBMultiPageText::SetInvisiblesColor(color); });
}

void OBSPText::SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool undoable)
{
    OBFontDescToken token("FontDesc", 1, mDelegate, desc, GetRange(spec), undoable);
    Offer(token, [&] { OBMultiPageText::SetFontDesc(desc, spec, undoable); });
}

bool OBSPText::ApplyFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec)
{
    // This form has no undo argument, so the token carries false for it. False is also the neutral
    // result.
    OBFontDescToken token("TheFontDesc", 1, mDelegate, desc, GetRange(spec), false);
    return Offer(token, [&] { return OBMultiPageText::ApplyFontDesc(desc, spec); }, false);
}

void OBSPText::SetParagraphDesc(const OBParagraphDesc& desc, const OBRangeSpec& spec)
{
    OBParagraphDescToken token("ParagraphDesc", 1, mDelegate, desc, GetRange(spec));
    Offer(token, [&] { OBMultiPageText::SetParagraphDesc(desc, spec); });
}

void OBSPText::SetStyleSheetID(const OBStyleSheetID& id, const OBRangeSpec& spec)
{
    OBStyleSheetToken token("SetStyleSheetID", 1, mDelegate, id, GetRange(spec));
    Offer(token, [&] { OBMultiPageText::SetStyleSheetID(id, spec); });
}

void OBSPText::SetElement(const OBElement& element, const OBRangeSpec& spec, bool skipParentheses)
{
    OBApplyElementToken token("ApplyElement", 1, mDelegate, element, GetRange(spec), skipParentheses);
    // The script applies the element, not the base class. The style changes it makes on this text
    // run inside this offer, so they are not sent a second time.
    Offer(token, [&] { mScript.SetElementOfRange(element, spec, skipParentheses); });
}

OBGenericRange<int> OBSPText::PasteText(OBTextInterface& source, const OBRangeSpec& spec)
{
    const auto* text = dynamic_cast<const OBTxeText*>(&source);
    // The token takes an OBTxeText, so any other source is pasted by the base class without a
    // paste token.
    if (text == nullptr)
        return OBMultiPageText::PasteText(source, spec);
    const OBGenericRange<int> target = GetRange(spec);
    OBPasteTextToken token("PasteText", 1, mDelegate, *text, target);
    return Offer(token, [&] { return OBMultiPageText::PasteText(source, spec); }, target);
}

// A scrap of another kind than a text's has no stream form the others read: it is pasted as its text.
OBGenericRange<int> OBSPText::ScrapPaste(OBTxeScrapBase& scrap, const OBRangeSpec& spec)
{
    auto* text = dynamic_cast<OBTxeScrapText*>(&scrap);
    if (text == nullptr)
        return OBMultiPageText::ScrapPaste(scrap, spec);
    // Resolved before pasting, because the range serves twice: in the token and as the neutral
    // result.
    const OBGenericRange<int> target = GetRange(spec);
    OBScrapPasteToken token("ScrapPaste", 1, mDelegate, *text, target);
    return Offer(token, [&] { return OBMultiPageText::ScrapPaste(scrap, spec); }, target);
}

OBGenericRange<int> OBSPText::ScrapMemoryPaste(OBMemObject& block, const OBRangeSpec& spec)
{
    const OBGenericRange<int> target = GetRange(spec);
    OBScrapMemoryPasteToken token("ScrapMemoryPaste", 1, mDelegate, block, target);
    return Offer(token, [&] { return OBMultiPageText::ScrapMemoryPaste(block, spec); }, target);
}

bool OBSPText::InsertDualDialogue(std::int32_t position)
{
    // The others are sent only a dual dialogue that can be made: a refusal is this participant's alone.
    if (!OBEmbeddedDualDialogue::CanMakeFromCharacter(*this, position))
        return OBEmbeddedDualDialogue::MakeFromCharacter(*this, position);
    OBOffsetToken token("InsertDualDialogue", 1, mDelegate, position);
    return Offer(token, [&] { return OBEmbeddedDualDialogue::MakeFromCharacter(*this, position); }, false);
}

void OBSPText::ExpandDualDialogue(std::int32_t position)
{
    // The bounds are tested first, because the offset at the text's end has no character to ask
    // about. An embedded object of another type is left alone.
    if (position < 0 || position >= TextLength() || EmbeddedRefAt(position).Type() != OBEmbeddedDualDialogue::kType)
        return;
    const OBEmbeddedDualDialogue dual(this, EmbeddedRefAt(position).Item());
    OBExpandDualDialogueToken token("ExpandDualDialogue", 1, mDelegate, dual, position);
    Offer(token, [&] { OBEmbeddedDualDialogue::Expand(*this, position); });
}

void OBSPText::HandleKey(OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // The token's value is worked out from what the key would do. A value of 0 makes Offer run the
    // key as Transparent, so the edits it causes are offered themselves.
    OBCharTypedToken token("CharTyped", OBCharTypedValue(TypedKey(event)), mDelegate, event.IsCommandDown(),
                           event.IsShiftDown(), event.IsOptionDown(), key.GetName());
    Offer(token, [&] { OBMultiPageText::HandleKey(event); });
}

OBTypedKey OBSPText::TypedKey(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    const std::int32_t id = key.GetKeyID();
    const OBGenericRange<int> selection = GetSelectionRange();
    // A selection that reaches the text's end counts as ending a paragraph; testing that first
    // keeps CharAt from being asked for a character beyond the text.
    const bool atParagraphEnd = selection.mEnd >= TextLength() || CharAt(selection.mEnd) == '\r';
    // The keypad's Enter is Return too.
    const bool isReturn = id == OBKey::kEnter;
    const bool editsText = key.IsCharacterKey() || isReturn || id == OBKey::kDelete || id == OBKey::kForwardDelete;
    // The fields are filled by position, so this order must match the one in OBTypedKey.
    return {event.IsCommandDown(), event.IsShiftDown(), editsText, id == OBKey::kTab, isReturn, !selection.IsEmpty(),
            atParagraphEnd};
}

void OBSPText::BeginRead()
{
    OBMultiPageText::BeginRead();
    // Drawing is held back inside the base class's own begin and end; EndRead undoes the two in
    // reverse order.
    SuppressDrawing();
}

void OBSPText::EndRead()
{
    ResumeDrawing(false);
    OBMultiPageText::EndRead();
}

void OBSPText::WriteExtra(OBOStream& stream) const
{
    OBMultiPageText::WriteExtra(stream);
    // Written after the base class's part; ReadExtra must keep to the same order.
    stream.WriteObject(mData);
}

void OBSPText::ReadExtra(OBIStream& stream)
{
    OBMultiPageText::ReadExtra(stream);
    stream.ReadObject(mData);
    // Has to wait until mData is read, as the names to translate are the ones it has just taken
    // in.
    if (WasTranslatedOnRead())
        mData.TranslateStoredNames();
    // The locked page runs are checked against the length of the text itself. Runs that do not fit
    // bring up a caution, and reading is not broken off.
    if (!mData.Data().mLockedPageMgr.AcceptReadRuns(OBTxeWrapper::TextLength()))
        OBShowAlert("The locked pages of this script did not fit its text and were unlocked.", {}, 0,
                    OBDialogTypeCaution);
}
