// The scene inspector's summary: the program's small text editor in a view of the palette window. The view hands
// the editor its keys, clicks, drags and wheel, draws it with the keyboard focus ring, answers the edit commands from
// the editor's state, and tells the editor's owner when the focus comes to it and when it leaves, which ends the edit.
#pragma once

#include "Macintosh/palettes/OMFloatingPaletteCommander.h"
#include "TxeText/Macintosh/OMCocoaTxeTextEdit.h"
#include "platform/qt-hosts/HostView.h"
#include "platform/framework/LCommander.h"

#include <memory>

class QWidget;

class OMSceneSummaryEditView : public HostViewClient, public OMFloatingPaletteCommander::EditTarget {
public:
    static constexpr const char* kDidBeginEditing = "OMSceneSummaryEditViewDidBeginEditing";
    static constexpr const char* kDidEndEditing = "OMSceneSummaryEditViewDidEndEditing";

    // A child of the palette's widget at the frame, enabled.
    OMSceneSummaryEditView(QWidget& parent, const Drawing::Rect& frame);
    ~OMSceneSummaryEditView() override;

    OMCocoaTxeTextEdit& Editor() const { return *mEditor; }
    HostView& View() const { return *mView; }
    // Disabling the view while it has the keys takes them from it, which ends the edit.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }
    // It has its window's keys and the window is the active one.
    bool IsFocused() const;

    // --- Edit commands (cut, copy, paste, clear, select all) while it has the keys ---
    bool HasKeys() const override { return mView->IsFirstResponder(); }
    bool ObeyEditCommand(CommandT command) override;
    // Paste and the others as the editor answers them.
    bool EditCommandStatus(CommandT command, bool& enabled) override;

    // --- The view's input ---
    void DrawHost() override;
    void HostKeyDown(const EventRecord& record) override;
    void HostMouseDown(const EventRecord& record, Drawing::Point at, int clickCount) override;
    void HostMouseDragged(Drawing::Point at) override;
    void HostMouseUp(const EventRecord& record, Drawing::Point at) override;
    // One line up for each positive delta, one down for a negative.
    void HostWheel(int steps) override;
    void HostBoundsChanged() override { mEditor->UpdateFrame(); }
    void HostFocusChanged(bool focused) override;

private:
    OBMouseEvent MouseEvent(const EventRecord& record, Drawing::Point at, int clickCount) const;
    void DrawFocusRing();

    std::unique_ptr<HostView> mView;
    std::unique_ptr<OMCocoaTxeTextEdit> mEditor;
    bool mEnabled = true;
};
