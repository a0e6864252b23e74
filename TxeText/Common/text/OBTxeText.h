// The editable styled text: one engine document with the hooks, stored settings, change reporting and drawing
// suppression an editor needs around it. Panes hold it through sockets and are unplugged when it dies.
//
// Invariant: unless borrowed, its engine document's owner reference points to it, and the document carries the
// text's line-height, invisibles, page and text-shift hooks.
#pragma once

#include "Core/Common/text-services/OBFindReplace.h"
#include "Core/Common/graphics/OBPaintSurface.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/text/OBAutoCapitalizer.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"
#include "TxeText/Common/text/OBKeyListener.h"
#include "TxeText/Common/embedded/OBMouseAction.h"
#include "TxeText/Common/text/OBPlug.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTextChangeNotifier.h"
#include "TxeText/Common/text/OBTxeData.h"
#include "TxeText/Common/text/OBTxeWrapper.h"

#include <memory>
#include <string>
#include <vector>

class OBAbstractParagraphDataMgr;
class OBDrawPrepMgr;
class OBEmbeddedRefMsgHandler;
class OBMouseEvent;
class OBParagraphDesc;
class OBParagraphSpec;
class OBRegion;
class OBSentence;
class OBTextListener;
class OBMemObject;
class OBMultiPageText;
class OBTxeScrapBase;
class OBTxeTextScroller;
class OBTxeUndo;

