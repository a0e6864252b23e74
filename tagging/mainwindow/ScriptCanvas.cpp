/*
 * Lays a scene out as a column of reused edit fields. Paragraphs are gathered by AddParagraph
 * after a Clear, then DrawPage makes the fields still wanting, places each below the one before
 * and colours its tagged stretches. Field i and paragraph i share an index, which is also what the
 * application's current selection stores. Styling works by selecting text, so the fields are
 * marked as drawing meanwhile and their selection changes are not published.
 */
#include "tagging/mainwindow/ScriptCanvas.h"

#include "platform/rbframework/ControlHost.h"
#include "platform/rbframework/PrinterSetup.h"
#include "platform/rbframework/ScrollBar.h"
#include "tagging/mainwindow/ScriptEditField.h"
#include "tagging/mainwindow/WhiteBackdrop.h"
#include "tagging/model/Document.h"
#include "tagging/model/ScriptParagraph.h"
#include "tagging/shell/App.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

const Color kPlainTextColor(0, 0, 0);

// Marks a field as drawing for one scope, so that its SelChange handler publishes nothing, and
// unmarks it on every way out. The destructor sets false instead of the former value, so two
// guards on the same field must not be nested: the inner one would end the outer one's protection.
class DrawingGuard {
public:
    explicit DrawingGuard(ScriptEditField& field) : mField(field) { mField.IsDrawing = true; }
    ~DrawingGuard() { mField.IsDrawing = false; }
    DrawingGuard(const DrawingGuard&) = delete;
    DrawingGuard& operator=(const DrawingGuard&) = delete;

private:
    ScriptEditField& mField;
};

void SelectInField(ScriptEditField& field, int start, int length)
{
    field.SetSelStart(start);
    field.SetSelLength(length);
}

void StyleFieldSelection(ScriptEditField& field, bool bold, bool italic, bool underline, Color color)
{
    field.SetSelBold(bold);
    field.SetSelItalic(italic);
    field.SetSelUnderline(underline);
    field.SetSelTextColor(color);
}

} // namespace

void ScriptCanvas::SetupCanvas()
{
    pagewidth = PrinterSetup().PageWidth();
    SetBackdrop();
    SCTop = 0;
}

void ScriptCanvas::InitializeScriptFields(FieldFactory newField)
{
    mNewField = std::move(newField);
}

void ScriptCanvas::ResizeMe()
{
    const auto* pane = dynamic_cast<const Control*>(Host());
    const ScrollBar* bar = Host() ? Host()->Find<ScrollBar>("ScrollBar") : nullptr;
    // Without a host pane or its scroll bar there is no area to compute, and the canvas keeps its
    // bounds.
    if (!pane || !bar)
        return;
    SetBounds(0, 0, pane->Width() - bar->Width(), pane->Height());
    SetBackdrop();
}

void ScriptCanvas::SetBackdrop()
{
    SetWhiteBackdrop(*this);
}

void ScriptCanvas::Clear()
{
    // The fields are only hidden, not dropped, so the next scene can take them over.
    for (ScriptEditField* field : ScriptField)
        field->SetVisible(false);
    ParagraphArray.clear();
}

void ScriptCanvas::AddParagraph(const ScriptParagraph& paragraph, std::string_view shownText)
{
    // The carriage return added here is cut off again in SetupScriptField. It keeps even an empty
    // paragraph's text one character long, so the size less one there cannot wrap below zero.
    ParagraphArray.emplace_back(std::string(shownText) + '\r', paragraph.LeftMargin(), paragraph.RightMargin(),
                                paragraph.TopExtra(), paragraph.GetParagraphID());
}

int ScriptCanvas::DrawPage(int /*page*/, int offset, bool hideAll)
{
    GrowFieldsTo(ParagraphArray.size());
    if (hideAll)
        for (ScriptEditField* field : ScriptField)
            field->SetVisible(false);
    // An offset of 40 starts the column at -40, so its first 40 pixels lie above the canvas.
    int y = -offset;
    // With no factory set the fields can be fewer than the paragraphs; those beyond the last field
    // are then left out.
    const std::size_t shown = std::min(ParagraphArray.size(), ScriptField.size());
    for (std::size_t index = 0; index < shown; ++index) {
        DrawingGuard drawing(*ScriptField[index]);
        y = SetupScriptField(index, y);
    }
    // Comes after the loop because laying a field out collapses its selection. The guards have
    // ended by then, and SetSelection takes its own.
    RestoreSelection();
    SetBackdrop();
    return y;
}

