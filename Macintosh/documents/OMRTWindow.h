// The window of a rich-text document: one text panel with the text toolbar, spelling as one types, the text pane's
// font and style commands and the find panel's commands. Its ruler follows the selection only once the user has
// paused for half a second, so that typing is not slowed by it.
#pragma once

#include "Macintosh/documents/OMSinglePanelWindow.h"

class OMRTDocument;

class OMRTWindow : public OMSinglePanelWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("RprT");

    explicit OMRTWindow(LStream& stream);
    ~OMRTWindow() override;

    // Headers and footers and the page layout are enabled exactly while the document is not locked.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

protected:
    void FinishCreateSelf() override;

private:
    OMRTDocument* GetRTDocument() const;
    void WireTextPane(OMRTDocument& document);
};
