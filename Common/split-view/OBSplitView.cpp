/*
 * Works out the inactive panel from the panels a platform view supplies; an unsplit view whose
 * first panel is active yields null.
 */
#include "Common/split-view/OBSplitView.h"

#include "Common/split-view/OBView.h"

#include <stdexcept>

OBSplitView::OBSplitView() = default;

OBSplitView::~OBSplitView() = default;

void OBSplitView::SetSplitterPosition(std::int16_t /*position*/, bool /*layout*/)
{
    throw std::logic_error("not implemented");
}

OBView* OBSplitView::GetInactivePanel()
{
    return GetActivePanel() == GetFirstPanel() ? GetSecondPanel() : GetFirstPanel();
}
