// The sheet of a title page's header and footer.
#pragma once

#include "Macintosh/sheets-dialogs/OMHeaderSheet.h"

class OMTitlePageHeaderSheet : public OMHeaderSheet {
public:
    static constexpr ResIDT kViewID = 3904;
    OMTitlePageHeaderSheet(LWindow& parent, OBDocument* document, OBMultiPageText& text)
        : OMHeaderSheet(parent, document, text, kViewID)
    {
    }
};
