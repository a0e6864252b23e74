// The text of a script: the multi-page text with the script's stored data beside it, its locked pages, revisions
// and deletion points kept in step with every edit, continued marks making room on the page, and its edits
// offered first to a collaboration delegate when one is attached.
#pragma once

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBScriptTextForwards.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/pagination/OBSPLockedPageText.h"
#include "Common/script-text/pagination/OBSPTextPagination.h"
#include "Core/Common/base/OBMessageDispatcher.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OBElementList;
class OBTxeScrapText;

class OBSPText : public OBMultiPageText, public OBMessageDispatcher {
public:
    // The engine must be started; the script outlives the text.
    explicit OBSPText(OBScript& script);
    OBSPText(const OBSPText&) = delete;
    OBSPText& operator=(const OBSPText&) = delete;
    ~OBSPText() override;

    // The screenplay text that owns the engine document; null for any other owner. Inline, as the run-length hook
    // asks for every piece of every line, and mostly finds the text found last.
    static OBSPText* OwnerOf(txeDocument* document)
    {
        const void* owner = document->owner;
        return owner != nullptr && owner == sLastOwner ? sLastText : FindOwner(document);
    }

    OBScript& Script() const { return mScript; }
    OBElementList& Elements();
    // The element of the paragraph where the range starts, as the script answers it; ElementAt gives a default
    // element where FindElementAt gives none.
    OBElement ElementAt(const OBRangeSpec& spec);
    OBElement* FindElementAt(const OBRangeSpec& spec);
    std::int32_t ElementTypeAt(const OBRangeSpec& spec);
    std::int32_t FindSpeakerOfParagraph(std::string& name, const OBTextPosition& position, bool& crossedAction,
                                        bool& crossedHeading, bool stripExtension);
    OBDeletionMgr& DeletionMgr();
    const OBMoreContinued& MoreContinued() const;
    OBSPTextData& Data() { return mData; }
    const OBSPTextData& Data() const { return mData; }
    OBAutoCastListProcessor& CastListProcessor() { return *mCastListProcessor; }
    const std::shared_ptr<OBMacroHandler>& MacroHandler() const { return mMacroHandler; }

    // Where the page-break pass has to start again; -1 when nowhere.
    std::int32_t GetLaidOutFrom() const { return mLaidOutFrom; }
    void SetLaidOutFrom(std::int32_t position) { mLaidOutFrom = position; }
    std::int32_t GetRepaginateFrom() const { return mRepaginateFrom; }
    void SetRepaginateFrom(std::int32_t position) { mRepaginateFrom = position; }
    bool GetPaginationEnabled() const { return mPaginationEnabled; }
    void SetPaginationEnabled(bool enabled) { mPaginationEnabled = enabled; }
    // Where lines must end while the page-break pass breaks a block again; null otherwise.
    const std::vector<std::int32_t>* GetForcedBreaks() const { return mForcedBreaks; }
    void SetForcedBreaks(const std::vector<std::int32_t>* breaks) { mForcedBreaks = breaks; }
    OBSPTextPagination& Pagination() { return mPagination; }
    const OBSPTextPagination& Pagination() const { return mPagination; }

    // Null detaches. The delegate is told when the text goes.
    void SetDelegate(OBSPTextCommandDelegate* delegate)
    {
        (IsInDualDialogueOutput() ? mSetAsideDelegate : mDelegate) = delegate;
    }
    bool IsComparisonText() const { return mIsComparisonText; }
    void MarkAsComparisonText() { mIsComparisonText = true; }
    std::int32_t RevisionDrawState() const { return mRevisionDrawState; }
    // Whether any run of the text is stamped with the set's ID.
    bool IsRevisionUsed(std::int32_t revisionID);
    void SetRevisionDrawState(std::int32_t state) { mRevisionDrawState = state; }

    // Why decorations are redrawn from a place on: a locked-page break was forced there, or lines were rebuilt
    // there (which also moves the mark above the next page's first line).
    enum class DecorationRefresh { LockedBreak = 0, Repaginated = 1, NextPageTop = 2 };
    // Has the decorations of the pages from the position's page on redrawn, as far as they are in view.
    void InvalidateDecorations(DecorationRefresh kind, std::int32_t position);
    const OBHeaderFooterTimeHandler& HeaderFooterTimeHandler() const { return *mHeaderFooterTimeHandler; }