class OBTxeText : public OBTxeWrapper,
                  public OBPlug<OBTxeText>,
                  public OBScrollable,
                  public OBTextInterface,
                  public OBUndoable,
                  public OBKeyListener {
public:
    // A new empty text in the application's default font, with no undo entry. Either argument may be null.
    OBTxeText(OBUndoMgr* undoMgr, OBTextListener* listener);
    // A borrowed document keeps the hooks, frame and formats its owner gave it.
    OBTxeText(txeMemory document, OBTxeOwnership ownership, OBUndoMgr* undoMgr, OBTextListener* listener);
    // A new document holding a copy of the source's content; no undo manager, no listener.
    OBTxeText(const OBTxeText& source);
    OBTxeText& operator=(const OBTxeText&) = delete;
    ~OBTxeText() override;

    // Switching either way forgets the changes not yet reported.
    void SetNotificationsEnabled(bool enabled) { mNotifier.SetEnabled(enabled); }
    // Tells the listener now what it would otherwise be told at the next pass of the timers.
    void FlushChangeNotices() { mNotifier.Flush(); }
    // The owner told of the changes from now on; null for none.
    void SetListener(OBTextListener* listener) { mNotifier.SetListener(listener); }
    OBTextListener* GetListener() const { return mNotifier.GetListener(); }
    // Flags: 1 content or format, 64 at the selection, 2 selection moved, 4 appearance, 8 scrolled. Immediate
    // flags, and scrolling alone, go out at once; others by the end of the current event at the latest.
    virtual void NotifyChanged(std::uint32_t flags, bool immediate);

    void SuppressDrawing() { ++mNoDrawCount; }
    // The outermost resume draws once when asked to and a pane shows the text.
    void ResumeDrawing(bool redraw);
    bool IsDrawingSuppressed() const { return mNoDrawCount > 0; }
    // No drawing while suppressed, else the mode given.
    std::int16_t EffectiveDrawMode(std::int16_t mode) const { return IsDrawingSuppressed() ? 0 : mode; }
    // Lets the pane prepare before an edit draws.
    void NotifyWillChange();
    // How many changes were reported while drawing was suppressed: what the engine drew shows none of them.
    std::uint32_t UndrawnChanges() const { return mUndrawnChanges; }
    // The rows of the surface, top to bottom, that the engine painted since the last call; empty when none.
    OBGenericRange<int> TakeRedrawnRows();
    // While set, an edit paints nothing and only notes the rows it changed, which TakeRedrawnRows gives: the caller
    // repaints them, and so draws them once.
    void SetEditRowsOnly(bool rowsOnly);

    // Character and paragraph formats over ranges. Every change reaches the listener within the current event and
    // posts "Text Changed".
    OBFontDesc GetFontDesc(const OBRangeSpec& spec) override;
    // True when any valid field was applied.
    virtual bool ApplyFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec);
    void SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool undoable) override;
    // Drawn, never an edit: the document is not modified by it.
    void SetSpellingMark(const OBRangeSpec& spec, bool misspelt) override;
    // Only the fields the same in every paragraph of the range are valid; the style-sheet id always is.
    OBParagraphDesc GetParagraphDesc(const OBRangeSpec& spec);
    // Valid fields equal to the current ones change nothing.
    void SetParagraphDesc(const OBParagraphDesc& desc, const OBRangeSpec& spec) override;
    // Consistent when the range lies in one style run; a caret at the selection reads the style typing will give.
    OBStyleSheetID StyleSheetIDAt(const OBRangeSpec& spec);
    virtual void SetStyleSheetID(const OBStyleSheetID& id, const OBRangeSpec& spec);
    void ClearRangeAttributes(const OBRangeSpec& spec);
    // Makes the element's named styles agree with its formats; paragraph settings without ids get the ids of new
    // styles.
    void DefineElementStyles(const OBFontSpec& fontSpec, OBParagraphSpec& paragraphSpec);
    // The points of one blank line of the font as this text lays lines out (the font's size when its metrics give
    // none): a paragraph given its element's space before, and the file's reader and writer of paragraphs, count
    // lines by it, so that a paragraph saved and read back has the same space before.
    std::int32_t BlankLineHeight(const OBFontSpec& font) const;
    // Gives the element to the paragraph at the position, first splitting it at its soft returns around the
    // selection.
    void ApplyStyleSheetToParagraph(const OBStyleSheetID& id, const OBTextPosition& position);
    // Inside an edit that posts its own notifications once a paragraph, such as an element change, format changes
    // post none. Calls nest.
    void SetFormatPostsQuiet(bool quiet) { mQuietFormatPosts += quiet ? 1 : -1; }
    bool AreFormatPostsQuiet() const { return mQuietFormatPosts > 0; }
    // The engine's character that breaks a line without ending the paragraph.
    static std::int32_t LineBreakCharacter();
    // Replaces the soft returns nearest to the offset (-1: the selection) before and after it by paragraph breaks.
    void SplitAtSoftReturns(std::int32_t offset);
    // Position, kind (1 to 4) and whether it has a leader, for every tab of the range's paragraphs.
    std::vector<OBValueTriple> TabsAt(const OBRangeSpec& spec);
    void SetTab(const OBValueTriple& tab, const OBRangeSpec& spec);
    // The default tab interval of the range's paragraphs, in inches.
    double ParagraphValueInches(const OBRangeSpec& spec);
    bool ShowsInvisibles() const;
    virtual void SetShowInvisibles(bool show);
    bool UsesSmartQuotes() const;
    virtual void SetSmartQuotes(bool smart);
    OBColor BackgroundColor() const;
    virtual void SetBackgroundColor(const OBColor& color);
    // The space before the range's paragraph in lines of its element's font; 0 where that font has no height.
    std::int32_t SpaceBeforeLines(const OBRangeSpec& spec);
    // Applied to the selection, the line height taken at the position; nothing changes where it has no height.
    void SetSpaceBeforeLines(std::int32_t lines, const OBTextPosition& position);

    // Reading the characters. Display case shows runs in all capitals or all lower case as drawn; stripping removes
    // the "[]" marks of embedded objects.
    std::string GetText(const OBRangeSpec& spec, bool displayCase, bool stripEmbeds) override;
    // Repeats until no "[]" is left.
    static void StripEmbedMarks(std::string& text);
    // In display case; a space at and past the text's end.
    std::int32_t CharacterAt(const OBTextPosition& position);
    std::int32_t OffsetInParagraph(const OBTextPosition& position);
    // The paragraph holding the offset, with its mark.
    using OBTxeWrapper::ParagraphRangeAt;
    // The paragraph holding the offset, without its paragraph mark.
    OBGenericRange<int> ParagraphWithoutReturn(std::int32_t offset);
    // The sentence around the position: it starts after a return, or after ".", "?" or "!" and blanks, and ends
    // after such a mark with the blanks and the return that follow it, or after a return.
    OBSentence SentenceAt(const OBTextPosition& position);

    // Searches for paragraphs of an element by its paragraph style id (sign ignored); -1 when there is none.
    // The last character of the nearest paragraph of the element before the position's paragraph.
    std::int32_t FindPreviousParagraphWithStyleSheet(const OBStyleSheetID& element, const OBTextPosition& position);
    // The start of the next paragraph of the element after the position; with checkCurrent the paragraph after
    // the position's one counts when it continues the same run. Stopped (when given) tells whether a paragraph of
    // the stop element lay on the way.
    std::int32_t FindNextParagraphWithStyleSheet(const OBStyleSheetID& element, bool checkCurrent,
                                                 const OBStyleSheetID& stopElement, bool* stopped,
                                                 const OBTextPosition& position);
    // The text of the first paragraph of the element from the position on, without its return; answers that
    // paragraph's end.
    std::int32_t FindTextOfElement(const OBStyleSheetID& element, std::string& text, const OBTextPosition& position);

    // The owning document's locked state, handed to all its texts.
    void SetDocumentValue(void* value) { mDocumentValue = value; }
    bool IsLocked() const { return mDocumentValue != nullptr; }

    OBDrawPrepMgr* DrawPrepMgr() const { return mDrawPrepMgr; }
    void SetDrawPrepMgr(OBDrawPrepMgr* manager) { mDrawPrepMgr = manager; }

    // Where the text is laid out and drawn. Geometry is in points; zoom in thousandths, 1000 unscaled.
    OBGenericRect<int> PageAreaBounds() const;
    // Moves the page area to the rectangle, or makes it the rectangle when the size differs.
    void SetFrame(const OBGenericRect<int>& frame);
    // Fits the frame to the surface as the fill and centring settings ask.
    void RecenterPages();
    const OBPaintSurface& PaintSurface() const { return mPaintSurface; }
    // Binds the engine to the surface's window, or to the engine's own device when it has none.
    void SetPaintSurface(const OBPaintSurface& surface, bool force = false);
    OBGenericRect<int> SurfaceBounds() const { return mPaintSurface.GetBounds(); }
    OBGenericPoint<int> LocalToGlobal(const OBGenericPoint<int>& point) const;
    OBGenericPoint<int> GlobalToLocal(const OBGenericPoint<int>& point) const;
    OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const;
    OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const;
    std::int32_t ScaleThousandths() const;
    void SetScaleThousandths(std::int32_t thousandths);
    // One more than the page of the last laid-out line; layOutFirst lays the whole text out before counting.
    std::int32_t PageCount(bool layOutFirst);
    // The page of the line holding the offset; past the last line, the last line's page.
    std::int32_t PageIndexAt(std::int32_t offset, bool layOut);
    virtual std::int32_t PageIndexFromLabel(const std::string& label);
    virtual std::string PageLabel(std::int32_t pageIndex);
    std::string PageLabelAt(std::int32_t offset, bool layOut) { return PageLabel(PageIndexAt(offset, layOut)); }
    // The engine's visible area: the part of the surface that shows the text.
    OBGenericRect<int> VisibleAreaBounds() const;
    void SetVisibleArea(const OBGenericRect<int>& rect);
    // The character under a point of the surface.
    std::int32_t OffsetAtSurfacePoint(const OBGenericPoint<int>& point);
    // The characters at the surface's top-left and bottom-left corners.
    std::int32_t TopVisibleOffset();
    std::int32_t BottomVisibleOffset();
    // Where a scroll keeps its place: the selection start while it shows, else the character half a surface down.
    std::int32_t AnchorOffsetForScroll();
    // A character's rectangle, in the view's coordinates or the document's, scaled for the device or not.
    OBGenericRect<int> PositionRect(bool inView, bool scaled, std::int32_t offset);
    OBGenericRect<int> CaretRect(std::int32_t offset) { return PositionRect(true, true, offset); }
    // The bounds of the range's characters in the view.
    OBGenericRect<int> RangeBounds(const OBGenericRange<int>& range);
    // At least one point high.
    OBGenericRect<int> LineRectAt(bool addOrigin, bool unscale, std::int32_t offset);
    // The unscaled heights of the lines from the one holding the range's start to the range's end, each line once and
    // at least 1.
    std::int32_t LinesHeight(const OBGenericRange<int>& range);
    void LayOutThrough(const OBRangeSpec& spec);
    // Lays out only as far as it must to find a line on the page.
    bool HasPage(std::int32_t pageIndex);
    void InvalidateRange(const OBRangeSpec& spec);
    // While the engine prints a page.
    bool IsPrinting() const;
    // Draws everything in the visible area and shows the selection over it again.
    virtual void DrawOn(OBGraphics& graphics);
    // Whether drawing paints every pixel of the surface, its background included.
    virtual bool FillsSurface() const { return false; }
    // This text when it is laid out in pages, as a cast would answer but cheaply enough for a hook called each page.
    virtual OBMultiPageText* AsMultiPageText() { return nullptr; }
    // What a page shows around its text; false lets the engine paint the page its own way.
    virtual bool DrawPage(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect,
                          bool lastPage);
    void InvalidateAll();
    OBGraphics NewGraphics() const;
    OBGenericRect<int> ScaleRect(const OBGenericRect<int>& rect) const;
    // The space between consecutive pages.
    std::int16_t PageGap() const;
    void SetPageGap(std::int16_t points);
    // Draws and measures through the engine's shared device, as a text without window must.
    void AdoptDefaultDevice();

    OBSpellCheckDocData& SpellIgnoreLists() { return mData.mSpellCheckDocData; }
    OBColor ForegroundColor() const { return mData.mForegroundColor; }
    virtual void SetForegroundColor(const OBColor& color) { mData.mForegroundColor = color; }
    OBColor InvisiblesColor() const { return mData.mInvisiblesColor; }
    virtual void SetInvisiblesColor(const OBColor& color) { mData.mInvisiblesColor = color; }
    void SetFillSurface(bool fill) { mData.mFillSurface = fill; }
    void SetCenterHorizontally(bool center) { mData.mCenterHorizontally = center; }
    OBDocumentLeading DocumentLeading() const { return mData.mDocumentLeading; }
    void SetDocumentLeading(OBDocumentLeading leading) { mData.mDocumentLeading = leading; }

    // Answers the engine about the text's embedded objects; a new text's handles none.
    OBEmbeddedRefMsgHandler* EmbeddedMsgHandler() const { return mEmbeddedMsgHandler.get(); }
    void SetEmbeddedMsgHandler(std::unique_ptr<OBEmbeddedRefMsgHandler> handler);
    // The characters an object takes in the text.
    static constexpr std::int32_t kEmbedLength = 2;
    // Replaces a selected range, else inserts at the offset, with the object's two characters. The object keeps its
    // stored form and the size it reports.
    void InsertEmbeddedRef(const OBEmbeddedRef& ref, std::int32_t offset, bool undoable = false);
    // The object whose characters hold the offset; an empty reference at the text's end or on plain text.
    OBEmbeddedRef EmbeddedRefAt(std::int32_t offset);
    // The first object of the type at or after the offset, or the last one before it, with the offset moved to it;
    // an empty reference, and the offset unchanged, when there is none.
    OBEmbeddedRef FindEmbeddedRef(OBSearchDirection direction, std::int32_t& offset, std::int32_t type);
    // The last object before the offset, or the first from it on, of any type, with the offset moved to it; an empty
    // reference, and the offset -1, when there is none.
    OBEmbeddedRef NearestEmbedRun(bool backward, std::int32_t& offset);
    // Whether the text is active and the event's point lies on an object of type 5.
    bool ClickHitsEmbed(const OBMouseEvent& event);

    // --- Selection and navigation ---
    OBGenericRange<int> RangeOf(const OBRangeSpec& spec) { return GetRange(spec); }
    int PositionOffset(const OBTextPosition& position) { return GetOffset(position); }
    // Grows a selection at one end by redrawing only the added part where it can; posts "Selection Changed"
    // unless the same range is set again.
    void SetSelection(const OBRangeSpec& spec, std::int16_t drawMode);
    void SetSelectionRange(const OBRangeSpec& spec, std::int16_t drawMode);
    // Without redrawing.
    void SetMultipleSelection(const std::vector<OBGenericRange<int>>& ranges);
    // Moves the end away from the anchor by the count, keeping the anchor.
    void ExtendSelection(std::int32_t count, std::int16_t drawMode);
    // A caret at the target, or with extend the end away from the anchor moved there.
    void MoveActiveEnd(std::int32_t target, bool extend);
    // Unit 0 (a character): true when the selection moved. Unit 1 (delete a character): true when the selection
    // stayed as it was.
    bool MoveSelection(std::int32_t unit, bool forward, bool extend);
    // Puts an engine caret back in step after an edit.
    void ReapplyCaret();
    void Activate(bool active);
    // Blinks the caret of an active text; 0 for an inactive one.
    std::int32_t Idle();
    // Whether the caret is drawn now, in its on phase.
    bool IsCaretVisible() const;
    // Marks the event handled when it acted; a locked text swallows every key.
    virtual void HandleNavigationKey(OBKeyEvent& event);
    // The text cursor over text, the arrow elsewhere and over the selection and embedded objects.
    void CursorAt(const OBGenericPoint<int>& point);
    bool UsesArrowCursor() const { return mArrowCursor; }
    void SetArrowCursor(bool arrow) { mArrowCursor = arrow; }
    // A press and release at a point of the surface, which puts the caret there.
    void ClickAt(const OBGenericPoint<int>& point);
    // The click modifier of a mouse that moves with its button held.
    static constexpr std::uint32_t kClickDragging = 0x4000;
    // One phase of a click tracked by the engine (0 press, 1 still down, 2 release) at a point of the surface, with
    // the engine's click modifiers.
    void TrackClick(const OBGenericPoint<int>& point, std::int16_t phase, std::uint32_t modifiers);
    // An action a click on an embedded object armed, replacing one not taken; the mouse listener takes it while it
    // tracks the press. Null when none is pending.
    void SetPendingMouseAction(std::unique_ptr<OBMouseAction> action) { mPendingMouseAction = std::move(action); }
    std::unique_ptr<OBMouseAction> TakePendingMouseAction() { return std::move(mPendingMouseAction); }
    // Called by the mouse listener once the press has placed the caret.
    virtual void MouseHook(const OBMouseEvent&) {}
    void ShowCaret();
    // Where the selection shows highlighted on the surface, for drag feedback; empty for a caret.
    std::unique_ptr<OBRegion> SelectionRegion();
    // Unless drawing is suppressed: the caret or the highlight.
    void ShowSelection();
    void HideSelection();

    // --- Typing, insertion and deletion ---
    virtual void TypeText(const std::string& text);
    virtual void InsertText(const std::string& text, const OBRangeSpec& spec, bool draw, bool keepFormat);
    // No undo and no notification: for readers and importers.
    std::int32_t InsertString(const std::string& text, const OBRangeSpec& spec);
    OBGenericRange<int> InsertAndNotify(const std::string& text, const OBRangeSpec& spec);
    // No undo and no notification.
    void DeleteRange(const OBRangeSpec& spec);
    // The source's whole content in place of the range; the range the content now fills.
    virtual OBGenericRange<int> PasteText(OBTextInterface& source, const OBRangeSpec& spec);
    // No undo and no notification.
    void InsertDocument(const OBTxeText& source, const OBRangeSpec& spec);
    // The caller owns the copy; it has no undo manager and no listener.
    std::unique_ptr<OBTxeText> CopyToNewText(const OBRangeSpec& spec);
    void DeleteWordBefore();
    void DeleteWordAfter();

    // --- Clipboard ---
    // A scrap of the range, owned by the caller.
    std::unique_ptr<OBTxeScrapBase> CopyToScrap(const OBRangeSpec& spec);
    // An empty scrap of the kind; the kinds this text does not know get a text scrap.
    virtual std::unique_ptr<OBTxeScrapBase> NewScrap(std::uint32_t kind);
    // The scrap takes a copy of the range and how the range sat in the text.
    virtual void FillScrap(OBTxeScrapBase& scrap, const OBRangeSpec& spec);
    // The scrap's text in place of the range; the range it now fills.
    virtual OBGenericRange<int> ScrapPaste(OBTxeScrapBase& scrap, const OBRangeSpec& spec);
    // A block that does not read as a scrap throws the stream's error before anything changes.
    virtual OBGenericRange<int> ScrapMemoryPaste(OBMemObject& block, const OBRangeSpec& spec);
    // The scrap a block holds, of the kind it names; throws the stream's error for one that does not read, and the
    // corrupted-file error for one without text.
    std::unique_ptr<OBTxeScrapBase> ReadScrap(OBMemObject& block);
    // Adds the spaces the copy left behind to the scrap's text; answers the offset to paste at.
    virtual std::int32_t PreparePaste(OBTxeScrapBase& scrap, std::int32_t offset);
    virtual void AfterPaste(OBTxeScrapBase&, const OBGenericRange<int>&) {}
    // The range as a scrap under this program's own type, with its plain text beside it for other programs.
    void CopyToClipboard(const OBRangeSpec& spec);
    // The clipboard's scrap, or else its plain text, in place of the range; the range pasted, empty when the
    // clipboard holds neither.
    OBGenericRange<int> PasteFromClipboard(const OBRangeSpec& spec);
    // Whether the clipboard holds a scrap or plain text to paste.
    static bool CanPasteFromClipboard();

    // After the engine inserted delta characters at the offset, or deleted -delta from it.
    virtual void TextChanged(std::int32_t offset, std::int32_t delta);
    virtual OBAbstractParagraphDataMgr& ParagraphDataMgr();
    virtual void Draw();
    // What is drawn over the text once it is drawn.
    virtual void DrawExtras(OBGraphics&) {}

    // OBTextInterface
    void* GetDocumentValue() override { return mDocumentValue; }
    int TextLength() override { return OBTxeWrapper::TextLength(); }
    void ReplaceText(const std::string& text, const OBRangeSpec& spec, bool flag1, bool flag2) override;
    signed char CharAt(const int& offset) override;
    void DeleteText(const OBRangeSpec& spec) override;
    void SetSelection(const OBRangeSpec& spec) override { SetSelection(spec, 1); }
    OBStyleSheetID GetStyleSheetID(const OBRangeSpec& spec) override;
    void ApplyFontSpec(const OBFontSpec& spec, const OBRangeSpec& range) override;
    void ClearAttributes(const OBRangeSpec& spec) override;
    OBGraphics GetGraphics() override;
    OBGenericRange<int> GetRange(const OBRangeSpec& spec) override { return OBRangeSpecAccessor::GetRange(spec); }
    int GetOffset(const OBTextPosition& position) override { return OBRangeSpecAccessor::GetOffset(position); }
    void SetHighlight(const OBRangeSpec& spec, bool on) override;
    void HighlightOperation() override;
    void SetCaretState(int state, short phase) override;
    void InvalidateView() override;
    void BeginUpdate() override { SuppressDrawing(); }
    void EndUpdate(int refresh) override { ResumeDrawing(refresh == 1); }
    bool IsUpdating() override { return IsDrawingSuppressed(); }
    OBGenericPoint<int> GetViewOrigin() override;
    void SetViewRect(const OBGenericRect<int>& rect) override;
    int GetState() override;
    void SetState(int state) override;
    void SetActive(bool active) override { Activate(active); }
    bool IsActive() override;
    void PasteFromMemory(OBIStream& stream) override;
    void NotifyRangeOperation(const OBRangeSpec& spec) override;
    bool GetAttributeFlag() override;
    void SetAttributeFlag(bool flag) override;
    int GetSelectionExtra() override;
    void SetSelectionOffsets(int start, int end) override;

    // OBKeyListener and OBTextInterface
    void HandleKey(OBKeyEvent& event) override;

    // OBUndoable
    OBUndoMgr* GetUndoMgr() override { return mUndoMgr; }
    // Null records no undo from now on.
    void SetUndoMgr(OBUndoMgr* undoMgr) { mUndoMgr = undoMgr; }
    std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t action) override;
    // The undo entry of this kind of text.
    virtual std::unique_ptr<OBTxeUndo> NewUndoObject(std::int32_t kind);

    // OBScrollable
    void ScrollToSelectionStart() override;
    void RevealAnchor() override;
    bool CanAutoScrollHorizontally() override;
    void SetAutoScrollHorizontally(bool allowed) override;
    bool CanAutoScrollVertically() override;
    void SetAutoScrollVertically(bool allowed) override;
    void ScrollToRange(std::int32_t mode, const OBGenericRange<int>& range) override;
    void ScrollByParts(std::int32_t horizontalPart, std::int32_t verticalPart) override;
    void ScrollByPixels(std::int32_t dx, std::int32_t dy) override;
    void RevealRangeOutside(const OBGenericRect<int>& rect, const OBGenericRange<int>& range) override;
    OBGenericPoint<int> ScrollPosition() override;
    void ScrollToPosition(const OBGenericPoint<int>& position) override;
    void SetScrollPosition(const OBGenericPoint<int>& position) override;
    OBGenericPoint<int> MaxScrollPosition() override;
    // The pixels one scroll position stands for along each axis.
    OBGenericPoint<int> ScrollBarDivisors();
    std::int32_t VerticalScrollUnit() override;
    std::int32_t HorizontalScrollUnit() override;

