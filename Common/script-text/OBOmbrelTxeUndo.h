// The undo entry of a script's text: the text's own record, and what a script keeps beside its characters (paragraph
// runs, locked pages, deletion points) as it was when the entry was made, put back with the characters.
#pragma once

#include "Common/script-text/revisions/OBDeletionRun.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "TxeText/Common/undo/OBTxeUndo.h"

#include <vector>

class OBSPText;

class OBOmbrelTxeUndo : public OBTxeUndo {
public:
    OBOmbrelTxeUndo(std::int32_t kind, OBSPText& text);

    // The script's own actions have names of their own; the others are named as in any text.
    std::string GetName() const override;

protected:
    void RestoreAttachedState() override;

private:
    OBSPText& mScriptText;
    const std::vector<OBSPParagraphRun> mParagraphRuns;
    const std::vector<OBPageRun> mLockedPageRuns;
    const std::vector<OBDeletionRun> mDeletionRuns;
};
