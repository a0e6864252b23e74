// The help tag a layout gives a control: its main text, shown while the mouse rests on the control, and an extended
// text for the user who asks for more. An empty text shows nothing.
#pragma once

#include "platform/framework/LAttachment.h"
#include "platform/framework/URegistrar.h"

#include <cstdint>
#include <memory>
#include <string>

class CHelpTagAttachment : public LAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("CHlp");

    // "main" and "extended" texts, and "embed", of the description.
    explicit CHelpTagAttachment(LStream& stream);
    CHelpTagAttachment(std::string mainText, std::string extendedText, std::int32_t embed);

    static std::unique_ptr<LAttachment> Create(LStream& stream);
    static void Register();

protected:
    // The parameter is the owning pane.
    void ExecuteSelf(MessageT message, void* parameter) override;

private:
    std::string mMainText;
    std::string mExtendedText;
    // Kept as read: a control's widget lies in its window whatever views hold the pane, so there is nothing to
    // embed it in.
    std::int32_t mEmbed;
};