int ScriptCanvas::SetupScriptField(std::size_t index, int top)
{
    const CanvasParagraph& paragraph = ParagraphArray[index];
    ScriptEditField& field = *ScriptField[index];
    const std::string text = paragraph.Text.substr(0, paragraph.Text.size() - 1);
    // A page width of 600 with margins of 100 and 60 leaves 440. The width is set before the
    // height is measured, since it decides where the lines wrap.
    const int width = pagewidth - paragraph.right - paragraph.Left;
    // With top 100, extra 12 and a measured height of 30, the field stands at 112 and the next
    // paragraph starts from 142.
    const int y = top + paragraph.extra;
    field.SetBounds(Left() + paragraph.Left, Top() + y, width, field.Height());
    field.SetText(text);
    field.ParagraphID = paragraph.ParagraphID;
    // The whole text goes back to plain first, because a reused field may still carry the styles
    // of the scene it showed before.
    SelectInField(field, 0, static_cast<int>(text.size()));
    StyleFieldSelection(field, false, false, false, kPlainTextColor);
    SelectInField(field, 0, 0);
    HighlightScriptField(index);
    // Measured as styled, so that a line holding a bold tag fits and no line more shows below the text.
    const int height = field.ContentHeight();
    field.SetHeight(height);
    field.SetVisible(true);
    field.SetEnabled(true);
    return y + height;
}

void ScriptCanvas::HighlightScriptField(std::size_t index)
{
    std::vector<std::shared_ptr<ElementInstance>> instances;
    App::Current().Doc().ElementInstanceList.GetElementInstanceByParagraphID(ParagraphArray[index].ParagraphID,
                                                                             instances);
    if (instances.empty())
        return;
    for (const auto& instance : instances)
        HighlightElementInstance(*instance, index);
    SelectInField(*ScriptField[index], 0, 0);
}

void ScriptCanvas::HighlightElementInstance(const ElementInstance& instance, std::size_t index)
{
    ScriptEditField& field = *ScriptField[index];
    SelectInField(field, instance.Start(), instance.Length());
    // An instance whose category is not found keeps the plain style. Its stretch is still selected
    // on this return; HighlightScriptField collapses the selection after its loop.
    const auto category = App::Current().Doc().ZAZCategoryList.GetCategoryByID(instance.CategoryID());
    if (!category)
        return;
    // Every attribute is set, on or off: where instances overlap, the later one decides.
    StyleFieldSelection(field, App::IntToBool(category->TextBold()), App::IntToBool(category->TextItalic()),
                   App::IntToBool(category->TextUnderline()), category->TextColor());
    SelectInField(field, 0, 0);
}

void ScriptCanvas::SetSelection(int whichField)
{
    ScriptEditField* field = FieldAt(whichField);
    if (!field)
        return;
    const CurrentSelectionData& selection = App::Current().CurrentSelection();
    DrawingGuard drawing(*field);
    SelectInField(*field, selection.GetSelStart(), selection.GetSelLength());
    // The guard keeps SelChange silent, so the finished selection is published here once, not as a
    // start and then a length.
    field->SetAppCurrentParagraphData();
}

void ScriptCanvas::ClearLastSelection(int whichField)
{
    if (ScriptEditField* field = FieldAt(whichField)) {
        DrawingGuard drawing(*field);
        SelectInField(*field, 0, 0);
    }
}

void ScriptCanvas::ScrollMe(int /*x*/, int y)
{
    // Scroll takes a distance, not a position: going from origin 30 to 50 passes 20. SCTop must
    // therefore follow each move, or the next distance would be wrong.
    Scroll(0, y - SCTop);
    SCTop = y;
}

void ScriptCanvas::GrowFieldsTo(std::size_t count)
{
    // Fields are added but not removed, so the count stays at the largest scene so far. Each gets
    // as its index the place it is about to take in the list; without a factory the loop ends at
    // once.
    while (ScriptField.size() < count && mNewField) {
        ScriptEditField& field = mNewField();
        field.Init();
        field.SetWhichField(static_cast<std::int32_t>(ScriptField.size()));
        field.SetParentControl(*this);
        ScriptField.push_back(&field);
    }
}

void ScriptCanvas::RestoreSelection()
{
    CurrentSelectionData& selection = App::Current().CurrentSelection();
    const int whichField = selection.GetWhichField();
    // The index alone is not enough: after a change of scene the same field shows another
    // paragraph, so the paragraph ID must match too.
    const bool shownThere = whichField >= 0 && static_cast<std::size_t>(whichField) < ParagraphArray.size() &&
                            ParagraphArray[static_cast<std::size_t>(whichField)].ParagraphID ==
                                selection.GetParagraphID();
    if (shownThere)
        SetSelection(whichField);
    else
        selection.SetClear();
}

ScriptEditField* ScriptCanvas::FieldAt(int whichField) const
{
    // Null for an index with no field, which the callers take as nothing to do.
    if (whichField < 0 || static_cast<std::size_t>(whichField) >= ScriptField.size())
        return nullptr;
    return ScriptField[static_cast<std::size_t>(whichField)];
}
