// The rows of the smart type window, "[S] Scene Heading" for a row with a letter; the selected row highlighted.
// A click on it tells its listeners the row's index.
#pragma once

#include "platform/LBroadcaster.h"
#include "platform/LPane.h"
#include "platform/URegistrar.h"

class OBSmartTypeWindow;

class OMSmartTypeTable : public LPane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("StcL");
    static constexpr int kRowHeight = 16;

    explicit OMSmartTypeTable(LStream& stream);

    // The width a row's text takes in the table's font.
    static int TextWidth(const std::string& text);
    // The rows and the selection drawn are the window's; none until it is given.
    void ShowRowsOf(const OBSmartTypeWindow& rows) { mRows = &rows; }
    void SetClickMessage(MessageT message) { mClickMessage = message; }

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    const OBSmartTypeWindow* mRows = nullptr;
    MessageT mClickMessage = 0;
};
