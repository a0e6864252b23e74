// The strip of stationery categories in the New document dialog ('TMtb'): its controls side by side, 12 pixels
// apart, in the order added. Only one is selected at a time.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LView.h"
#include "platform/framework/URegistrar.h"

#include <memory>
#include <vector>

class OMTemplateControl;

class OMTemplateControlTable : public LView, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("TMtb");
    static constexpr int kSpacing = 12;

    explicit OMTemplateControlTable(LStream& stream);

    // The control goes right of the last one, and the strip listens to it.
    OMTemplateControl& AddControl(std::unique_ptr<OMTemplateControl> control);
    const std::vector<OMTemplateControl*>& GetControls() const { return mControls; }
    // Null when none is.
    OMTemplateControl* GetSelected() const { return mSelected; }
    // The width the controls take with the space between them.
    int GetImageWidth() const;

    void ListenToMessage(MessageT message, void* parameter) override;

private:
    std::vector<OMTemplateControl*> mControls;
    OMTemplateControl* mSelected = nullptr;
};
