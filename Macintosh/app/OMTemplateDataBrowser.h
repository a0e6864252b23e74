// The New document dialog's list of templates ('TMbr'): a double click, Return or Enter broadcasts OK (900); Escape
// or Command-period the close message (4).
#pragma once

#include "Macintosh/controls/LDataBrowser.h"

class OMTemplateDataBrowser : public LDataBrowser {
public:
    static constexpr ClassIDT class_ID = FourCC("TMbr");
    static constexpr MessageT msg_OK = 900;
    static constexpr MessageT msg_Close = 4;

    using LDataBrowser::LDataBrowser;

    bool HandleKeyPress(const EventRecord& keyEvent) override;

protected:
    void ItemsDoubleClicked() override;
};
