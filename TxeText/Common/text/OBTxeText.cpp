/*
 * Ties an engine document to the program's undo, notifications, drawing and embedded objects.
 * Every constructor ends up in one setup step, which leaves a borrowed document's settings alone.
 * Changes are announced through a notifier that is switched off during setup, reading and writing,
 * so these are not reported as edits; drawing can be held back separately by a count. Embedded
 * objects are stored in the document as serialized references and found again by counting the runs
 * that carry them. Several operations are placeholders that throw.
 */
#include "TxeText/Common/text/OBTxeText.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBDrawPrepMgr.h"
#include "TxeText/Common/embedded/OBEmbedCallback.h"
#include "TxeText/Common/embedded/OBEmbeddedMsgHandler.h"
#include "TxeText/Common/paragraphs/OBNullParagraphDataMgr.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeStyleAccess.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "TxeText/Common/text/OBTxeTextScroller.h"
#include "TxeText/Common/undo/OBTxeUndo.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbedPlacement.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeStyleRunSearch.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "TxeText/Common/OBTxeText";
// Engine settings every text of the program runs with.
constexpr std::uint32_t kTextAttributes = 0x100 | 0x1000;
// The frame a text that is not borrowed starts with.
const OBGenericRect<int> kFirstFrame(0, 0, 100, 100);

// Never returns, which lets the value-returning operations below do without a return statement.
// The line reported is the one here, so the operation's name is what tells the callers apart.
[[noreturn]] void Unbuilt(const char* operation)
{
    throw OBAssert(__LINE__, kSource, std::string("The text cannot do this yet: ") + operation);
}

// Sets the layout record back unchanged just to have the engine lay the text out again, without
// drawing. It is fetched first so that the current settings survive.
void RelayOut(txeMemory document)
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, document);
    txeSetLayoutRecord(&layout, document, txeLayOutAgain::Yes, kTxeDrawNone);
}

// The engine's option bits for the program's own objects: held, with the style flags of a sized object. The engine's
// text-like bit (0x10000) is left out: under it an object is as wide as a text of its own, which these have not.
constexpr std::uint32_t kEmbedTypeFlags = 0x140000;
// The type whose objects take clicks themselves.
constexpr std::int32_t kClickableEmbedType = 5;

// The object of the n-th run that carries one in the range, from 1; none for an empty range.
txeMemory NthEmbedIn(txeMemory document, std::int32_t start, std::int32_t end, std::int32_t n, std::int32_t& at)
{
    // An empty range is answered here and never reaches the engine.
    if (start >= end)
        return kTxeNoMemory;
    const txeOffsetPair range{start, end};
    txeStyleRecord style{};
    return txeFindNthEmbedRun(document, &range, n, &at, &style);
}

std::int32_t EmbedCountIn(txeMemory document, std::int32_t start, std::int32_t end)
{
    if (start >= end)
        return 0;
    const txeOffsetPair range{start, end};
    return txeCountEmbedRuns(document, &range);
}

// Serializes the reference as a stream object. The bytes are copied into the result because the
// memory object ends with this function.
std::vector<std::uint8_t> StoredForm(const OBEmbeddedRef& ref)
{
    OBMemObject memory;
    {
        OBOStream(memory).WriteObject(ref);
    }
    const auto* bytes = static_cast<const std::uint8_t*>(memory.GetData());
    return {bytes, bytes + memory.GetSize()};
}

