/*
 * Ties an engine document to the program's text interface: it installs the hooks and fixed
 * attributes, reports changes to a listener and streams the text with its extra data. Every
 * constructor goes through Initialize, which leaves a borrowed document's setup alone. The
 * notifier is off during setup and while streaming, so a Begin call must be followed by its End
 * call to turn it on again. Drawing depends on the suppression count and on a draw preparation
 * manager being set.
 */
#include "TxeText/Common/OBTxeText.h"

#include "Core/Common/OBException.h"
#include "Core/Common/OBFontSpec.h"
#include "Core/Common/OBGraphics.h"
#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/OBTextProcessorRegistry.h"
#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "TxeText/Common/OBDrawPrepMgr.h"
#include "TxeText/Common/OBNullParagraphDataMgr.h"
#include "TxeText/Common/OBTxeConversions.h"
#include "TxeText/Common/OBTxeStyleAccess.h"
#include "TxeText/Common/OBTxeTextHooks.h"
#include "TxeText/Common/OBTxeTextScroller.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "TxeText/Common/OBTxeText";
// Engine settings every text of the program runs with.
constexpr std::uint32_t kTextAttributes = 0x100 | 0x1000;
// A starting frame for documents that are not borrowed; a borrowed one keeps the frame it has.
const OBGenericRect<int> kFirstFrame(0, 0, 100, 100);

// Always throws; noreturn lets functions with a result type end in this call without a return
// statement.
[[noreturn]] void Unbuilt(const char* operation)
{
    throw OBAssert(__LINE__, kSource, std::string("The text cannot do this yet: ") + operation);
}

// Writes the layout record back unchanged: the point is the request to lay out again, here without
// drawing.
void RelayOut(txeMemory document)
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, document);
    txeSetLayoutRecord(&layout, document, txeLayOutAgain::Yes, kTxeDrawNone);
}

} // namespace

OBTxeText::OBTxeText(OBUndoMgr* undoMgr, OBTextListener* listener) : mUndoMgr(undoMgr), mNotifier(listener)
{
    Initialize();
}

OBTxeText::OBTxeText(txeMemory document, OBTxeOwnership ownership, OBUndoMgr* undoMgr, OBTextListener* listener)
    : OBTxeWrapper(document, ownership), mUndoMgr(undoMgr), mNotifier(listener)
{
    Initialize();
}

// The copy takes neither the undo manager nor the listener of the source. Initialize must come
// before Assign, as it creates the scroller and installs the hooks.
OBTxeText::OBTxeText(const OBTxeText& source) : OBTxeWrapper(), mUndoMgr(nullptr), mNotifier(nullptr)
{
    Initialize();
    Assign(source);
}

OBTxeText::~OBTxeText() = default;

void OBTxeText::Initialize()
{
    mScroller = std::make_unique<OBTxeTextScroller>(this);
    mNotifier.SetEnabled(false);
    if (!IsBorrowed()) {
        InstallHooks();
        ApplyFixedAttributes();
        SetFrame(kFirstFrame);
        // A document that arrives with text keeps its own fonts.
        if (OBTxeWrapper::TextLength() == 0)
            UseDefaultFont();
    }
    mNotifier.SetEnabled(true);
}

void OBTxeText::InstallHooks()
{
    txeHookTable hooks;
    txeGetDocumentHooks(&hooks, EngineDocument());
    OBInstallTxeTextHooks(&hooks);
    txeSetDocumentHooks(&hooks, EngineDocument(), txeLayOutAgain::Yes);
}

void OBTxeText::ApplyFixedAttributes()
{
    // The bits are added to those already set, so other attributes of the document survive.
    txeSetAttributes(txeGetAttributes(EngineDocument()) | kTextAttributes, EngineDocument());
    RelayOut(EngineDocument());
}

void OBTxeText::UseDefaultFont()
{
    // Setting up is no edit: nothing is posted and nothing drawn.
    OBTxeStyleAccess(*this).ApplyFontName(OBFontSpec::DefaultFontName(), false, OBDocumentRangeSpec());
}

void OBTxeText::NotifyChanged(std::uint32_t flags, bool immediate)
{
    mNotifier.Notify(flags, immediate, mPaintSurface.GetWindow());
}

void OBTxeText::ResumeDrawing(bool redraw)
{
    // The count stops at 0, so a surplus call cannot make it negative and upset a later
    // suppression.
    if (mNoDrawCount > 0)
        --mNoDrawCount;
    // Drawing needs all three: no suppression left, a caller who wants it and a manager to prepare
    // the port.
    if (!IsDrawingSuppressed() && redraw && mDrawPrepMgr)
        Draw();
}

