// The script view: the shown scene's paragraphs as one column of read-only fields on a white page, each at its
// paragraph's margins, every tagged stretch in its category's colour and style. The fields are made as
// the longest scene shown needs them and reused for every scene; paragraph i is always field i.
#pragma once

#include "platform/rbframework/Canvas.h"
#include "tagging/mainwindow/CanvasParagraph.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class ElementInstance;
class ScriptEditField;
class ScriptParagraph;

class ScriptCanvas : public Canvas {
public:
    using FieldFactory = std::function<ScriptEditField&()>;

    // The page width of the default paper, the measuring surface and the white page.
    void SetupCanvas();
    // New fields come from the factory as scenes need them.
    void InitializeScriptFields(FieldFactory newField);
    // The pane's area left of its scroll bar.
    void ResizeMe();
    void SetBackdrop();
    // Hides the fields and forgets the scene.
    void Clear();
    // The paragraph shown with the text given: a heading or a cue in capitals.
    void AddParagraph(const ScriptParagraph& paragraph, std::string_view shownText);
    // Lays the scene out from `offset` pixels above the top; returns where the column ends. `page` is unused.
    int DrawPage(int page, int offset, bool hideAll);
    // Lays paragraph i out from `top` in field i; returns the top of the next paragraph.
    int SetupScriptField(std::size_t index, int top);
    void HighlightScriptField(std::size_t index);
    void HighlightElementInstance(const ElementInstance& instance, std::size_t index);
    // The current selection's start and length put into the field, and published from it.
    void SetSelection(int whichField);
    void ClearLastSelection(int whichField);
    // Moves the fields to the scroll origin `y`; `x` is unused.
    void ScrollMe(int x, int y);

    std::size_t FieldCount() const { return ScriptField.size(); }
    ScriptEditField& Field(std::size_t index) const { return *ScriptField.at(index); }
    const std::vector<CanvasParagraph>& Paragraphs() const { return ParagraphArray; }

    int pagewidth = 0;
    int SCTop = 0;

private:
    void GrowFieldsTo(std::size_t count);
    // The current selection goes back into its field when its paragraph is shown there; else it is emptied.
    void RestoreSelection();
    ScriptEditField* FieldAt(int whichField) const;

    FieldFactory mNewField;
    std::vector<ScriptEditField*> ScriptField;
    std::vector<CanvasParagraph> ParagraphArray;
};