    bool SplitsAtSentences() const { return mData.Data().mBreakDialogueAndActionAtSentences; }
    // Lays the text out again only when the setting changes.
    void SetSplitsAtSentences(bool split);

    // The continued marks of the page as its breaks stand; none for a page the text does not reach.
    OBPageMarks PageMarks(std::int32_t pageIndex);
    // The cue of the speech that a page starting at the offset goes on with, its text as typed into name; -1 when
    // the page starts with no speech begun before it.
    std::int32_t SpeechGoingOnAt(std::int32_t start, std::string& name);

    // The page's continued marks, each in its band, in the marks' font.
    void DrawPageExtras(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect) override;

    // One line of the continued marks' font, measured once.
    std::int32_t MoreContinuedLineHeight();

    // A script's text is never replaced by another's: throws OBAssert.
    void Assign(const OBTxeWrapper& source) override;
    void TextChanged(std::int32_t offset, std::int32_t delta) override;
    // Content and appearance changes arm the decorations' refresh.
    void NotifyChanged(std::uint32_t flags, bool immediate) override;
    std::unique_ptr<OBTxeUndo> NewUndoObject(std::int32_t kind) override;
    OBAbstractParagraphDataMgr& ParagraphDataMgr() override;
    // As the print options stand in the preferences now.
    bool PrintsColoredText() const override;