protected:
    // The application's editing preferences.
    virtual bool NavigationKeysMimicWord() const;
    virtual bool AutoCapitalizeEnabled() const;
    // Hooks of HandleKey around the engine's typing of a key.
    virtual void BeforeKeyInsert() {}
    virtual void AfterKeyInsert() {}
    virtual void AfterKey(OBKeyEvent&) {}
    // The kind of scrap a copy of this text makes.
    virtual std::uint32_t OwnScrapKind() const;
    using OBTxeWrapper::CharacterAt;
    void BeginWrite() const override;
    void EndWrite() const override;
    // Reading starts from an empty text and reports nothing.
    void BeginRead() override;
    void EndRead() override;
    void WriteExtra(OBOStream& stream) const override;
    void ReadExtra(OBIStream& stream) override;
    // Erases the background and draws the text and its extras; the selection must be hidden meanwhile.
    void DrawContent(OBGraphics& graphics);
    // The engine's erase of the visible area.
    virtual void EraseBackground(OBGraphics& graphics);

private:
    void Initialize();
    void InstallHooks();
    void ApplyFixedAttributes();
    void UseDefaultFont();
    // Scroll operations that move the view keep the surface's origin at the scroll position.
    void FollowScrollPosition();
    void ApplyHomeOrEnd(OBKeyEvent& event, bool home);
    void SelectToward(std::int32_t target, bool extend, bool towardStart);
    bool ShowsTextCursorAt(const OBGenericPoint<int>& point);
    void TypeKey(OBKeyEvent& event);
    void PostFromText(const std::string& name);
    void SetAttributeBit(std::uint32_t bit, bool on);
    // Before the engine changes formats, so that undo can put them back.
    void RecordFormatStep();
    // The range was the selection: 65, else 1.
    std::uint32_t ChangeFlagsFor(const OBGenericRange<int>& range);
    // The height of a line of the paragraph format's element at the range, 0 when unknown.
    std::int32_t LineHeightAt(const OBRangeSpec& spec);
    // Each true when it changed something.
    bool SetParagraphIndents(const OBParagraphDesc& desc, const OBParagraphDesc& current,
                             const OBGenericRange<int>& range);
    bool SetParagraphInfo(const OBParagraphDesc& desc, const OBParagraphDesc& current,
                          const OBGenericRange<int>& range);
    // The first soft return from the offset on by step, before reaching stop; -1 when none.
    std::int32_t FindSoftReturn(std::int32_t from, std::int32_t stop, std::int32_t step);
    // The paragraph record of an element whose space before counts lines of the height given.
    txeParRecord ElementParagraph(const OBParagraphSpec& spec, std::int32_t lineHeight) const;
    void SetSheetIds(std::int32_t styleID, std::int32_t paragraphID, const OBGenericRange<int>& range);

    OBUndoMgr* mUndoMgr;
    OBDrawPrepMgr* mDrawPrepMgr = nullptr;
    OBPaintSurface mPaintSurface;
    std::unique_ptr<OBTxeTextScroller> mScroller;
    // Writing is reported to no one; the switch is part of the write, not of the text's content.
    mutable OBTextChangeNotifier mNotifier;
    OBTxeData mData;
    std::unique_ptr<OBEmbeddedRefMsgHandler> mEmbeddedMsgHandler;
    std::int32_t mNoDrawCount = 0;
    std::uint32_t mUndrawnChanges = 0;
    std::int32_t mQuietFormatPosts = 0;
    void* mDocumentValue = nullptr;
    OBAutoCapitalizer mAutoCapitalizer;
    bool mArrowCursor = false;
    std::unique_ptr<OBMouseAction> mPendingMouseAction;
};
