/*
 * Shows the document's element-scene index in three text fields side by side, made from a table of
 * columns. Debug walks the records, the record keys and the groups in turn, gathering each dump in
 * a string of its own. The fields are touched only after all three are gathered, so each is set at
 * most once a call.
 */
#include "tagging/shell/ESDW.h"

#include "platform/rbframework/EditField.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"
#include "tagging/shell/ElementSceneKeys.h"

#include <string>

namespace {

constexpr int kDumpWindowWidth = 568;
constexpr int kDumpWindowHeight = 551;
constexpr int kDumpTextSize = 10;
constexpr const char* kNotFound = "- not found -";
constexpr const char* kElementIndent = "        ";

struct DumpColumn {
    int left, width;
    const char* label;
};

// The order here gives the fields their numbers, and Debug counts on it: the records go to the
// first, the record keys to the second and the groups to the third.
constexpr DumpColumn kColumns[] = {{7, 181, "ElementSceneList"}, {200, 180, "Index0"}, {386, 171, "Index1"}};

std::string FieldName(int number)
{
    return "EditField" + std::to_string(number);
}

// An ID that the element list does not know gives the not-found mark instead of ending the dump,
// so a mismatch between index and list shows up in the text.
std::string ElementText(const Document& doc, std::int32_t elementID)
{
    const auto element = doc.ZAZElementList.GetItemByElementID(elementID);
    return element ? element->Text() : kNotFound;
}

void AppendLine(std::string& lines, const std::string& line)
{
    lines += line;
    lines += '\r';
}

void Append(EditField& field, const std::string& lines)
{
    // With nothing to add, the field's text is not set again.
    if (!lines.empty())
        field.SetText(field.Text() + lines);
}

} // namespace

ESDW::ESDW()
{
    SetTitle("debug");
    SetWidth(kDumpWindowWidth);
    SetHeight(kDumpWindowHeight);
    SetFrame(Frame::GlobalFloating);
    int number = 1;
    for (const DumpColumn& column : kColumns) {
        auto& field = Add<EditField>(FieldName(number), EditField::Lines::Multiple);
        field.SetBounds(column.left, 27, column.width, 488);
        field.SetBorder(true);
        field.SetTextFont("Courier");
        field.SetTextSize(kDumpTextSize);
        // Fields are named from 1 but the labels' indexes run from 0, so EditField1 stands under
        // label 0.
        auto& label = AddMember<StaticText>("StaticText1", number - 1, column.label);
        label.SetBounds(column.left, 8, 100, 20);
        label.SetTextFont("System");
        label.SetTextSize(kDumpTextSize);
        ++number;
    }
}

EditField& ESDW::Field(int number) const
{
    if (auto* field = Find<EditField>(FieldName(number)))
        return *field;
    throw RuntimeException("NilObjectException: no " + FieldName(number));
}

void ESDW::Debug()
{
    const Document& doc = App::Current().Doc();
    const ElementSceneListManager& scenes = doc.ElementSceneList;
    std::string records;
    for (const auto& record : scenes.List())
        AppendLine(records, RBString::Str(record->GetSceneID()) + ' ' + RBString::Str(record->GetCategoryID()) + ' '
                                + RBString::Str(record->GetElementID()) + ' '
                                + ElementText(doc, record->GetElementID()));
    std::string recordKeys;
    // Scene 3, category 2 and element 15 at position 4 give 000300020015, the element's text, then
    // 4.
    for (const auto& [key, position] : scenes.Index0())
        AppendLine(recordKeys, ElementSceneKeys::RecordKey(key) + ' ' + ElementText(doc, std::get<2>(key)) + ' '
                                   + std::to_string(position));
    std::string groups;
    // Each group has a heading line and then its elements, indented: scene 3 with category 2 gives
    // 00030002, and element 15 stands below it as 0015.
    for (const auto& [key, elements] : scenes.Index1()) {
        AppendLine(groups, ElementSceneKeys::SceneCategoryKey(key));
        for (const std::int32_t element : elements)
            AppendLine(groups, kElementIndent + ElementSceneKeys::Padded(element) + ' ' + ElementText(doc, element));
    }
    Append(Field(1), records);
    Append(Field(2), recordKeys);
    Append(Field(3), groups);
}
