// The formatting operations of the text: character and paragraph formats, style-sheet ids, element styles, tabs and
// the text-wide display settings.
#include "TxeText/Common/text/OBTxeText.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeStyleAccess.h"
#include "TxeText/Common/undo/OBTxeUndo.h"
#include "TxeText/Common/text/StQuietFormatPosts.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeStyleSheets.h"
#include "text-engine/txeTabs.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The value of kChanged with 64 added, so a test for kChanged's bit holds for both.
constexpr std::int32_t kChangedAtSelection = 65;
constexpr std::int32_t kChanged = 1;
constexpr std::int32_t kAppearanceFlags = 4;
constexpr double kPointsPerInch = 72.0;
constexpr std::int32_t kLastPlainTabKind = 4;
constexpr std::int32_t kLeftTabKind = 1;
constexpr std::int32_t kTabKindBits = 0x0FFF;
// The style an element's definition leaves as the engine's default has it.
constexpr int kStyleKeptFromDefault = 28;

// Holds the message back while a StQuietFormatPosts is in force. The sender goes out as an
// OBTextInterface pointer, because a class with several bases can have a different address for
// each of them.
void Post(OBTxeText& text, const std::string& name)
{
    if (!text.AreFormatPostsQuiet())
        OBNotificationCenter::Instance().Post(name, static_cast<OBTextInterface*>(&text));
}

// Copies the half-open range into the engine's pair as it is; the end is the offset after the last
// character.
txeOffsetPair PairOf(const OBGenericRange<int>& range)
{
    return {range.mStart, range.mEnd};
}

// Engine kinds beyond the four plain ones read as left tabs.
std::int32_t ReportedTabKind(std::int32_t engineKind)
{
    // The upper bits are masked off before the kinds are compared: 0x1003 reads as 3, while 5 and
    // 0 both fall back to 1.
    const std::int32_t kind = engineKind & kTabKindBits;
    return kind >= 2 && kind <= kLastPlainTabKind ? kind : kLeftTabKind;
}

// Starts from the engine's default style, so fields a font spec does not cover keep usable values.
txeStyleRecord ElementStyle(const txeGlobals& globals, const OBFontSpec& fontSpec)
{
    txeStyleRecord style = globals.defaultStyle;
    // The engine takes sizes as 16.16 fixed point: 12 points become 786432.
    style.pointSize = fontSpec.GetSize() * 65536;
    // Each bit of the spec becomes one entry of the table, -1 for on and 0 for off. Clear bits are
    // written too, so a style that the default has on is switched off, apart from the one entry
    // kept.
    const std::uint32_t bits = fontSpec.GetStyle();
    for (int value = 0; value < 32; ++value) {
        if (value != kStyleKeptFromDefault)
            style.styleValues[value] = (bits & (1u << value)) ? -1 : 0;
    }
    style.textColor = OBToTxeColor(fontSpec.GetTextColor());
    return style;
}

// The range lies in one run when the next run starts at or after its end. With runs starting at 0
// and 5, the range 2 to 5 passes and 2 to 6 does not.
bool InOneStyleRun(txeMemory document, const OBGenericRange<int>& range)
{
    txeMemoryUse<txeDocument> record(document);
    const txeRun* run = txeStyleRunAt(record.get(), range.mStart, nullptr);
    const bool one = run[1].runStart >= range.mEnd;
    // Balances the use of the runs that txeStyleRunAt leaves open; run points into that memory, so
    // it may not be read after this.
    txeUnuseMemory(record->styleRuns);
    return one;
}

} // namespace

// The callers here record the step before they call the engine, while the old formats are still in
// the text.
void OBTxeText::RecordFormatStep()
{
    AddUndoCommand(OBTxeUndo::kFormat, -1, -1);
}

// Compares whole ranges, so a range that merely overlaps the selection counts as an ordinary
// change.
std::uint32_t OBTxeText::ChangeFlagsFor(const OBGenericRange<int>& range)
{
    return range == SelectionRange() ? kChangedAtSelection : kChanged;
}

