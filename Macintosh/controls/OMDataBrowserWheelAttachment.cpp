/*
 * Ignores horizontal steps and negates vertical ones: a delta of 1 scrolls -3 rows.
 */
#include "Macintosh/controls/OMDataBrowserWheelAttachment.h"

#include "Macintosh/controls/LDataBrowser.h"

void OMDataBrowserWheelAttachment::ScrollWheel(bool vertical, int delta)
{
    if (vertical)
        mBrowser.ScrollRows(-delta * LDataBrowser::kRowsPerWheelStep);
}
