/*
 * Lays controls out in a row and keeps the selection to one of them by listening to their
 * messages. Ownership passes to the view's subpanes; the list and the selection are plain pointers
 * to them.
 */
#include "Macintosh/app/OMTemplateControlTable.h"

#include "Macintosh/app/OMTemplateControl.h"

OMTemplateControlTable::OMTemplateControlTable(LStream& stream) : LView(stream.RequireFrame(), stream.ReadPaneID()) {}

OMTemplateControl& OMTemplateControlTable::AddControl(std::unique_ptr<OMTemplateControl> control)
{
    // The first control starts at 0; after one 110 wide the next starts at 110 + 12 = 122.
    const int left = mControls.empty() ? 0 : mControls.back()->GetFrame().right + kSpacing;
    const Drawing::Rect frame = control->GetFrame();
    control->SetFrame({0, left, frame.Height(), left + frame.Width()});
    control->AddListener(this);
    auto& added = static_cast<OMTemplateControl&>(*AddSubPane(std::move(control)));
    mControls.push_back(&added);
    return added;
}

int OMTemplateControlTable::GetImageWidth() const
{
    int width = 0;
    for (const OMTemplateControl* control : mControls)
        width += control->GetFrame().Width();
    // Three controls of 110 take 330 + 2 * 12 = 354. The empty list is split off because size() -
    // 1 would wrap around.
    return mControls.empty() ? 0 : width + kSpacing * static_cast<int>(mControls.size() - 1);
}

void OMTemplateControlTable::ListenToMessage(MessageT message, void* parameter)
{
    if (message != OMTemplateControl::msg_Selected)
        return;
    auto* chosen = static_cast<OMTemplateControl*>(parameter);
    // Clearing the old control broadcasts nothing, so this handler is not entered again from here.
    if (mSelected && mSelected != chosen)
        mSelected->SetSelected(false);
    mSelected = chosen;
}
