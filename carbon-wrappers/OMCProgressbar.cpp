/*
 * Switches a progress bar to or from its indeterminate look through a one-byte control flag.
 */
#include "carbon-wrappers/OMCProgressbar.h"

void OMCProgressbar::SetIndeterminate(bool indeterminate)
{
    const UInt8 flag = indeterminate ? 1 : 0;
    SetData(kControlProgressBarIndeterminateTag, sizeof(flag), &flag, 0);
}
