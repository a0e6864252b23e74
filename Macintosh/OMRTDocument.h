// The platform half of a rich-text document: it owns the document and its window, whose text pane shows the
// document's text.
#pragma once

#include "TxeText/Macintosh/OMTxeDocument.h"

class OBFileSpec;
class OBRTDocument;
class OMRTWindow;

class OMRTDocument : public OMTxeDocument {
public:
    static constexpr SInt16 kWindowViewID = 4500;

    // Throws OBException when the window is missing from the program's layouts.
    explicit OMRTDocument(LCommander* superCommander);

    // A new untitled document, or the file's; null when the file could not be read (the alert was shown and the
    // document closed).
    static OMRTDocument* Make(LCommander* superCommander, const OBFileSpec& file);

    OBRTDocument* GetRTDocument() const;
    OMRTWindow* GetRTWindow() const;
};
