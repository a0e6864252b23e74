// The panel view of a rich-text document and of the title page: a text view whose ruler offers a tab well, kept in
// step with the selection's paragraph format by a time handler, and which leaves the screenplay commands disabled.
#pragma once

#include "Core/Common/base/OBTimeHandler.h"
#include "Macintosh/documents/OMTextView.h"
#include "platform/framework/LCommander.h"

class OMRTView : public OMTextView, public OBTimeHandler, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("RTsc");

    explicit OMRTView(LStream& stream);
    ~OMRTView() override;

    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    void TimeFired() override;
    bool HasTabWell() override { return true; }
    int GetPanelType() override { return kScriptPanel; }

protected:
    void FinishCreateSelf() override;
};
