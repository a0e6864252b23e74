/*
 * Offers each format name with the extension at the same index as one filter, so the filter index
 * in the answer leads straight back to the name; an index outside the list gives no format.
 */
#include "Core/Macintosh/questions/OMSaveAsDialog.h"

void OMSaveAsDialog::ConfigurePanel(OBQuestion& question)
{
    if (FormatNames().size() != Extensions().size())
        return;
    for (std::size_t index = 0; index < FormatNames().size(); ++index)
        question.mFilters.push_back({FormatNames()[index], {"." + Extensions()[index]}});
}

std::string OMSaveAsDialog::GetFileFormat(const OBAnswer& answer) const
{
    const auto index = static_cast<std::size_t>(answer.mFilterIndex);
    if (answer.mFilterIndex < 0 || index >= FormatNames().size() || FormatNames().size() != Extensions().size())
        return {};
    return FormatNames()[index];
}