bool IsEngineActive(txeMemory document)
{
    std::int16_t first = 0;
    std::int16_t second = 0;
    txeGetCaretStates(document, &first, &second);
    // Only the first of the two states decides; the second is fetched because the call delivers
    // both.
    return first == 1;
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

// The copy has neither undo manager nor listener, so it reports to nobody the source reports to.
// Setup comes first, so the content is assigned to a text that already has its scroller and hooks.
OBTxeText::OBTxeText(const OBTxeText& source) : OBTxeWrapper(), mUndoMgr(nullptr), mNotifier(nullptr)
{
    Initialize();
    Assign(source);
}

OBTxeText::~OBTxeText() = default;

// A borrowed document keeps its own hooks, attributes, frame and font; only the scroller and
// message handler are made for it. The default font goes only to an empty text, since applying it
// to the whole document would overwrite the fonts of existing text.
void OBTxeText::Initialize()
{
    mScroller = std::make_unique<OBTxeTextScroller>(this);
    mEmbeddedMsgHandler = std::make_unique<OBEmbeddedMsgHandler>();
    mNotifier.SetEnabled(false);
    if (!IsBorrowed()) {
        InstallHooks();
        ApplyFixedAttributes();
        SetFrame(kFirstFrame);
        if (OBTxeWrapper::TextLength() == 0)
            UseDefaultFont();
    }
    mNotifier.SetEnabled(true);
}

void OBTxeText::InstallHooks()
{
    txeHookTable hooks;
    // The present table is read first, so hooks that the installer does not replace stay in force.
    txeGetDocumentHooks(&hooks, EngineDocument());
    OBInstallTxeTextHooks(&hooks);
    txeSetDocumentHooks(&hooks, EngineDocument(), txeLayOutAgain::Yes);
}

void OBTxeText::ApplyFixedAttributes()
{
    // The fixed bits are added to the present ones, so other attributes remain. The new layout
    // makes the text follow them at once.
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
    // Counts the changes made while drawing is held back; the notification goes out in either
    // case.
    if (IsDrawingSuppressed())
        ++mUndrawnChanges;
    mNotifier.Notify(flags, immediate, mPaintSurface.GetWindow());
}

// Takes back one suppression. The count stops at zero, so a surplus call cannot make it negative.
// The text is drawn only if nothing suppresses drawing any longer, the caller asked for it and
// there is a draw preparation manager.
void OBTxeText::ResumeDrawing(bool redraw)
{
    if (mNoDrawCount > 0)
        --mNoDrawCount;
    if (!IsDrawingSuppressed() && redraw && mDrawPrepMgr)
        Draw();
}

// To be called before the text is altered, as InsertEmbeddedRef does; nothing is prepared while
// drawing is suppressed.
void OBTxeText::NotifyWillChange()
{
    if (mDrawPrepMgr && !IsDrawingSuppressed())
        mDrawPrepMgr->PrepareToDraw();
}

// Spell-check and paragraph data both get the same offset and delta, so that they stay in step
// with the text.
void OBTxeText::TextChanged(std::int32_t offset, std::int32_t delta)
{
    mData.mSpellCheckDocData.TextChanged(offset, delta);
    ParagraphDataMgr().TextChanged(offset, delta);
}

// Hands out a shared manager by reference, so TextChanged needs no null test.
OBAbstractParagraphDataMgr& OBTxeText::ParagraphDataMgr()
{
    return OBNullParagraphDataMgr::Shared();
}

// Needs a matching EndWrite, or the notifier stays off.
void OBTxeText::BeginWrite() const
{
    mNotifier.SetEnabled(false);
}

void OBTxeText::EndWrite() const
{
    mNotifier.SetEnabled(true);
}

// Empties the text so that what is read replaces it instead of joining it. The notifier goes off
// first, so the deletion is not announced.
void OBTxeText::BeginRead()
{
    mNotifier.SetEnabled(false);
    const txeOffsetPair whole{0, OBTxeWrapper::TextLength()};
    txeDeleteRange(EngineDocument(), &whole, kTxeDrawNone);
}

void OBTxeText::EndRead()
{
    // Layout and the base class's closing work come before the notifier is switched on, so neither
    // is reported as a change.
    RelayOut(EngineDocument());
    OBTxeWrapper::EndRead();
    mNotifier.SetEnabled(true);
}

void OBTxeText::WriteExtra(OBOStream& stream) const
{
    // ReadExtra must read exactly what is written here, in the same order.
    stream.WriteObject(mData);
}

void OBTxeText::ReadExtra(OBIStream& stream)
{
    stream.ReadObject(mData);
    // Put in force again after a read, so the text has the fixed attributes and a fresh layout
    // whatever was loaded.
    ApplyFixedAttributes();
}

// The offset just behind the last character reads as a space: in a text of 5 characters, offset 5
// does. Other offsets go to the engine as they are, so they must lie within the text.
signed char OBTxeText::CharAt(const int& offset)
{
    if (offset == OBTxeWrapper::TextLength())
        return ' ';
    return static_cast<signed char>(OBTxeCharAt(EngineDocument(), offset));
}

// The operations below belong to the text's later abilities: selection, typing and formats.
void OBTxeText::ReplaceText(const std::string&, const OBRangeSpec&, bool, bool) { Unbuilt("ReplaceText"); }
void OBTxeText::ApplyFontSpec(const OBFontSpec&, const OBRangeSpec&) { Unbuilt("ApplyFontSpec"); }
void OBTxeText::SetHighlight(const OBRangeSpec&, bool) { Unbuilt("SetHighlight"); }
void OBTxeText::HighlightOperation() { Unbuilt("HighlightOperation"); }
void OBTxeText::SetCaretState(int, short) { Unbuilt("SetCaretState"); }
OBGenericPoint<int> OBTxeText::GetViewOrigin() { Unbuilt("GetViewOrigin"); }
void OBTxeText::SetViewRect(const OBGenericRect<int>&) { Unbuilt("SetViewRect"); }
int OBTxeText::GetState() { Unbuilt("GetState"); }
void OBTxeText::SetState(int) { Unbuilt("SetState"); }
void OBTxeText::PasteFromMemory(OBIStream&) { Unbuilt("PasteFromMemory"); }
void OBTxeText::NotifyRangeOperation(const OBRangeSpec&) { Unbuilt("NotifyRangeOperation"); }
bool OBTxeText::GetAttributeFlag() { Unbuilt("GetAttributeFlag"); }
void OBTxeText::SetAttributeFlag(bool) { Unbuilt("SetAttributeFlag"); }
int OBTxeText::GetSelectionExtra() { Unbuilt("GetSelectionExtra"); }
void OBTxeText::SetSelectionOffsets(int, int) { Unbuilt("SetSelectionOffsets"); }

void OBTxeText::SetEmbeddedMsgHandler(std::unique_ptr<OBEmbeddedRefMsgHandler> handler)
{
    // The text takes ownership, and the handler it had before is destroyed.
    mEmbeddedMsgHandler = std::move(handler);
}

// Puts the object in place of the selection, if there is one, and otherwise at the offset. With 4
// to 9 selected, the object goes to 4 whatever offset was passed, because the deletion shifts the
// text behind it.
void OBTxeText::InsertEmbeddedRef(const OBEmbeddedRef& ref, std::int32_t offset, bool undoable)
{
    NotifyWillChange();
    const OBGenericRange<int> selection = SelectionRange();
    if (!selection.IsEmpty()) {
        DeleteText(OBRangeSpec(selection));
        offset = selection.mStart;
    }
    const std::vector<std::uint8_t> stored = StoredForm(ref);
    const txeMemory item = txeNewEmbed(OBTxeEngineGlobals(), kOBEmbedItemKind, stored.data(),
                                       static_cast<std::int32_t>(stored.size()), kEmbedTypeFlags, 0, 0, false);
    {
        // The object is measured with the text's own graphics, and its size must be in the record
        // before insertion lays it out. The block ends the use of the record and the graphics
        // before the engine takes the item.
        OBGraphics graphics = NewGraphics();
        const OBGenericDimension<int> size = ref.Size(graphics);
        txeMemoryUse<txeEmbedObject> record(item);
        record->width = size.mWidth;
        record->height = size.mHeight;
    }
    // Recorded before the insertion, with the offset already corrected for a deleted selection.
    if (undoable)
        AddUndoCommand(OBTxeUndo::kInsertion, kEmbedLength, offset);
    txeInsertEmbed(EngineDocument(), item, offset, 0, OBEmbedCallback, 0, EffectiveDrawMode(kTxeDrawDefault));
}

OBEmbeddedRef OBTxeText::EmbeddedRefAt(std::int32_t offset)
{
    std::int32_t at = 0;
    // Looks at the single character at the offset. At the text's end the range is cut to nothing,
    // and the answer is an empty reference.
    const txeMemory item = NthEmbedIn(EngineDocument(), offset, std::min(offset + 1, TextLength()), 1, at);
    return item == kTxeNoMemory ? OBEmbeddedRef() : OBEmbeddedRef(item);
}

// Finds the nearest object of the given type, from the offset to the text's end or from the offset
// back to its start. The offset is changed only on success, so after a failure the caller still
// has its old position.
OBEmbeddedRef OBTxeText::FindEmbeddedRef(OBSearchDirection direction, std::int32_t& offset, std::int32_t type)
{
    const txeMemory document = EngineDocument();
    const bool forward = direction == OBSearchDirection::Forward;
    const std::int32_t start = forward ? std::max(offset, 0) : 0;
    const std::int32_t end = forward ? TextLength() : std::min(offset, TextLength());
    const std::int32_t count = EmbedCountIn(document, start, end);
    for (std::int32_t step = 1; step <= count; ++step) {
        std::int32_t at = 0;
        // Runs are numbered from the range's start, so a backward search counts down: with 3 runs
        // it asks for 3, 2 and 1, nearest first.
        const txeMemory item = NthEmbedIn(document, start, end, forward ? step : count + 1 - step, at);
        // A run that only reaches into the range began on the other side of the offset.
        if (item == kTxeNoMemory || (forward ? at < start : at >= end))
            continue;
        OBEmbeddedRef ref(item);
        if (ref.Type() == type) {
            offset = at;
            return ref;
        }
    }
    return {};
}

// Takes the first run after the offset or the last one before it, whatever its type. Unlike
// FindEmbeddedRef it overwrites the offset on failure too, with -1.
OBEmbeddedRef OBTxeText::NearestEmbedRun(bool backward, std::int32_t& offset)
{
    const txeMemory document = EngineDocument();
    const std::int32_t start = backward ? 0 : std::max(offset, 0);
    const std::int32_t end = backward ? std::min(offset, TextLength()) : TextLength();
    std::int32_t at = 0;
    // The number of runs is also the number of the last one, which is the nearest when looking
    // backward.
    const txeMemory item = NthEmbedIn(document, start, end, backward ? EmbedCountIn(document, start, end) : 1, at);
    offset = item == kTxeNoMemory ? -1 : at;
    return item == kTxeNoMemory ? OBEmbeddedRef() : OBEmbeddedRef(item);
}

// True only for a click on an object of the type that handles clicks itself. An inactive text
// answers false before any object is looked up.
bool OBTxeText::ClickHitsEmbed(const OBMouseEvent& event)
{
    const txeMemory document = EngineDocument();
    if (!IsEngineActive(document))
        return false;
    const txePoint point = OBToTxePoint(event.GetLocation());
    std::int32_t offset = 0;
    txeStyleRecord style{};
    const txeMemory item = txeFindEmbedAt(document, &point, &offset, &style, false);
    return item != kTxeNoMemory && OBEmbeddedRef(item).Type() == kClickableEmbedType;
}
