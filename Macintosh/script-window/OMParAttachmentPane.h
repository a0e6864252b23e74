// The gutter beside a text area: a narrow bevelled strip that marks the height of a click on it.
#pragma once

#include "platform/framework/LPane.h"
#include "platform/framework/URegistrar.h"

#include <optional>

class OMParAttachmentPane : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("GutR");
    // The height of the band a click marks.
    static constexpr int kMarkHeight = 12;

    explicit OMParAttachmentPane(LStream& stream);

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    // The window draws all its panes at once, so the mark of the last click is kept until the next one.
    std::optional<int> mMarkTop;
};