// A field is set only when the style access has a value for it; the rest stay invalid.
// ApplyFontDesc skips invalid fields, so a description read from one range and applied to another
// leaves those formats alone.
OBFontDesc OBTxeText::GetFontDesc(const OBRangeSpec& spec)
{
    const OBTxeStyleAccess access(*this);
    OBFontDesc desc;
    if (const auto name = access.FontNameOf(spec))
        desc.SetName(*name);
    const OBTxeStyleAccess::StyleInfo info = access.ReadStyle(spec);
    if (const auto size = OBTxeStyleAccess::PointSizeIn(info))
        desc.SetSize(*size);
    const OBTxeStyleAccess::StyleBits style = OBTxeStyleAccess::StyleBitsIn(info);
    desc.SetStyle(style.bits);
    // The mask tells which style bits mean something; a bit outside it is unknown, not off.
    desc.SetValidStyles(style.validMask);
    if (const auto color = OBTxeStyleAccess::TextColorIn(info))
        desc.SetTextColor(*color);
    if (const auto color = OBTxeStyleAccess::BackgroundColorIn(info))
        desc.SetBackgroundColor(*color);
    if (const auto custom = OBTxeStyleAccess::CustomStyleIn(info))
        desc.SetCustomStyle(*custom);
    if (const auto adornment = OBTxeStyleAccess::AdornmentStyleIn(info))
        desc.SetAdornmentStyle(*adornment);
    return desc;
}

// Applies the valid fields one by one and answers whether anything was applied. Name, size, style
// bits and colours count as applied even when the range already has them.
bool OBTxeText::ApplyFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec)
{
    const bool redraw = !IsDrawingSuppressed();
    OBTxeStyleAccess access(*this);
    bool applied = false;
    if (desc.IsFontValid()) {
        access.ApplyFontName(OBTxeMappedFontName(desc.GetName()), redraw, spec);
        applied = true;
    }
    if (desc.IsSizeValid()) {
        // The sign of the size is dropped, so -12 is applied as 12 points.
        access.ApplyPointSize(std::abs(desc.GetSize()), redraw, spec);
        applied = true;
    }
    if (desc.GetValidStyles() != 0) {
        access.ApplyStyleBits(desc.GetStyle(), desc.GetValidStyles(), redraw, spec);
        applied = true;
    }
    if (desc.IsTextColorValid()) {
        access.ApplyTextColor(desc.GetTextColor(), redraw, spec);
        applied = true;
    }
    if (desc.IsBackgroundColorValid()) {
        access.ApplyBackgroundColor(desc.GetBackgroundColor(), redraw, spec);
        applied = true;
    }
    // A custom or adornment style the range already has is no change.
    if (desc.IsCustomStyleValid())
        applied = access.ApplyCustomStyle(desc.GetCustomStyle(), redraw, spec) || applied;
    // The call stands before the || so that it still runs when an earlier field has already set
    // applied.
    if (desc.IsAdornmentStyleValid())
        applied = access.ApplyAdornmentStyle(desc.GetAdornmentStyle(), redraw, spec) || applied;
    if (applied) {
        Post(*this, kFontChanged);
        Post(*this, kCheckMaxScrollChanged);
        // Every applied format is an edit: its views and its document hear of it.
        Post(*this, kTextChanged);
    }
    return applied;
}

// The range is resolved before the formats change, and the flags are judged by it afterwards.
// Without undoable no step is recorded, but the change is still announced.
void OBTxeText::SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool undoable)
{
    const OBGenericRange<int> range = GetRange(spec);
    NotifyWillChange();
    if (undoable)
        RecordFormatStep();
    if (ApplyFontDesc(desc, spec))
        NotifyChanged(ChangeFlagsFor(range), false);
}

// A spelling mark is not treated as an edit: no undo step is recorded, the posts that would report
// changed text are held back, and the views hear of a changed appearance. A range that already has
// the wanted mark causes no notification.
void OBTxeText::SetSpellingMark(const OBRangeSpec& spec, bool misspelt)
{
    NotifyWillChange();
    bool applied = false;
    {
        // The block ends the silence before NotifyChanged runs, so only the posts made while
        // applying the mark are held back.
        const StQuietFormatPosts quiet(*this);
        applied = ApplyFontDesc(OBFontDescAdornmentStyle(misspelt ? OBFontSpec::kMisspeltAdornment : 0), spec);
    }
    if (applied)
        NotifyChanged(kAppearanceFlags, false);
}