    // Offered to the delegate first; a refused edit does nothing, and a refused paste answers the target range.
    // What an accepted edit does through other such operations is part of it and not offered again.
    void InsertText(const std::string& text, const OBRangeSpec& spec, bool draw, bool keepFormat) override;
    void TypeText(const std::string& text) override;
    void DeleteText(const OBRangeSpec& spec) override;
    void SetShowInvisibles(bool show) override;
    void SetSmartQuotes(bool smart) override;
    void SetBackgroundColor(const OBColor& color) override;
    void SetForegroundColor(const OBColor& color) override;
    void SetInvisiblesColor(const OBColor& color) override;
    void SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool undoable) override;
    bool ApplyFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec) override;
    void SetParagraphDesc(const OBParagraphDesc& desc, const OBRangeSpec& spec) override;
    void SetStyleSheetID(const OBStyleSheetID& id, const OBRangeSpec& spec) override;
    OBGenericRange<int> PasteText(OBTextInterface& source, const OBRangeSpec& spec) override;
    OBGenericRange<int> ScrapPaste(OBTxeScrapBase& scrap, const OBRangeSpec& spec) override;
    OBGenericRange<int> ScrapMemoryPaste(OBMemObject& block, const OBRangeSpec& spec) override;
    void HandleKey(OBKeyEvent& event) override;
    // The speech of the cue at the position and the next one become one dual dialogue; when they cannot, the user is
    // told why and nothing is offered. False when none was made.
    bool InsertDualDialogue(std::int32_t position);
    // The dual dialogue at the position back into its paragraphs; nothing where none stands.
    void ExpandDualDialogue(std::int32_t position);

    // --- Typing aids ---
    // Locked text, element shortcuts, Return, guarded deletion and the "." and ":" aids before ordinary typing.
    void HandleNavigationKey(OBKeyEvent& event) override;
    // Whether the windows treat the key as typing: any key but navigation in locked text, else a letter typed
    // without Command and Shift.
    virtual bool IsLetterOrLockedKey(const OBKeyEvent& event);
    // A click tells smart type which element the writer is now in.
    void MouseHook(const OBMouseEvent& event) override;
    // Whether smart type completes paragraphs of the element type here: never in an inactive text, nor for a
    // collaborator without control.
    bool SmartTypeEnabled(std::int32_t elementType);
    // Whether the cue at the selection is completed: one with characters always while cues are completed.
    bool CharacterSmartTypeEnabled();
    // Empty, or a Parenthetical holding only "()" or "(".
    bool IsParagraphEmptyForElement();
    // Tab's step of the typing chain, which the script pane takes after smart type: at the end of a paragraph's text
    // a new paragraph of the element its Tab target names, in an empty paragraph that element in its place, as one
    // undo step. Anywhere else, and with Command, it does nothing: a script never takes a tab character. False for
    // any other key.
    bool HandleTab(const OBKeyEvent& event);
    // The text at the caret replacing the selection, with the caret after it.
    void InsertAtSelection(const std::string& text);
    // A paragraph of the element that Return after the given one starts, at the selection; a line break when the
    // list has no such element.
    void InsertNewParagraphAfter(const OBElement& element);
    // Makes an empty paragraph stand at the offset unless its paragraph is empty; with a scrap, the scrap decides
    // how. Answers the offset of that paragraph.
    std::int32_t OpenParagraphAt(std::int32_t offset, OBTxeScrapText* handler);
    // After a break inside a speech: the speaker's cue again at the start of the paragraph after the offset's.
    void ContinueDialogueAt(std::int32_t offset);
    // The macro's text at the selection in a paragraph of its element, followed by one of its transition element.
    // Typed holds the characters that called it, for the case of the text; empty for a key.
    void InsertMacroText(const OBMacroObject& macro, const std::string& typed);
    // Macros naming the element as theirs or as the one that follows take the new name; empty clears it.
    void RenameElementInMacros(const std::string& oldName, const std::string& newName);
    // The macro in place of the typed alias's range, in one undo step; a macro without text only takes the alias.
    void ReplaceWithMacro(const OBMacroObject& macro, const OBGenericRange<int>& alias, const std::string& typed);
    // Holds the macro, its text shown in a tip below the caret, until the next key: Return puts it in place of
    // the alias's range, any other key ends the offer and is typed.
    void OfferMacro(const OBMacroObject& macro, const OBGenericRange<int>& alias);
    bool HasPendingMacro() const { return mPendingMacro.has_value(); }

    // --- Elements, labels and revisions ---
    // Every paragraph of the range gets the element; skipParentheses leaves a Parenthetical's parentheses alone.
    void SetElement(const OBElement& element, const OBRangeSpec& spec, bool skipParentheses);
    // Installs a changed element list: paragraphs of removed elements become Action, added ones get styles.
    void ApplyElementFormats(const OBElementList& elements);
    // For output: each dual dialogue becomes the paragraphs of its columns until EndDualDialogueOutput puts the
    // objects back as they were. Neither records undo or revision marks; the selection is kept. A second Begin while
    // objects are out does nothing.
    void BeginDualDialogueOutput();
    void EndDualDialogueOutput();
    // Between the two, while dual dialogue is out of its objects.
    bool IsInDualDialogueOutput() const { return !mExpandedDualDialogues.empty(); }
    // -1 for a label of no page.
    std::int32_t PageIndexFromLabel(const std::string& label) override;
    std::string PageLabel(std::int32_t pageIndex) override;
    // A field of the screenplay's kinds too: scene number and label, revision names.
    std::unique_ptr<OBHeaderDisplayObject> NewHeaderField(std::int32_t kind) override;
    void CopyMoreContinuedSettings(const OBMoreContinued& settings);
    // Whether the page carries changes of the revision sets from the last full revision on.
    bool PageHasRevisions(std::int32_t pageIndex);
    // The revision ID held throughout the range, if one is.
    std::optional<std::int32_t> RevisionStampOf(const OBRangeSpec& spec);
    void SetRevisionStamp(std::int32_t revisionID, const OBRangeSpec& spec);
    // Clears the stamps of revision sets that no longer exist.
    void ClearUnknownRevisionStamps();

    // --- Omitted scenes ---
    // The scene's text goes whole into an omitted-scene object; its heading paragraph stays, with its paragraph
    // data, as the label followed by the object.
    void OmitScene(const OBGenericRange<int>& scene);
    // The object's scene takes the place of the label's paragraph.
    void RestoreOmittedScene(std::int32_t offset);

    // --- Clipboard ---
    std::unique_ptr<OBTxeScrapBase> NewScrap(std::uint32_t kind) override;
    // Throws OBAssert for a scrap that is not a screenplay scrap.
    void FillScrap(OBTxeScrapBase& scrap, const OBRangeSpec& spec) override;
    // Maps the scrap's elements to this script's, adding those it lacks, and opens the target paragraph.
    std::int32_t PreparePaste(OBTxeScrapBase& scrap, std::int32_t offset) override;
    // Gives every pasted paragraph its element and the copied scene headings their runs.
    void AfterPaste(OBTxeScrapBase& scrap, const OBGenericRange<int>& range) override;
    // Whole paragraphs at a paragraph's start, as they were copied: no smart spaces and no paragraph opened.
    // Answers the pasted range, empty when the paste was refused.
    OBGenericRange<int> PasteScrapAt(OBSPScrapText& scrap, const OBRangeSpec& spec);

