/*
 * Cuts the blanks that end a selection; blanks alone give an empty text, as npos + 1 wraps to 0.
 */
#include "Common/script-pane/OBFindDialog.h"

std::string OBFindDialog::FindTextOfSelection(std::string selected)
{
    selected.erase(selected.find_last_not_of("\t\r ") + 1);
    return selected;
}
