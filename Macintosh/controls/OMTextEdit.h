// The styled text field that dialogs place from their layouts: with its style commands on, it answers the Font and
// Size menus, plain, bold, italic and underline, the three alignments and Other Size…. It keeps its text scrolled to
// the top-left corner after keys, commands and resizing.
#pragma once

#include "platform/framework/LTextEditView.h"
#include "platform/framework/URegistrar.h"
#include "platform/framework/UTextTraits.h"

class OMTextEdit : public LTextEditView {
public:
    static constexpr ClassIDT class_ID = FourCC("BctE");
    static constexpr SInt16 kFontMenu = 158;
    static constexpr SInt16 kSizeMenu = 159;
    static constexpr SInt16 kAlignmentMenu = 161;
    static constexpr std::int32_t kSmallestSize = 1;
    static constexpr std::int32_t kLargestSize = 119;

    explicit OMTextEdit(LStream& stream);

    void SetStyleCommands(bool on) { mStyleCommands = on; }
    bool GetStyleCommands() const { return mStyleCommands; }
    // The traits the field was made with.
    const UTextTraits::Applied& GetTextTraits() const { return mTextTraits; }

    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    // Back to the top-left corner, when the text has moved.
    void ResetScroll();

protected:
    void FinishCreateSelf() override;
    void KeyHandled(unsigned char character, bool handled) override;
    void FrameChanged() override { ResetScroll(); }

private:
    bool ObeyStyleCommand(CommandT command);
    void AskOtherSize();
    std::string MenuItemText(SInt16 menu, UInt16 item) const;

    bool mStyleCommands = false;
    UTextTraits::Applied mTextTraits;
};
