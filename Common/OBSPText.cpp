/*
 * Ties a multi-page text to its script: elements, deletion points and continued marks are fetched
 * from the script, while locked pages, revisions and paragraph runs sit in the text's own data.
 * Edits are wrapped in tokens that carry the delegate, with the base class doing the work inside
 * CarryOut. Length changes then come back through TextChanged, which keeps stored positions in
 * step. The text's own data is streamed after the base's.
 */
#include "Common/OBSPText.h"

#include "Common/OBSPTextEditTracking.h"
#include "Common/OBScript.h"
#include "Core/Common/OBDialogFactory.h"
#include "Core/Common/OBEvent.h"
#include "Core/Common/OBException.h"
#include "Core/Common/OBGraphics.h"
#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeModes.h"

#include <algorithm>

namespace {

constexpr char kSource[] = "Common/OBSPText";

} // namespace

OBSPText::OBSPText(OBScript& script)
    : OBMultiPageText(nullptr, nullptr), mScript(script), mData(script), mLockedPageText(*this)
{
    // Notifications stay off while the managers are being connected, so no listener sees a
    // half-built text.
    SetNotificationsEnabled(false);
    mData.Data().mLockedPageMgr.SetText(mLockedPageText);
    mData.Data().mParagraphDataMgr.SetText(this);
    // The pagination hooks, the page decorations' refresh and the handler of embedded notes join here.
    SetScaleThousandths(1000);
    mCastListProcessor = std::make_unique<OBAutoCastListProcessor>();
    mCastListProcessor->SetActive(true);
    SetNotificationsEnabled(true);
    mMacroHandler = std::make_shared<OBMacroHandler>();
}

OBElementList& OBSPText::Elements()
{
    return mScript.GetElements();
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
    // A reference into the stored data, so the assignment below changes what is saved with the
    // text.
    bool& stored = mData.Data().mBreakDialogueAndActionAtSentences;
    if (stored == split)
        return;
    stored = split;
    // The page breaks depend on it.
    txeLayoutRecord layout;
    // The record goes back unchanged; setting it serves only to make the engine lay the text out
    // again.
    txeGetLayoutRecord(&layout, EngineDocument());
    txeSetLayoutRecord(&layout, EngineDocument(), txeLayOutAgain::Yes, kTxeDrawNone);
}

std::int32_t OBSPText::MoreContinuedLineHeight()
{
    // A negative value means not measured yet. The font is measured on the first call, and later
    // calls reuse the height.
    if (mMoreContinuedLineHeight < 0)
        mMoreContinuedLineHeight = NewGraphics().GetFontMetrics(MoreContinued().GetFont()).GetHeight();
    return mMoreContinuedLineHeight;
}

// Assigning from another text is refused: a call always throws.
void OBSPText::Assign(const OBTxeWrapper&)
{
    throw OBAssert(2391, kSource);
}

void OBSPText::TextChanged(std::int32_t offset, std::int32_t delta)
{
    // The base takes the change in first; the stored positions are then moved by the same offset
    // and delta, where a negative delta means removed text.
    OBMultiPageText::TextChanged(offset, delta);
    OBSPTextData::Stored& stored = mData.Data();
    OBSPTextTrackEdit(stored.mLockedPageMgr, DeletionMgr(), stored.mRevisionMgr, offset, delta);
}

OBAbstractParagraphDataMgr& OBSPText::ParagraphDataMgr()
{
    return mData.Data().mParagraphDataMgr;
}

// Gives the room the continued marks take at the top and bottom of a page. With a line height of
// 12, both top marks and both bottom marks give 24 and 12; one top mark alone gives 12 and 0.
OBSPText::ContinuedBands OBSPText::MoreContinuedBands()
{
    const OBMoreContinued& marks = MoreContinued();
    const bool anyTop = marks.GetTopOfNext() != 0 || marks.GetSceneTopOfNext() != 0;
    const bool anyBottom = marks.GetSceneBottomOfPage() != 0 || marks.GetBottomOfPage() != 0;
    // Returns before the line height is asked for, so a script without marks needs no font
    // measurement.
    if (!anyTop && !anyBottom)
        return {};
    const std::int32_t line = MoreContinuedLineHeight();
    // A scene's and a speech's continued lines can both open a page; only one mark ends it.
    return {line * ((marks.GetTopOfNext() != 0 ? 1 : 0) + (marks.GetSceneTopOfNext() != 0 ? 1 : 0)),
            anyBottom ? line : 0};
}

