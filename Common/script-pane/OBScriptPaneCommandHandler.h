// The commands a script pane carries out itself: inserting and visiting bookmarks and selecting the current scene.
// Their menu status comes from the text pane's handler.
#pragma once

#include <cstdint>
#include <string>

class OBSPText;
class OBTextDisplay;

class OBScriptPaneCommandHandler {
public:
    // Counts bookmarks from the selection instead of from the top.
    static constexpr std::int32_t kRelativeToSelection = -1;

    // Without a display, or over a text that is not a script's, every command does nothing.
    explicit OBScriptPaneCommandHandler(OBTextDisplay* display) : mDisplay(display) {}
    virtual ~OBScriptPaneCommandHandler() = default;
    OBScriptPaneCommandHandler(const OBScriptPaneCommandHandler&) = delete;
    OBScriptPaneCommandHandler& operator=(const OBScriptPaneCommandHandler&) = delete;

    bool FindCommandStatus() const { return false; }
    // True for the bookmark and select-scene commands, after carrying them out; false lets any other command go on.
    bool ObeyCommand(std::int32_t command);

    // An item of the bookmarks pop-up, whose command carries the value: 1 inserts a bookmark, any other value goes
    // to bookmark value - 3 of the script, counted from 0 at the top.
    void GoToBookmarkItem(std::int32_t value);
    // Selects the bookmarked paragraph, with its mark. Relative to the selection the next one after its start (a
    // paragraph starting there counts only when the selection does not start at it), or the previous one; else the
    // index-th of the script. Beeps when there is none.
    void GoToBookmark(bool forward, std::int32_t index);
    // Beeps when no scene holds the selection start.
    void SelectCurrentScene();
    // The selected text when it lies in one paragraph, else the selection's paragraph trimmed and cut after its
    // first sentence; cut at a blank near 28 characters, with "...", when longer.
    std::string DefaultBookmarkName();
    // Asks for the name; an accepted one marks the selection's paragraph and the document modified.
    virtual void InsertBookmark();

private:
    OBSPText* Text() const;
    // The start of the first bookmarked paragraph from the offset in the direction; -1 when none.
    std::int32_t FindBookmark(std::int32_t offset, bool forward) const;
    std::int32_t FindBookmarkRelative(bool forward, std::int32_t selectionStart) const;
    std::int32_t FindBookmarkCounted(std::int32_t index) const;

    OBTextDisplay* mDisplay;
};
