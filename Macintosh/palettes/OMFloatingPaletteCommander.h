// Stands in the commander chain while a palette is in front: the editing commands act on the palette's focused
// text field, the commands that make sense without a document's pane (saving, printing, the palettes, the
// program's own) go on to the front document window, or the program without one, and every other is disabled.
#pragma once

#include "platform/framework/LCommander.h"
#include "platform/toolbox/MacWindows.h"

class OMFloatingPaletteCommander : public LCommander {
public:
    // A view of the palette's own that answers the editing commands while it has the keys.
    class EditTarget {
    public:
        virtual ~EditTarget() = default;
        virtual bool HasKeys() const = 0;
        virtual bool ObeyEditCommand(CommandT command) = 0;
        // False for a command that is not an editing command.
        virtual bool EditCommandStatus(CommandT command, bool& enabled) = 0;
    };

    explicit OMFloatingPaletteCommander(WindowRef window);

    // Not owned; null for none.
    void SetEditTarget(EditTarget* target) { mEditTarget = target; }

    // Commands that a palette in front keeps from the documents.
    static bool IsPaletteBlocked(CommandT command);

    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

protected:
    void BeTarget() override;
    // Tells the inspector that no pane of a document is active while the palette has the keys.
    void DontBeTarget() override;

private:
    // The front document window, or the program.
    static LCommander* NextCommander();

    WindowRef mWindow;
    EditTarget* mEditTarget = nullptr;
};
