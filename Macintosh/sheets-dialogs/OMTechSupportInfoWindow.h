// Help ▸ Technical Support…: the application's version, and three ways to get help: a note of what this computer
// runs (to copy into a request), the maker's support page and its help page. While it is the target, only About is
// enabled.
#pragma once

#include "platform/framework/LDialogBox.h"
#include "platform/framework/URegistrar.h"

#include <string>

using ResIDT = SInt16;

class OMTechSupportInfoWindow : public LDialogBox {
public:
    static constexpr ClassIDT class_ID = FourCC("TECH");
    static constexpr ResIDT kViewID = 130;
    static constexpr PaneIDT kVersionID = 1;
    static constexpr MessageT msg_SystemInfo = FourCC("INFO");
    static constexpr MessageT msg_SupportPage = FourCC("SPRT");
    static constexpr MessageT msg_HelpPage = FourCC("EMAL");

    // Makes and shows the window, or brings forward the one open. Throws OBException when the window is missing
    // from the installation.
    static void Open();
    // Null while none is open.
    static OMTechSupportInfoWindow* Get() { return sOpen; }

    explicit OMTechSupportInfoWindow(LStream& stream);
    ~OMTechSupportInfoWindow() override;

    void ListenToMessage(MessageT message, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // Goes after the current event.
    void DoClose() override;

    // What the note of this computer says: the program's version, Qt's, the kernel and the system's name.
    static std::string SystemReport();

protected:
    void FinishCreateSelf() override;

private:
    static OMTechSupportInfoWindow* sOpen;
};
