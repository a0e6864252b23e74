// The multi-page text of a plain styled document (a rich-text document, a script's title page): pages, headers and
// footers, but no elements, pagination rules, revisions or script data. Pasted script text loses its elements.
#pragma once

#include "TxeText/Common/paragraphs/OBTextParagraphRun.h"
#include "TxeText/Common/paragraphs/OBParagraphDataMgr.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <memory>

class OBRTText : public OBMultiPageText {
public:
    // Either may be null.
    OBRTText(OBUndoMgr* undoMgr, OBTextListener* listener);
    ~OBRTText() override;

    OBAbstractParagraphDataMgr& ParagraphDataMgr() override { return *mParagraphDataMgr; }
    // The scrap's elements are cleared before its text comes in.
    OBGenericRange<int> PasteText(OBTextInterface& source, const OBRangeSpec& spec) override;
    bool PrintsColoredText() const override;
    // A locked text lets through only the keys that change nothing (navigation, Enter, Delete, Tab) and holds back
    // every other key; an unlocked one holds back plain letters typed without Command or Shift.
    bool IsLetterOrLockedKey(const OBKeyEvent& event) const;

private:
    std::shared_ptr<OBParagraphDataMgr<OBTextParagraphRun>> mParagraphDataMgr;
};
