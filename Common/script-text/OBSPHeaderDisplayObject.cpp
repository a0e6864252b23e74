/*
 * Works out the text of one header or footer field for a page: the field's kind picks the source,
 * and the two scene kinds start from the offset where the page begins. Nothing is kept between
 * calls, so each one asks the scene number or revision manager afresh. A kind not handled here
 * goes to the base class.
 */
#include "Common/script-text/OBSPHeaderDisplayObject.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextDrawHooks.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <algorithm>

OBSPHeaderDisplayObject::OBSPHeaderDisplayObject(std::int32_t kind, OBSPText& text)
    : OBHeaderDisplayObject(kind, text), mSPText(text)
{
}

std::string OBSPHeaderDisplayObject::GetText(std::int32_t pageIndex)
{
    switch (Kind()) {
    case kSceneNumberKind:
        return mSPText.Data().Data().mSceneNumberMgr.GetSceneNumberTextAt(OBTextPosition(PageStart(pageIndex)));
    case kSceneLabelKind:
        return SceneLabelAt(PageStart(pageIndex));
    case kCurrentRevisionKind:
        return CurrentRevisionName();
    case kPageRevisionKind:
        return PageRevisionName(pageIndex);
    default:
        return OBHeaderDisplayObject::GetText(pageIndex);
    }
}

std::int32_t OBSPHeaderDisplayObject::PageStart(std::int32_t pageIndex) const
{
    // A negative page index counts as page 0; the upper end is not checked here.
    return mSPText.GetPageRange(std::max(pageIndex, 0)).mStart;
}

std::string OBSPHeaderDisplayObject::SceneLabelAt(std::int32_t offset) const
{
    OBSceneNumberMgr& scenes = mSPText.Data().Data().mSceneNumberMgr;
    // Walks back heading by heading until a label turns up. With headings at 0, 40 and 90 and a
    // label just on the first, offset 100 tries 90, then 40 (asked from 89), then 0 (asked from
    // 39).
    for (std::int32_t heading = scenes.SceneHeadingAt(OBTextPosition(offset)); heading >= 0;) {
        const std::string label = scenes.GetParagraphMark(OBParagraphMarkKind::Label, OBTextPosition(heading));
        if (!label.empty())
            return label;
        // Nothing precedes offset 0, and the next step would ask for position -1.
        if (heading == 0)
            break;
        heading = scenes.SceneHeadingAt(OBTextPosition(heading - 1));
    }
    return {};
}

std::string OBSPHeaderDisplayObject::CurrentRevisionName() const
{
    const OBRevisionObject* current = mSPText.Data().Data().mRevisionMgr.CurrentRevision();
    return current != nullptr ? current->GetName() : std::string();
}

std::string OBSPHeaderDisplayObject::PageRevisionName(std::int32_t pageIndex) const
{
    const std::vector<OBRevisionObject>& sets = mSPText.Data().Data().mRevisionMgr.GetRevisions();
    const std::int32_t index = PageRevisionIndex(mSPText, pageIndex);
    // An index outside the list names no set.
    if (index < 0 || index >= static_cast<std::int32_t>(sets.size()))
        return {};
    return sets[static_cast<std::size_t>(index)].GetName();
}
