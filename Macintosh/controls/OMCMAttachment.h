// The contextual menu of a text pane: the editing commands, then the extensions of a character cue on a Character
// paragraph, or the spelling suggestions for the word under the mouse elsewhere, and last the help item. With the
// preference on, holding the button still for half a second opens it as a right click does. Its host must be a text
// pane.
#pragma once

#include "Core/Common/base/OBContextMenu.h"
#include "platform/framework/LCMAttachment.h"
#include "platform/framework/URegistrar.h"

#include <functional>
#include <memory>
#include <vector>

class OBTxeText;
class OMTxeTextPP;

class OMCMAttachment : public LCMAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("OMCM");
    // Ticks a still button must be held before the menu opens.
    static constexpr std::uint32_t kHoldTicks = 30;

    // The spelling items for the word at a text offset; command 0 makes a separator.
    using SpellingSource = std::function<std::vector<OBContextMenuItem>(OBTxeText&, std::int32_t offset)>;
    void SetSpellingSource(SpellingSource source) { mSpellingSource = std::move(source); }
    // The attachment of a text pane whose spelling items are the pane's own, for the problem at the caret that the
    // click placed.
    static std::unique_ptr<OMCMAttachment> ForPane(OMTxeTextPP& pane);

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;
    void PrepareMenu(MenuRef menu, const SMouseDownEvent& click) override;

private:
    // Throws OBAssert naming the line when the host is no text pane.
    OMTxeTextPP& HostPane(std::int32_t line) const;
    // The button stayed down and still past the hold time.
    bool IsHeldStill(OMTxeTextPP& pane) const;
    void BuildItems(MenuRef menu, OBTxeText& text, std::int32_t offset) const;
    void AddSpellingItems(MenuRef menu, OBTxeText& text, std::int32_t offset) const;

    SpellingSource mSpellingSource;
};