std::int32_t OBSPText::EffectiveTopMargin()
{
    const OBMultiPageData& page = PageData();
    // The margin grows when the header needs more room than the page setting gives. With a top
    // margin of 72, a header of 20, a band of 24 and a header margin of 36, the sum of 80 wins;
    // without the band the sum is 56 and 72 stands.
    return std::max(page.mTopMargin, HeaderFooterHeights().first + MoreContinuedBands().top + page.mHeaderMargin);
}

std::int32_t OBSPText::EffectiveBottomMargin()
{
    const OBMultiPageData& page = PageData();
    // The same rule for the foot of the page, with the second of the two heights and the bottom
    // band.
    return std::max(page.mBottomMargin,
                    HeaderFooterHeights().second + MoreContinuedBands().bottom + page.mFooterMargin);
}

void OBSPText::DeleteText(const OBRangeSpec& spec)
{
    // The spec is resolved to a fixed range before the edit, since a spec such as the selection
    // can mean another range afterwards.
    OBRangeToken token("DeleteText", 1, mDelegate, GetRange(spec));
    // The edit is handed over as a callback, so it takes place only if CarryOut runs it; calling
    // the base directly would bypass the delegate.
    token.CarryOut([&] { OBMultiPageText::DeleteText(spec); });
}

void OBSPText::SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool undoable)
{
    // The undoable flag goes both to the token and to the base call, so the two agree.
    OBFontDescToken token("FontDesc", 1, mDelegate, desc, GetRange(spec), undoable);
    token.CarryOut([&] { OBMultiPageText::SetFontDesc(desc, spec, undoable); });
}

void OBSPText::SetParagraphDesc(const OBParagraphDesc& desc, const OBRangeSpec& spec)
{
    OBParagraphDescToken token("ParagraphDesc", 1, mDelegate, desc, GetRange(spec));
    token.CarryOut([&] { OBMultiPageText::SetParagraphDesc(desc, spec); });
}

void OBSPText::HandleKey(OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    // Built before the base handles the key, because TypedKey describes the selection as it was
    // when the key was pressed.
    OBCharTypedToken token("CharTyped", OBCharTypedValue(TypedKey(event)), mDelegate, event.IsCommandDown(),
                           event.IsShiftDown(), event.IsOptionDown(), key.GetName());
    token.CarryOut([&] { OBMultiPageText::HandleKey(event); });
}

OBTypedKey OBSPText::TypedKey(const OBKeyEvent& event)
{
    const std::int32_t character = event.GetKey().GetCharacter();
    const OBGenericRange<int> selection = GetSelectionRange();
    // The length is tested first, so CharAt is not asked for a character past the end. With the
    // selection ending at 5 in a text of Hello and a return, the character at 5 is the return and
    // the answer is true.
    const bool atParagraphEnd = selection.mEnd >= TextLength() || CharAt(selection.mEnd) == '\r';
    return {event.IsCommandDown(), event.IsShiftDown(), character == '\t', character == '\r', !selection.IsEmpty(),
            atParagraphEnd};
}

void OBSPText::BeginRead()
{
    OBMultiPageText::BeginRead();
    // Drawing stops after the base has begun and resumes before the base ends, so the two pairs
    // nest.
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
    stream.WriteObject(mData);
}

void OBSPText::ReadExtra(OBIStream& stream)
{
    OBMultiPageText::ReadExtra(stream);
    // Must follow the base's part, as WriteExtra writes it in that order.
    stream.ReadObject(mData);
    // The names exist only once the data is read, so they are translated here and not earlier.
    if (WasTranslatedOnRead())
        mData.TranslateStoredNames();
    // The runs are checked against the length of the text. A misfit only warns the user, and the
    // read still completes.
    if (!mData.Data().mLockedPageMgr.AcceptReadRuns(OBTxeWrapper::TextLength()))
        OBShowAlert("The locked pages of this script did not fit its text and were unlocked.", {}, 0,
                    OBDialogTypeCaution);
}
