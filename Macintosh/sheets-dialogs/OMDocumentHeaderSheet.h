// The sheet of a script's or a rich text's own header and footer.
#pragma once

#include "Macintosh/sheets-dialogs/OMHeaderSheet.h"

class OMDocumentHeaderSheet : public OMHeaderSheet {
public:
    static constexpr ResIDT kViewID = 3900;
    OMDocumentHeaderSheet(LWindow& parent, OBDocument* document, OBMultiPageText& text)
        : OMHeaderSheet(parent, document, text, kViewID)
    {
    }
};