// The engine fills one record with values and another with marks for the fields that agree
// throughout the range. A field without its mark stays unset in the description, which is how a
// mixed range shows.
OBParagraphDesc OBTxeText::GetParagraphDesc(const OBRangeSpec& spec)
{
    OBParagraphDesc desc;
    desc.SetStyleSheetID(StyleSheetIDAt(spec));
    const txeOffsetPair range = PairOf(GetRange(spec));
    txeParRecord values{};
    txeParRecord same{};
    txeGetParInfo(EngineDocument(), &range, txeInfoMask::SameThroughout, &values, &same);
    if (same.firstIndent != 0)
        desc.SetFirstIndent(values.firstIndent);
    if (same.leftIndent != 0)
        desc.SetLeftIndent(values.leftIndent);
    // The engine keeps the right edge as a distance from the left of the page, the description as
    // an indent from the right. On a page 500 wide, an engine value of 480 gives an indent of 20.
    if (same.rightIndent != 0)
        desc.SetRightIndent(PageAreaBounds().mDimension.mWidth - values.rightIndent);
    if (same.spaceBefore != 0)
        desc.SetSpaceBefore(values.spaceBefore);
    if (same.lineSpacing != 0)
        desc.SetSpacing(values.lineSpacing);
    if (same.leading != 0)
        desc.SetLeading(values.leading);
    if (same.alignment != 0)
        desc.SetAlignment(static_cast<OBAlignment>(values.alignment));
    if (same.parFlags & kTxeParPageBreakBefore)
        desc.SetNewPage(values.parFlags & kTxeParPageBreakBefore);
    return desc;
}

// Compares the wanted description with the present one and changes just what differs. When nothing
// does, it returns before any undo step or change notice. The sheet is set before the indents and
// the other values, so that those are laid over it.
void OBTxeText::SetParagraphDesc(const OBParagraphDesc& desc, const OBRangeSpec& spec)
{
    NotifyWillChange();
    const OBGenericRange<int> range = GetRange(spec);
    // Fixes the offsets, so that each later step works on the same range even if the spec was
    // relative to the selection.
    const OBRangeSpec resolved(range.mStart, range.mEnd);
    const OBParagraphDesc current = GetParagraphDesc(resolved);
    bool changed = false;
    if (desc.IsStyleSheetIDValid() && desc.GetStyleSheetID().DifferentParagraphStyle(current.GetStyleSheetID())) {
        SetStyleSheetID(desc.GetStyleSheetID(), resolved);
        changed = true;
    }
    // The call comes first in the ||; the other way round, a changed sheet would keep the indents
    // from being set.
    changed = SetParagraphIndents(desc, current, range) || changed;
    changed = SetParagraphInfo(desc, current, range) || changed;
    if (!changed)
        return;
    NotifyChanged(ChangeFlagsFor(range), false);
    Post(*this, kTextChanged);
    Post(*this, kCheckMaxScrollChanged);
}

bool OBTxeText::SetParagraphIndents(const OBParagraphDesc& desc, const OBParagraphDesc& current,
                                    const OBGenericRange<int>& range)
{
    txeIndents indents;
    txeIndents mask;
    if (desc.IsFirstIndentValid() && !desc.SameFirstIndent(current)) {
        indents.first = desc.GetFirstIndent();
        // All bits set marks the field as one to write; the engine is given a zero mask for the
        // others.
        mask.first = -1;
    }
    if (desc.IsLeftIndentValid() && !desc.SameLeftIndent(current)) {
        indents.left = desc.GetLeftIndent();
        mask.left = -1;
    }
    if (desc.IsRightIndentValid() && !desc.SameRightIndent(current)) {
        // Turns the indent back into a distance from the left: 20 on a page 500 wide becomes 480.
        indents.right = PageAreaBounds().mDimension.mWidth - desc.GetRightIndent();
        mask.right = -1;
    }
    // An untouched mask means there is nothing to change, and returning here keeps an empty step
    // out of the undo list.
    if (mask == txeIndents{})
        return false;
    RecordFormatStep();
    const txeOffsetPair pair = PairOf(range);
    txeSetIndents(EngineDocument(), &pair, indents, mask, EffectiveDrawMode(kTxeDrawDefault));
    return true;
}

