/*
 * Edits a working copy of a script's elements: it adds, filters and reloads them, and finds names
 * and shortcuts not yet in use. Adding builds on the naming and shortcut searches, which look at
 * every element in the copy. Loading and filtering each build a separate list and assign it to the
 * copy as their last step, so a throw before that leaves the copy untouched.
 */
#include "Common/dialogs/OBElementsDialog.h"

#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/xml-script/OBXMLElementSettings.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

std::string OBElementsDialog::NewElementName() const
{
    const std::string prefix = OBStringResource(kNewNamePrefixString).GetString();
    // Starting from 0 makes the first new name end in 1. With 2 and 7 in use the answer ends in 8,
    // as gaps are not filled.
    int highest = 0;
    for (const OBElement& element : mElements.GetElements())
        if (element.GetName().starts_with(prefix))
            highest = std::max(highest, OBStringUtil::StringToInt(std::string_view(element.GetName()).substr(prefix.size())));
    return prefix + std::to_string(highest + 1);
}

std::string OBElementsDialog::NewShortcut() const
{
    // Tries the codes 48 to 255 in order, so digits come first and some punctuation comes before
    // the letters.
    for (int code = '0'; code <= 0xFF; ++code) {
        const std::string shortcut(1, static_cast<char>(code));
        if (IsShortcutUnique(shortcut))
            return shortcut;
    }
    return {};
}

bool OBElementsDialog::IsShortcutUnique(const std::string& shortcut) const
{
    return std::none_of(mElements.GetElements().begin(), mElements.GetElements().end(), [&](const OBElement& element) {
        return OBStringUtil::CompareNoCase(element.GetShortcut(), shortcut) == 0;
    });
}

bool OBElementsDialog::IsNameUnique(const std::string& name) const
{
    // An empty name is refused here, although no element may have it.
    if (name.empty())
        return false;
    return std::none_of(mElements.GetElements().begin(), mElements.GetElements().end(), [&](const OBElement& element) {
        return OBStringUtil::CompareNoCase(element.GetName(), name) == 0;
    });
}

std::int32_t OBElementsDialog::AddNewElement()
{
    const OBElement* action = mElements.GetAction();
    // Without an Action element the new one starts from a default element.
    OBElement element = action ? *action : OBElement();
    // Both are worked out before the element joins the list, so the shortcut also differs from
    // that of the Action element it was copied from.
    element.SetName(NewElementName());
    element.SetShortcut(NewShortcut());
    // The script gives the element a style of its own once the list is applied.
    element.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
    mElements.GetElements().push_back(std::move(element));
    return static_cast<std::int32_t>(mElements.GetElements().size()) - 1;
}

void OBElementsDialog::LoadFromFile(const OBFileSpec& file)
{
    // A missing file is no error here: the copy stays and nothing is thrown.
    if (!file.Exists())
        return;
    OBElementList loaded;
    // The defaults go in first, so the file's settings are read over a full set.
    OBScript::MakeDefaultElements(loaded);
    const std::unique_ptr<OBXML> xml = OBXMLDocument::OpenFile(file);
    if (!xml)
        throw OBNotAOmbrelFileException();
    ReadElementSettings(*xml, loaded);
    for (OBElement& element : loaded.GetElements()) {
        const auto& current = mElements.GetElements();
        // Names must match exactly, case included, unlike in IsNameUnique. The first match counts.
        const auto namesake = std::find_if(current.begin(), current.end(),
                                           [&](const OBElement& other) { return other.GetName() == element.GetName(); });
        if (namesake != current.end())
            AdoptStyleSheetID(element, *namesake);
    }
    mElements = std::move(loaded);
}

void OBElementsDialog::KeepOnly(const std::vector<std::int32_t>& indices)
{
    OBElementList kept;
    // The new order is that of the indices: {2, 0} puts the old element 2 first. A repeated index
    // gives a second copy, and an index for which At answers null is skipped.
    for (const std::int32_t index : indices)
        if (const OBElement* element = mElements.At(index))
            kept.GetElements().push_back(*element);
    mElements = std::move(kept);
}

void OBElementsDialog::AdoptStyleSheetID(OBElement& loaded, const OBElement& namesake)
{
    loaded.GetParagraphSpec().SetStyleSheetID(namesake.GetParagraphSpec().GetStyleSheetID());
}
