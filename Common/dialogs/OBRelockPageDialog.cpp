/*
 * Adapts the dialog to a callback that answers with a position in the labels or with nothing.
 */
#include "Common/dialogs/OBRelockPageDialog.h"

OBLockedPageMgr::RelockChooser OBRelockPageDialog::AsChooser()
{
    // The chooser holds a pointer to this dialog, which must outlive it.
    return [this](const std::vector<std::string>& labels) -> std::optional<std::size_t> {
        const Result result = Run(labels);
        if (result.cancelled || result.index < 0 || static_cast<std::size_t>(result.index) >= labels.size())
            return std::nullopt;
        return static_cast<std::size_t>(result.index);
    };
}
