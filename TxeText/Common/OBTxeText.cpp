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
#include <cstring>

namespace {

constexpr const char* kSource = "TxeText/Common/OBTxeText";
// Engine settings every text of the program runs with.
constexpr std::uint32_t kTextAttributes = 0x100 | 0x1000;
const OBGenericRect<int> kFirstFrame(0, 0, 100, 100);

[[noreturn]] void Unbuilt(const char* operation)
{
    throw OBAssert(__LINE__, kSource, std::string("The text cannot do this yet: ") + operation);
}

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
    txeSetAttributes(txeGetAttributes(EngineDocument()) | kTextAttributes, EngineDocument());
    RelayOut(EngineDocument());
}

void OBTxeText::UseDefaultFont()
{
    SuppressDrawing();
    SetFontDesc(OBFontDescName(OBFontSpec::DefaultFontName()), OBDocumentRangeSpec(), false);
    ResumeDrawing(false);
}

void OBTxeText::NotifyChanged(std::uint32_t flags, bool immediate)
{
    mNotifier.Notify(flags, immediate, mPaintSurface.GetWindow());
}

void OBTxeText::ResumeDrawing(bool redraw)
{
    if (mNoDrawCount > 0)
        --mNoDrawCount;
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
    mData.mSpellCheckDocData.TextChanged(offset, delta);
    ParagraphDataMgr().TextChanged(offset, delta);
}

OBAbstractParagraphDataMgr& OBTxeText::ParagraphDataMgr()
{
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
    txeDeleteRange(EngineDocument(), &whole, kTxeDrawNone);
}

void OBTxeText::EndRead()
{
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
    ApplyFixedAttributes();
}

signed char OBTxeText::CharAt(const int& offset)
{
    if (offset == OBTxeWrapper::TextLength())
        return ' ';
    return static_cast<signed char>(OBTxeCharAt(EngineDocument(), offset));
}

void OBTxeText::SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool undoable)
{
    const bool nameOnly = desc.IsFontValid() && !desc.IsSizeValid() && desc.GetValidStyles() == 0 &&
        !desc.IsTextColorValid() && !desc.IsBackgroundColorValid() && !desc.IsCustomStyleValid() &&
        !desc.IsAdornmentStyleValid();
    if (!nameOnly || (undoable && mUndoMgr))
        Unbuilt("SetFontDesc beyond a font name without undo");
    const std::string name = desc.GetName().substr(0, kTxeFontNameBytes - 1);
    std::uint8_t pascal[kTxeFontNameBytes] = {static_cast<std::uint8_t>(name.size())};
    std::memcpy(pascal + 1, name.data(), name.size());
    const OBGenericRange<int> range = GetRange(spec);
    const txeOffsetPair pair{range.mStart, range.mEnd};
    txeSetFontByName(EngineDocument(), pascal, &pair, EffectiveDrawMode(kTxeDrawDefault));
}

// The operations below belong to the text's later abilities: selection, typing and formats.
std::string OBTxeText::GetText(const OBRangeSpec&, bool, bool) { Unbuilt("GetText"); }
void OBTxeText::ReplaceText(const std::string&, const OBRangeSpec&, bool, bool) { Unbuilt("ReplaceText"); }
OBFontDesc OBTxeText::GetFontDesc(const OBRangeSpec&) { Unbuilt("GetFontDesc"); }
void OBTxeText::SetParagraphDesc(const OBParagraphDesc&, const OBRangeSpec&) { Unbuilt("SetParagraphDesc"); }
OBStyleSheetID OBTxeText::GetStyleSheetID(const OBRangeSpec&) { Unbuilt("GetStyleSheetID"); }
void OBTxeText::ApplyFontSpec(const OBFontSpec&, const OBRangeSpec&) { Unbuilt("ApplyFontSpec"); }
void OBTxeText::ClearAttributes(const OBRangeSpec&) { Unbuilt("ClearAttributes"); }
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
