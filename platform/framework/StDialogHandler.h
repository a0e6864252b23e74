// A modal dialog made from a numbered view resource and asked through the interaction service. It hears the
// controls its view's links name and hands their messages to its owner's handler; OK (900) or Cancel (901) ends it.
#pragma once

#include "Core/Common/questions/OBModalDialog.h"
#include "platform/framework/LBroadcaster.h"

#include <functional>
#include <memory>

class LCommander;
class LPane;
class LView;
class LWindow;

using ResIDT = SInt16;

class StDialogHandler : public OBModalDialog, public LListener {
public:
    using MessageHandler = std::function<void(MessageT message, void* parameter)>;

    // Hidden until run. Throws OBException when the view is missing or malformed.
    StDialogHandler(ResIDT viewID, LCommander* superCommander);
    ~StDialogHandler() override;

    LWindow& GetDialog() const { return *mDialog; }
    // Hears every message other than OK and Cancel.
    void SetMessageHandler(MessageHandler handler) { mHandler = std::move(handler); }
    // The dialog's controls that broadcast become heard too, such as those made inside it after construction.
    void LinkBroadcasters(LView& container, ResIDT linksID);

    // Mac OS Roman.
    void SetTitle(const std::string& title);
    // Asks the interaction service to run the dialog; true when it ended with OK.
    bool Ask();

    std::int32_t RunModal() override;
    std::int32_t GetValue(std::int32_t paneID) const override;
    std::string GetText(std::int32_t paneID) const override;
    bool IsEnabled(std::int32_t paneID) const override;
    bool SetValue(std::int32_t paneID, std::int32_t value) override;
    bool SetText(std::int32_t paneID, const std::string& text) override;
    void Send(std::int32_t message) override { ListenToMessage(message, nullptr); }

    void ListenToMessage(MessageT message, void* parameter) override;

private:
    LPane* FindPane(std::int32_t paneID) const;

    std::unique_ptr<LWindow> mDialog;
    MessageHandler mHandler;
    MessageT mEndMessage = 0;
    bool mRunning = false;
};