// Collects the differing fields in one record and a matching mask, so they reach the engine in one
// call under one undo step.
bool OBTxeText::SetParagraphInfo(const OBParagraphDesc& desc, const OBParagraphDesc& current,
                                 const OBGenericRange<int>& range)
{
    txeParRecord values{};
    txeParRecord mask{};
    bool any = false;
    if (desc.IsSpaceBeforeValid() && !desc.SameSpaceBefore(current)) {
        values.spaceBefore = desc.GetSpaceBefore();
        mask.spaceBefore = -1;
        any = true;
    }
    if (desc.IsSpacingValid() && !desc.SameSpacing(current)) {
        values.lineSpacing = desc.GetSpacing();
        mask.lineSpacing = -1;
        any = true;
    }
    if (desc.IsLeadingValid() && !desc.SameLeading(current)) {
        values.leading = desc.GetLeading();
        mask.leading = -1;
        any = true;
    }
    if (desc.IsAlignmentValid() && !desc.SameAlignment(current)) {
        values.alignment = static_cast<std::int16_t>(desc.GetAlignment());
        mask.alignment = -1;
        any = true;
    }
    if (desc.IsPageBreakValid() && !desc.SameNewPage(current)) {
        values.parFlags = desc.GetNewPage() ? kTxeParPageBreakBefore : 0;
        // The mask names a single bit, so the paragraph's other flags survive. A value of 0 under
        // this mask clears the page break.
        mask.parFlags = kTxeParPageBreakBefore;
        any = true;
    }
    if (!any)
        return false;
    RecordFormatStep();
    const txeOffsetPair pair = PairOf(range);
    txeSetParInfo(EngineDocument(), &pair, &values, &mask, EffectiveDrawMode(kTxeDrawDefault));
    return true;
}

OBStyleSheetID OBTxeText::StyleSheetIDAt(const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = GetRange(spec);
    // An empty range counts as the caret only when it is the selection itself; an empty range
    // elsewhere reads the style of the text at that offset.
    const bool atCaret = range.mStart == range.mEnd && range == SelectionRange();
    std::int32_t styleID = 0;
    std::int32_t paragraphID = 0;
    {
        txeMemoryUse<txeDocument> document(EngineDocument());
        if (atCaret) {
            // At the caret the pending insertion style is read, which can differ from the text
            // around it when a style was chosen but nothing typed yet.
            styleID = txeMemoryUse<txeStyleRecord>(document->styles)[document->insertionStyle].styleSheetId;
        } else {
            styleID = txeStyleAt(document.get(), range.mStart)->styleSheetId;
            // txeStyleAt leaves the styles in use, and the paragraph look-up below does the same
            // with the paragraphs; each is released once its id has been copied out.
            txeUnuseMemory(document->styles);
        }
        paragraphID = txeParAt(document.get(), range.mStart)->parStyleSheetId;
        txeUnuseMemory(document->paragraphs);
    }
    // The sign of an engine id is dropped, so -3 and 3 name the same sheet. The last argument
    // tells whether one style run covers the range; the ids themselves come from its start or the
    // caret.
    return OBStyleSheetID(std::abs(styleID), std::abs(paragraphID), InOneStyleRun(EngineDocument(), range));
}

OBStyleSheetID OBTxeText::GetStyleSheetID(const OBRangeSpec& spec)
{
    return StyleSheetIDAt(spec);
}

// The range is resolved once, so both sheet ids and the change flags refer to the same offsets.
void OBTxeText::SetStyleSheetID(const OBStyleSheetID& id, const OBRangeSpec& spec)
{
    NotifyWillChange();
    const OBGenericRange<int> range = GetRange(spec);
    SetSheetIds(id.GetStyleID(), id.GetParagraphStyleID(), range);
    NotifyChanged(ChangeFlagsFor(range), false);
    Post(*this, kTextChanged);
}

// The masks name just the sheet id fields, so the zeros in the rest of the records are not
// written. An undo step is recorded before each of the two engine calls.
void OBTxeText::SetSheetIds(std::int32_t styleID, std::int32_t paragraphID, const OBGenericRange<int>& range)
{
    const txeOffsetPair pair = PairOf(range);
    txeStyleRecord style{};
    txeStyleRecord styleMask{};
    style.styleSheetId = styleID;
    styleMask.styleSheetId = -1;
    RecordFormatStep();
    txeSetStyleInfo(EngineDocument(), &pair, &style, &styleMask, EffectiveDrawMode(kTxeDrawDefault));
    txeParRecord paragraph{};
    txeParRecord paragraphMask{};
    paragraph.parStyleSheetId = paragraphID;
    paragraphMask.parStyleSheetId = -1;
    RecordFormatStep();
    txeSetParInfo(EngineDocument(), &pair, &paragraph, &paragraphMask, EffectiveDrawMode(kTxeDrawDefault));
}

