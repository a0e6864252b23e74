// The script pane under the scene list: the script canvas, its scroll bar and the template of the paragraph
// fields. The rest of the window reaches the script view only through it. It follows the current selection
// and collapses the field that the selection left.
#pragma once

#include "platform/rbframework/ContainerControl.h"
#include "tagging/model/CurrentSelectionObserver.h"

#include <cstdint>
#include <string_view>

class CanvasScroller;
class ScriptCanvas;
class ScriptEditField;
class ScriptParagraph;

class ScriptCanvasControlGroup : public ContainerControl, private CurrentSelectionObserver {
public:
    static constexpr int kLineStep = 13;
    static constexpr int kWheelStep = 10;

    ScriptCanvasControlGroup();
    ~ScriptCanvasControlGroup() override;

    // Binds the canvas and the scroll bar.
    void Init();
    // Under the scene list, as wide as it, down to 2 pixels above the window's bottom; redrawn in place.
    void ResizeMe();
    // Fields are made from the template as scenes need them; the template hides.
    void InitializeScriptFields();
    void DrawPage(int page, int offset, bool hideAll);
    // The shown scene laid out again at the scroll bar's value.
    void ReDrawPage();
    // The scene just added, from its top, with the scroll bar's range to match.
    void ShowPage();
    void MouseWheelScroll(int delta);
    void AddParagraph(const ScriptParagraph& paragraph, std::string_view shownText);
    void Clear();
    void ClearLastSelection(std::int32_t whichField);
    void SetSelection(std::int32_t whichField);
    // A new member of the "SEF" set with the template's settings.
    ScriptEditField& NewScriptField();

    ScriptCanvas& MyScriptCanvas() const;
    CanvasScroller& ScrollBar() const;

    ScriptCanvas* MyCanvas = nullptr;

private:
    void SelectionDidLeaveField(std::int32_t field) override { ClearLastSelection(field); }
};
