// Dual dialogue taken out of its objects for output and put back afterwards, unseen by undo and revisions.
#include "Common/script-text/OBSPText.h"

#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/StKeepSelection.h"
#include "Common/script-text/StUnrecordedEdits.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/text/OBTxeNotifications.h"

#include <utility>

void OBSPText::BeginDualDialogueOutput()
{
    if (IsInDualDialogueOutput())
        return;
    std::vector<ExpandedDualDialogue> found;
    for (std::int32_t offset = 0;; offset += kEmbedLength) {
        const OBEmbeddedRef ref = FindEmbeddedRef(OBSearchDirection::Forward, offset, OBEmbeddedDualDialogue::kType);
        if (ref.IsEmpty())
            break;
        found.push_back({offset, 0, std::make_shared<OBEmbeddedDualDialogue>(this, ref.Item()),
                         StyleSheetIDAt(OBRangeSpec(offset)), GetParagraphDesc(OBRangeSpec(offset, offset)),
                         RevisionStampOf(OBRangeSpec(offset, offset + kEmbedLength))});
    }
    if (found.empty())
        return;
    // Changes made before are the document's; those of the bracket are not.
    NotifyChanged(0, true);
    mExpandedDualDialogues = std::move(found);
    mSetAsideDelegate = std::exchange(mDelegate, nullptr);
    const StKeepSelection selection(*this);
    const StUnrecordedEdits unrecorded(*this);
    Data().Data().mRevisionMgr.SetRevisionMode(false);
    // From the last, so that the earlier offsets hold.
    for (auto object = mExpandedDualDialogues.rbegin(); object != mExpandedDualDialogues.rend(); ++object) {
        const std::int32_t before = TextLength();
        OBEmbeddedDualDialogue::Expand(*this, object->mOffset);
        object->mLength = TextLength() - before + kEmbedLength;
    }
}

void OBSPText::EndDualDialogueOutput()
{
    if (!IsInDualDialogueOutput())
        return;
    {
        const StKeepSelection selection(*this);
        const StUnrecordedEdits unrecorded(*this);
        Data().Data().mRevisionMgr.SetRevisionMode(false);
        // In text order: once the earlier ones are back, each one's offset holds again.
        for (const ExpandedDualDialogue& object : mExpandedDualDialogues) {
            SetSelectionRange(OBRangeSpec(object.mOffset, object.mOffset + object.mLength), 0);
            object.mObject->Measure();
            InsertEmbeddedRef(*object.mObject, object.mOffset);
            ApplyStyleSheetToParagraph(object.mStyle, OBTextPosition(object.mOffset));
            // The paragraph left holding the block is the last expanded one, in its element's format.
            SetParagraphDesc(object.mFormat, OBRangeSpec(ParagraphRangeAt(object.mOffset)));
            // Put back with revision mode off, the block would lose the mark of the revision that made it.
            if (object.mRevisionStamp)
                SetRevisionStamp(*object.mRevisionStamp, OBRangeSpec(object.mOffset, object.mOffset + kEmbedLength));
        }
        NotifyChanged(0, true);
    }
    mExpandedDualDialogues.clear();
    mDelegate = std::exchange(mSetAsideDelegate, nullptr);
    LayOutThrough(gSelectionRangeSpec);
    const OBTextInterface* sender = this;
    OBNotificationCenter::Instance().Post(kScrollPositionChanged, sender);
}