// Works by setting a default-constructed id, so it is recorded and announced like any other sheet
// change.
void OBTxeText::ClearRangeAttributes(const OBRangeSpec& spec)
{
    SetStyleSheetID(OBStyleSheetID(), spec);
}

void OBTxeText::ClearAttributes(const OBRangeSpec& spec)
{
    ClearRangeAttributes(spec);
}

// Each triple holds position, kind and leader. Entries whose kind bits are 0 are left out, and the
// leader is reduced to 0 or 1, so which character fills the gap is not reported.
std::vector<OBValueTriple> OBTxeText::TabsAt(const OBRangeSpec& spec)
{
    const txeOffsetPair range = PairOf(GetRange(spec));
    std::vector<txeTab> tabs;
    std::vector<std::int32_t> masks;
    std::int32_t leftBound = 0;
    txeGetTabs(EngineDocument(), &range, &tabs, &masks, &leftBound);
    std::vector<OBValueTriple> triples;
    for (const txeTab& tab : tabs) {
        if ((tab.tabKind & kTabKindBits) != 0)
            triples.emplace_back(tab.tabPosition, ReportedTabKind(tab.tabKind), tab.tabLeader != 0 ? 1 : 0);
    }
    return triples;
}

// Reads the triple in the order TabsAt writes it, position first and kind second.
void OBTxeText::SetTab(const OBValueTriple& tab, const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = GetRange(spec);
    const txeOffsetPair pair = PairOf(range);
    const txeTab engineTab{tab.GetSecond(), 0, tab.GetFirst(), 0};
    RecordFormatStep();
    txeSetTab(EngineDocument(), &pair, &engineTab, EffectiveDrawMode(kTxeDrawDefault));
    NotifyChanged(ChangeFlagsFor(range), false);
    Post(*this, kTextChanged);
}

double OBTxeText::ParagraphValueInches(const OBRangeSpec& spec)
{
    const txeOffsetPair range = PairOf(GetRange(spec));
    txeParRecord values{};
    txeParRecord same{};
    txeGetParInfo(EngineDocument(), &range, txeInfoMask::SameThroughout, &values, &same);
    // The value is the default tab spacing in points; dividing by a double keeps the fraction, so
    // 36 gives 0.5.
    return values.defaultTabSpacing / kPointsPerInch;
}

// Reads the whole attribute word and writes it back with one bit changed, so the other settings
// stay as they were.
void OBTxeText::SetAttributeBit(std::uint32_t bit, bool on)
{
    const std::uint32_t attributes = txeGetAttributes(EngineDocument());
    txeSetAttributes(on ? attributes | bit : attributes & ~bit, EngineDocument());
}

bool OBTxeText::ShowsInvisibles() const
{
    return txeGetAttributes(EngineDocument()) & kTxeShowInvisibles;
}

// Announces a change of appearance and not of text, and records no undo step.
void OBTxeText::SetShowInvisibles(bool show)
{
    SetAttributeBit(kTxeShowInvisibles, show);
    NotifyChanged(kAppearanceFlags, false);
}

bool OBTxeText::UsesSmartQuotes() const
{
    return txeGetAttributes(EngineDocument()) & kTxeSmartQuotes;
}

void OBTxeText::SetSmartQuotes(bool smart)
{
    SetAttributeBit(kTxeSmartQuotes, smart);
}

OBColor OBTxeText::BackgroundColor() const
{
    txeColor color;
    txeGetBackgroundColor(&color, EngineDocument());
    return OBFromTxeColor(color);
}

// Hands the colour to the engine and neither invalidates the surface nor notifies here.
void OBTxeText::SetBackgroundColor(const OBColor& color)
{
    const txeColor engine = OBToTxeColor(color);
    txeSetBackgroundColor(&engine, EngineDocument());
}

// A style sheet's own ascent and descent win over measured metrics. The font is measured when the
// paragraph has no style id or the engine finds no such sheet.
std::int32_t OBTxeText::LineHeightAt(const OBRangeSpec& spec)
{
    const std::int32_t styleID = GetParagraphDesc(spec).GetStyleSheetID().GetStyleID();
    txeStyleRecord sheet{};
    if (styleID != 0 && txeGetStyleSheet(EngineDocument(), styleID, &sheet) != 0)
        return sheet.ascent + sheet.descent;
    return OBGraphics::FontMetricsOf(GetFontDesc(spec)).GetHeight();
}

