/*
 * Edits a copy of an embedded object's text, leaving the visible window and its frame to a
 * subclass. Open comes first: it takes over the object, copies its text, prepares layout and
 * spelling, and shows the window last. StoreBack goes the other way, into the object and then into
 * the script's text. The destructor stores nothing, so the manager calls StoreBack before it lets
 * the window go.
 */
#include "Common/script-text/notes/OBScriptNoteWindow.h"

#include "Common/script-text/OBEmbeddedOBTextMsgHandler.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"
#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBFontDesc.h"
#include "TxeText/Common/paragraphs/OBDefaultParagraphLayout.h"
#include "TxeText/Common/embedded/OBEmbeddedTextRef.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"

OBScriptNoteWindow::OBScriptNoteWindow() = default;

OBScriptNoteWindow::~OBScriptNoteWindow()
{
    // The checker watches the copy, so it goes first.
    mSpellChecker.reset();
}

void OBScriptNoteWindow::Open(OBScriptNoteMgr& manager, OBTxeText& text, std::unique_ptr<OBEmbeddedTextRef> object,
                              const OBGenericRect<int>& anchor)
{
    mNoteMgr = &manager;
    mScriptText = &text;
    mNote = std::move(object);
    SetWindowRect(PlacedRect(anchor));
    mNoteText = std::make_unique<OBTxeText>(nullptr, nullptr);
    // A note or other object of the script pasted into the note shows as it does in the script.
    mNoteText->SetEmbeddedMsgHandler(std::make_unique<OBEmbeddedOBTextMsgHandler>());
    mNoteText->Assign(*mNote->Text());
    if (mNoteText->TextLength() == 0)
        mNoteText->SetFontDesc(OBFontDescName(OBFontSpec::DefaultFontName()), gDocumentRangeSpec, false);
    OBDefaultParagraphLayout::Install(*mNoteText);
    // Notices from the setup go out here, before the spelling checker exists to react to them.
    mNoteText->FlushChangeNotices();
    auto spelling = boost::shared_ptr<OBSpellCheck>(
        new OBTxeTextSpellMgr(mNoteText.get(), boost::shared_ptr<OBIgnoreUncapPolicy>(new OBIgnoreUncapPolicy)));
    mSpellChecker = std::make_shared<OBAutoSpellChecker>(mNoteText.get(), spelling);
    ShowWindow();
}

// An anchor at left 100, top 50 gives (120, 50, 420, 250) when the stored frame is empty or under
// a palette.
OBGenericRect<int> OBScriptNoteWindow::PlacedRect(const OBGenericRect<int>& anchor) const
{
    const OBGenericRect<int>& stored = mNote->Rect();
    if (!stored.IsEmpty() && !IsCoveredByPalette(stored))
        return stored;
    const int left = anchor.Left() + kDefaultOffset;
    return {left, anchor.Top(), left + kDefaultWidth, anchor.Top() + kDefaultHeight};
}

void OBScriptNoteWindow::StoreBack()
{
    // Both are unset until Open, so storing a window not yet opened does nothing.
    if (!mNote || !mScriptText)
        return;
    mNote->SetText(*mNoteText);
    mNote->SetRect(GetWindowRect());
    OBScriptNoteMgr::StoreObject(*mNote, *mScriptText);
}
