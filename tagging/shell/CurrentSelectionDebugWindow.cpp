/*
 * Lays out a window of labelled fields once, in the constructor, and refills them from the
 * application's current selection at each UpdateData. The control names are the only link between
 * the two steps: the layout gives them, and Field looks them up. A name changed in one place must
 * be changed in the other, or the refill throws.
 */
#include "tagging/shell/CurrentSelectionDebugWindow.h"

#include "platform/rbframework/EditField.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/App.h"

#include <string>

namespace {

constexpr int kSelectionWindowWidth = 401;
constexpr int kSelectionWindowHeight = 223;
constexpr int kSelectionTextSize = 10;
constexpr int kElementTextSize = 12;

} // namespace

CurrentSelectionDebugWindow::CurrentSelectionDebugWindow()
{
    SetTitle("CurrentSelection");
    SetWidth(kSelectionWindowWidth);
    SetHeight(kSelectionWindowHeight);
    SetFrame(Frame::GlobalFloating);
    // Minimum and maximum both equal the starting size, so the window has no room to be resized.
    SetMinimumSize(kSelectionWindowWidth, kSelectionWindowHeight);
    SetMaximumSize(kSelectionWindowWidth, kSelectionWindowHeight);
    auto& element = Add<EditField>("ElementTextField", EditField::Lines::Multiple);
    element.SetBounds(22, 11, 359, 89);
    element.SetBorder(true);
    element.SetTextFont("Courier");
    element.SetTextSize(kElementTextSize);
    AddNumberField("ParagraphIDField", 96, 112);
    AddNumberField("SelLengthField", 96, 146);
    AddLabel("StaticText1", "parID", 22, 113);
    AddLabel("StaticText2", "SelLen", 22, 145);
    AddNumberField("SelStartField", 96, 181);
    AddLabel("StaticText3", "SelStart", 22, 180);
    // Made by the number helper for its size and font, though UpdateData puts the selection's text
    // here without converting it.
    AddNumberField("SelTextField", 295, 113);
    AddLabel("StaticText4", "SelText", 221, 112);
    AddNumberField("WhichFieldField", 295, 145);
    AddLabel("StaticText5", "WhichField", 221, 144);
}

// The fixed width of 71 fits the two columns: labels starting at 22 and 221 end at 93 and 292,
// three short of the fields at 96 and 295.
void CurrentSelectionDebugWindow::AddLabel(const char* name, const char* text, int left, int top)
{
    auto& label = Add<StaticText>(name, text);
    label.SetBounds(left, top, 71, 20);
    label.SetTextFont("System");
    label.SetTextSize(kSelectionTextSize);
}

EditField& CurrentSelectionDebugWindow::AddNumberField(const char* name, int left, int top)
{
    auto& field = Add<EditField>(name);
    field.SetBounds(left, top, 80, 22);
    field.SetBorder(true);
    field.SetTextFont("System");
    field.SetTextSize(kSelectionTextSize);
    return field;
}

EditField& CurrentSelectionDebugWindow::Field(std::string_view name) const
{
    // A missing control is reported by name here, before a null pointer could be used.
    if (auto* field = Find<EditField>(name))
        return *field;
    throw RuntimeException("NilObjectException: no field " + std::string(name));
}

void CurrentSelectionDebugWindow::UpdateData()
{
    const CurrentSelectionData& selection = App::Current().CurrentSelection();
    Field("ElementTextField").SetText(selection.GetElementText());
    Field("ParagraphIDField").SetText(RBString::Str(selection.GetParagraphID()));
    Field("SelLengthField").SetText(RBString::Str(selection.GetSelLength()));
    Field("SelStartField").SetText(RBString::Str(selection.GetSelStart()));
    Field("SelTextField").SetText(selection.GetSelText());
    Field("WhichFieldField").SetText(RBString::Str(selection.GetWhichField()));
}