std::int32_t OBTxeText::SpaceBeforeLines(const OBRangeSpec& spec)
{
    const std::int32_t height = LineHeightAt(spec);
    // Whole lines only, rounded down: 30 points of space over lines of 14 give 2. A height of 0
    // answers 0 and avoids the division.
    return height == 0 ? 0 : GetParagraphDesc(spec).GetSpaceBefore() / height;
}

// The position serves to find the line height; the space is set on the selection. Two lines of 14
// are stored as 28, which SpaceBeforeLines reads back as 2.
void OBTxeText::SetSpaceBeforeLines(std::int32_t lines, const OBTextPosition& position)
{
    const std::int32_t height = LineHeightAt(OBRangeSpec(&position));
    if (height == 0)
        return;
    SetParagraphDesc(OBParagraphDescSpaceBefore(lines * height), OBSelectionRangeSpec());
}

txeParRecord OBTxeText::ElementParagraph(const OBParagraphSpec& spec, std::int32_t lineHeight) const
{
    txeParRecord paragraph = OBTxeEngineGlobals()->defaultParagraph;
    paragraph.alignment = static_cast<std::int16_t>(spec.GetAlignment());
    paragraph.lineSpacing = spec.GetSpacing();
    paragraph.leftIndent = spec.GetLeftIndent();
    paragraph.firstIndent = spec.GetFirstIndent();
    paragraph.leading = spec.GetLeading();
    paragraph.rightIndent = PageAreaBounds().mDimension.mWidth - spec.GetRightIndent();
    // The spec counts the space before in lines, the engine in points: 2 lines of 14 become 28.
    paragraph.spaceBefore = spec.GetSpaceBefore() * lineHeight;
    // Both cases are written out, so a page break in the engine's default paragraph cannot slip
    // into an element that has none.
    if (spec.GetNewPage())
        paragraph.parFlags |= kTxeParPageBreakBefore;
    else
        paragraph.parFlags &= static_cast<std::uint16_t>(~kTxeParPageBreakBefore);
    return paragraph;
}

std::int32_t OBTxeText::BlankLineHeight(const OBFontSpec& font) const
{
    const std::int32_t height = NewGraphics().GetFontMetrics(font).GetHeight();
    // Falls back to the font size, and to 1 at the least, so the answer is above zero even when
    // the metrics give nothing.
    return height > 0 ? height : std::max(font.GetSize(), 1);
}

// Makes the engine's pair of sheets, one for characters and one for paragraphs, match an element's
// definition. A spec that already has an id has its sheets changed in place; otherwise new ones
// are made.
void OBTxeText::DefineElementStyles(const OBFontSpec& fontSpec, OBParagraphSpec& paragraphSpec)
{
    NotifyWillChange();
    const txeGlobals& globals = *OBTxeEngineGlobals();
    txeFontRecord font = globals.defaultFont;
    OBTxeSetFontName(&font, OBTxeMappedFontName(fontSpec.GetName()));
    const txeStyleRecord style = ElementStyle(globals, fontSpec);
    const txeParRecord paragraph =
        ElementParagraph(paragraphSpec, OBGraphics::FontMetricsOf(fontSpec).GetHeight());
    const OBStyleSheetID id = paragraphSpec.GetStyleSheetID();
    if (!id.IsNull()) {
        // The first change draws nothing, and the paragraph change that follows does the drawing,
        // so the text isn't shown with half of the new definition.
        txeChangeStyleSheet(EngineDocument(), id.GetStyleID(), &style, &font, kTxeDrawNone);
        txeChangeParStyleSheet(EngineDocument(), id.GetParagraphStyleID(), &paragraph,
                               EffectiveDrawMode(kTxeDrawDefault));
    } else {
        const std::int32_t styleID = txeNewStyleSheet(EngineDocument(), &style, &font);
        const std::int32_t paragraphID = txeNewParStyleSheet(EngineDocument(), &paragraph);
        // The new ids are written back into the caller's spec; without them the next call would
        // make another pair instead of changing this one.
        paragraphSpec.SetStyleSheetID(OBStyleSheetID(styleID, paragraphID, true));
    }
    Post(*this, kParagraphStyleChanged);
    Post(*this, kCheckMaxScrollChanged);
}