protected:
    void AfterKey(OBKeyEvent& event) override;
    // The smart type suggestion after the part being typed.
    void DrawExtras(OBGraphics& graphics) override;
    // Keep the first paragraph's element when a selection reaching its end is typed over.
    void BeforeKeyInsert() override;
    void AfterKeyInsert() override;
    std::uint32_t OwnScrapKind() const override;
    // Nothing is drawn while the text is read.
    void BeginRead() override;
    void EndRead() override;
    void WriteExtra(OBOStream& stream) const override;
    // Locked pages that do not fit the text read are dropped, with one warning.
    void ReadExtra(OBIStream& stream) override;

private:
    static OBSPText* FindOwner(txeDocument* document);
    // The screenplay text last found through a document's owner, so that the cast is made once a text. A text that
    // goes away forgets itself here.
    static inline const void* sLastOwner = nullptr;
    static inline OBSPText* sLastText = nullptr;

    void InstallPaginationHooks();
    // The start of the scene heading at or before the offset; -1 when none.
    std::int32_t SceneHeadingAt(std::int32_t offset);
    // The element of the paragraph at the offset asks for a new page.
    bool ElementStartsNewPage(std::int32_t offset);
    // A page starting at the offset goes on with a scene begun on an earlier page.
    bool SceneContinuesAt(std::int32_t start);
    void SetSceneTopMark(OBPageMarks& marks, std::int32_t pageIndex, std::int32_t start);
    std::string CharacterContinuedMark(std::int32_t start);
    // Where the continued marks of a page go; the more mark's band runs from the last line to footerBottom.
    struct PageBands {
        OBGenericRect<int> sceneTop;
        OBGenericRect<int> characterContinued;
        OBGenericRect<int> sceneBottom;
        int footerBottom = 0;
    };
    PageBands PageBandsOf(const OBGenericRect<int>& page);
    OBGenericRect<int> MoreRect(std::int32_t pageIndex, const OBGenericRect<int>& pageRect, const PageBands& bands,
                                const OBElement* cue);
    // The marks' font, in the text's colour where the marks are black and the page shows colour; black on paper
    // printed without colour.
    OBFontSpec MarkFont() const;
    // Beside the continued mark, where the scene numbers stand.
    void DrawSceneNumber(OBGraphics& graphics, const std::string& number, const OBGenericRect<int>& band,
                         const OBFontSpec& font);
    // Room for the continued marks of the page's top or bottom.
    Margins ExtraBands() override;
    // In the view, scaled as the device shows them.
    struct DecorationRects {
        OBGenericRect<int> mTop;
        OBGenericRect<int> mBottom;
        OBGenericRect<int> mAfterLastLine;
    };
    OBGenericRect<int> PageInView(std::int32_t pageIndex);
    DecorationRects PageDecorationRects(std::int32_t pageIndex);
    // What the delegate is told of a keystroke about to be typed here.
    OBTypedKey TypedKey(const OBKeyEvent& event);
    // Whether the delegate lets smart type suggest here.
    bool IsSmartTypeEnabled();
    // The operation's result when the token is admitted, else the neutral answer.
    template <class Token, class Operation, class Result>
    Result Offer(Token& token, Operation&& operation, Result neutral);
    template <class Token, class Operation> void Offer(Token& token, Operation&& operation);

    // Steps of the typing chain; each true when it consumed the key.
    bool HandleElementShortcut(const OBKeyEvent& event);
    bool HandleMacroKey(const OBKeyEvent& event);
    // Return with a macro offered: the macro in place of its alias, while the alias is still there; either way
    // the offer ends.
    bool CompletePendingMacro();
    void EndMacroOffer(char typed);
    void ShowPendingMacroTip();
    // The macro text as the typed characters and the caret's style ask it to be cased.
    std::string SmartReplaced(std::string text, const std::string& typed, bool dropLeadingSpace);
    bool HandleReturn(const OBKeyEvent& event, const OBElement* element);
    // Before a parenthetical's closing bracket counts as its end.
    bool IsCaretAtTextEnd();
    void ApplyTab(bool shiftDown);
    // Return on a selected note opens it; on an omitted scene it asks whether to open or restore it. False for any
    // other selection.
    bool OpenSelectedNote(const OBGenericRange<int>& selection);
    // Where the paragraph's own text ends: before the closing bracket that ends a parenthetical or a cue.
    std::int32_t TextEndBeforeBracket(const OBGenericRange<int>& paragraph, const OBElement* element);
    bool HandleDelete(const OBKeyEvent& event, const OBElement* element);
    // The element that a paragraph joined by the key keeps: an empty paragraph gives way to its neighbour, else the
    // first of the two paragraphs gives its own.
    const OBElement* ElementKeptByJoin(std::int32_t key, const OBElement* element);
    // A selection that cuts through a speech or a parenthetical's brackets is first adjusted to the script's
    // structure; true when the adjusted selection was deleted here, in one undo step.
    bool DeletesAdjustedSelection();
    bool HandlePunctuation(const OBKeyEvent& event, const OBElement* element);
    bool ConvertToSceneHeading(const OBElement* element);
    bool ConvertToTransition(const OBElement* element);
    // The element of this script that the pasted paragraph style maps to, Action when none does.
    const OBElement* PastedElementFor(const OBStyleSheetID& style);
    void MapPastedStyles(OBSPScrapText& scrap);
    // In revision mode pasted text is marked as the current revision's.
    void MarkPastedRevision(OBTxeText& pasted);
    std::int32_t OpenPasteTarget(OBTxeScrapBase& scrap, std::int32_t offset);

    OBScript& mScript;
    std::int32_t mLaidOutFrom = -1;
    std::int32_t mRepaginateFrom = -1;
    bool mPaginationEnabled = true;
    const std::vector<std::int32_t>* mForcedBreaks = nullptr;
    OBSPTextPagination mPagination;
    OBSPTextData mData;
    OBSPLockedPageText mLockedPageText;
    std::unique_ptr<OBAutoCastListProcessor> mCastListProcessor;
    bool mIsComparisonText = false;
    OBSPTextCommandDelegate* mDelegate = nullptr;
    // The delegate while dual dialogues are taken apart for output, which is no edit of the user's.
    OBSPTextCommandDelegate* mSetAsideDelegate = nullptr;
    // Inside an admitted edit, whether what it does is offered as well (Transparent) or is part of it (Opaque).
    enum class AdmittedEdit { None, Opaque, Transparent };
    AdmittedEdit mAdmittedEdit = AdmittedEdit::None;
    std::int32_t mRevisionDrawState = -1;
    std::int32_t mMoreContinuedLineHeight = -1;
    std::shared_ptr<OBMacroHandler> mMacroHandler;
    // The macro offered for its alias, and the alias's range, until the next key.
    std::optional<OBMacroObject> mPendingMacro;
    OBGenericRange<int> mMacroRange;
    std::optional<OBElement> mReapplyElement;
    std::optional<OBStyleSheetID> mSavedStyleSheet;
    std::optional<OBParagraphDesc> mSavedParagraphInfo;
    // Paragraph style of a pasted paragraph to that of the element it takes here, by paragraph style number.
    std::map<std::int32_t, OBStyleSheetID> mPastedStyleMap;
    // A dual dialogue taken out for output: where it stood, how long its paragraphs are, the object itself and its
    // paragraph's format.
    struct ExpandedDualDialogue {
        std::int32_t mOffset = 0;
        std::int32_t mLength = 0;
        std::shared_ptr<OBEmbeddedDualDialogue> mObject;
        OBStyleSheetID mStyle;
        OBParagraphDesc mFormat;
        std::optional<std::int32_t> mRevisionStamp;
    };
    // In text order.
    std::vector<ExpandedDualDialogue> mExpandedDualDialogues;
    // Last, so that it leaves the schedule before anything it reads goes.
    std::unique_ptr<OBHeaderFooterTimeHandler> mHeaderFooterTimeHandler;
};
