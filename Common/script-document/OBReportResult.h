// A report's new document and the pane of its window that shows the document's text.
#pragma once

class OBTextDisplay;
class OBTxeDocument;

struct OBReportResult {
    OBTxeDocument* mDocument = nullptr;
    // Null for a document without a window.
    OBTextDisplay* mDisplay = nullptr;
};