// Gives a whole paragraph its sheet, return included. The split replaces one character with one,
// so the offsets taken before it still hold afterwards.
void OBTxeText::ApplyStyleSheetToParagraph(const OBStyleSheetID& id, const OBTextPosition& position)
{
    OBGenericRange<int> paragraph = ParagraphWithoutReturn(GetOffset(position));
    SplitAtSoftReturns(paragraph.mStart);
    const bool empty = paragraph.mStart == paragraph.mEnd;
    const bool atTextEnd = paragraph.mEnd == OBTxeWrapper::TextLength();
    // The last paragraph has no return to take in, and going one further would pass the end of the
    // text.
    if (!atTextEnd)
        ++paragraph.mEnd;
    if (empty)
        ClearRangeAttributes(OBRangeSpec(paragraph));
    SetStyleSheetID(id, OBRangeSpec(paragraph));
    // In a blank last paragraph there is no character to carry the style, so the caret is left as
    // the sheet change set it.
    if (!(empty && atTextEnd))
        ReapplyCaret();
    // Posted directly and without a sender, so a quiet text does not hold this one back.
    OBNotificationCenter::Instance().Post(kFontChanged, nullptr);
}

// Turns the nearest soft return on each side of the offset into a real one. In a paragraph "ab",
// break, "cd", break, "ef" with the caret at 4, the breaks at 2 and 5 become returns and "cd"
// stands as its own paragraph. An offset of -1, or one at the selection's start, stands for the
// whole selection.
void OBTxeText::SplitAtSoftReturns(std::int32_t offset)
{
    NotifyWillChange();
    const OBGenericRange<int> selection = SelectionRange();
    OBGenericRange<int> range(offset, offset);
    if (offset == -1 || offset == selection.mStart)
        range = selection;
    const OBGenericRange<int> paragraph = ParagraphWithoutReturn(range.mEnd);
    // For a range this is its last character, as the end lies one past it; for a caret it is the
    // offset itself.
    const std::int32_t last = range.mStart < range.mEnd ? range.mEnd - 1 : range.mEnd;
    // The stop is not itself searched, so going back it lies one before the paragraph's first
    // character; going forward it is the paragraph's end.
    const std::int32_t before = FindSoftReturn(last - 1, paragraph.mStart - 1, -1);
    const std::int32_t after = FindSoftReturn(last, paragraph.mEnd, 1);
    // One character for one keeps every offset, the selection's too.
    for (const std::int32_t at : {before, after}) {
        if (at >= 0)
            InsertText("\r", OBRangeSpec(at, at + 1), false, false);
    }
    // Puts back the selection saved at the top, as the inserts may have moved it.
    SetSelectionRange(OBRangeSpec(selection), 0);
}

std::int32_t OBTxeText::FindSoftReturn(std::int32_t from, std::int32_t stop, std::int32_t step)
{
    // The span is read once: a look-up per character costs a search of the text's blocks.
    const std::int32_t low = step > 0 ? from : stop + 1;
    // Turns either direction into one ascending span: going back from 3 with a stop of -1 reads 0
    // to 4, the four characters at 0 through 3.
    const std::int32_t high = step > 0 ? stop : from + 1;
    // Nothing lies between from and stop, as when the caret is at the start of its paragraph and
    // the search goes back.
    if (low >= high)
        return -1;
    const std::string characters = GetText(OBRangeSpec(low, high), false, false);
    for (std::int32_t at = from; step > 0 ? at < stop : at > stop; at += step) {
        // Whether plain char is signed depends on the platform; the cast makes bytes above 127
        // negative on each, so the comparison comes out the same.
        if (static_cast<std::int8_t>(characters[static_cast<std::size_t>(at - low)]) == LineBreakCharacter())
            return at;
    }
    return -1;
}

// "ab" with its return at offsets 0 to 3 gives 0 to 2, and a lone return gives an empty range. A
// last paragraph without a return keeps its end.
OBGenericRange<int> OBTxeText::ParagraphWithoutReturn(std::int32_t offset)
{
    OBGenericRange<int> paragraph = GetParagraphRange(offset);
    if (paragraph.mEnd > paragraph.mStart && OBTxeCharAt(EngineDocument(), paragraph.mEnd - 1) == '\r')
        --paragraph.mEnd;
    return paragraph;
}

std::int32_t OBTxeText::LineBreakCharacter()
{
    // The engine numbers its character codes from 1, while the table starts at 0.
    return OBTxeEngineGlobals()->characterCodes[kTxeLineEndCode - 1];
}