void OBTxeText::NotifyWillChange()
{
    if (mDrawPrepMgr && !IsDrawingSuppressed())
        mDrawPrepMgr->PrepareToDraw();
}

void OBTxeText::TextChanged(std::int32_t offset, std::int32_t delta)
{
    // The spell-check data and the paragraph records hold places in the text, so both must hear of
    // each edit with the same offset and delta.
    mData.mSpellCheckDocData.TextChanged(offset, delta);
    ParagraphDataMgr().TextChanged(offset, delta);
}

OBAbstractParagraphDataMgr& OBTxeText::ParagraphDataMgr()
{
    // Returning a do-nothing object rather than null lets TextChanged call it without a test.
    return OBNullParagraphDataMgr::Shared();
}

void OBTxeText::BeginWrite() const
{
    mNotifier.SetEnabled(false);
}

void OBTxeText::EndWrite() const
{
    mNotifier.SetEnabled(true);
}

void OBTxeText::BeginRead()
{
    mNotifier.SetEnabled(false);
    const txeOffsetPair whole{0, OBTxeWrapper::TextLength()};
    // Empties the document first, so that what is read replaces the old text instead of joining
    // it; nothing is drawn meanwhile.
    txeDeleteRange(EngineDocument(), &whole, kTxeDrawNone);
}

void OBTxeText::EndRead()
{
    // Layout is renewed while the notifier is still off, so the listener hears nothing of it.
    RelayOut(EngineDocument());
    OBTxeWrapper::EndRead();
    mNotifier.SetEnabled(true);
}

void OBTxeText::WriteExtra(OBOStream& stream) const
{
    stream.WriteObject(mData);
}

void OBTxeText::ReadExtra(OBIStream& stream)
{
    stream.ReadObject(mData);
    // Set again after reading, so the fixed attributes hold whatever the document's attributes
    // were before.
    ApplyFixedAttributes();
}

signed char OBTxeText::CharAt(const int& offset)
{
    // The offset just past the last character reads as a space; larger or negative offsets are not
    // caught here.
    if (offset == OBTxeWrapper::TextLength())
        return ' ';
    // The result is signed: character 233 comes back as -23, whereas CharacterAt gives 233.
    return static_cast<signed char>(OBTxeCharAt(EngineDocument(), offset));
}

// The operations below belong to the text's later abilities: selection, typing and formats.
void OBTxeText::ReplaceText(const std::string&, const OBRangeSpec&, bool, bool) { Unbuilt("ReplaceText"); }
void OBTxeText::DeleteText(const OBRangeSpec&) { Unbuilt("DeleteText"); }
void OBTxeText::SetSelection(const OBRangeSpec&) { Unbuilt("SetSelection"); }
void OBTxeText::ApplyFontSpec(const OBFontSpec&, const OBRangeSpec&) { Unbuilt("ApplyFontSpec"); }
void OBTxeText::SetHighlight(const OBRangeSpec&, bool) { Unbuilt("SetHighlight"); }
void OBTxeText::HighlightOperation() { Unbuilt("HighlightOperation"); }
void OBTxeText::SetCaretState(int, short) { Unbuilt("SetCaretState"); }
OBGenericPoint<int> OBTxeText::GetViewOrigin() { Unbuilt("GetViewOrigin"); }
void OBTxeText::SetViewRect(const OBGenericRect<int>&) { Unbuilt("SetViewRect"); }
int OBTxeText::GetState() { Unbuilt("GetState"); }
void OBTxeText::SetState(int) { Unbuilt("SetState"); }
void OBTxeText::SetActive(bool) { Unbuilt("SetActive"); }
bool OBTxeText::IsActive() { Unbuilt("IsActive"); }
void OBTxeText::PasteFromMemory(OBIStream&) { Unbuilt("PasteFromMemory"); }
void OBTxeText::NotifyRangeOperation(const OBRangeSpec&) { Unbuilt("NotifyRangeOperation"); }
bool OBTxeText::GetAttributeFlag() { Unbuilt("GetAttributeFlag"); }
void OBTxeText::SetAttributeFlag(bool) { Unbuilt("SetAttributeFlag"); }
int OBTxeText::GetSelectionExtra() { Unbuilt("GetSelectionExtra"); }
void OBTxeText::SetSelectionOffsets(int, int) { Unbuilt("SetSelectionOffsets"); }
void OBTxeText::HandleKey(OBKeyEvent&) { Unbuilt("HandleKey"); }
std::unique_ptr<OBUndoObject> OBTxeText::MakeUndoGroup(std::int32_t) { Unbuilt("MakeUndoGroup"); }
