// The rows of the smart type window, "[S] Scene Heading" for a row with a letter; the selected row highlighted.
#pragma once

#include "platform/LPane.h"

class OMSmartTypeWindow;

class OMSmartTypeTable : public LPane {
public:
    static constexpr int kRowHeight = 16;

    OMSmartTypeTable(const Drawing::Rect& frame, OMSmartTypeWindow& window);

    // The width a row's text takes in the table's font.
    static int TextWidth(const std::string& text);

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    OMSmartTypeWindow& mWindow;
};
