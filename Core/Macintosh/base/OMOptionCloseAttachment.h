// On the application: the close command's key typed with Option closes the document windows at
// once (all of them, or only those of the front window's kind), each asking its own question.
#pragma once

#include "platform/framework/LAttachment.h"
#include "platform/framework/LWindow.h"

#include <functional>
#include <vector>

class OMOptionCloseAttachment : public LAttachment {
public:
    // The windows of the open single-window documents, in the order the documents were opened.
    using DocumentWindows = std::function<std::vector<LWindow*>()>;

    OMOptionCloseAttachment(bool allWindows, DocumentWindows windows);

    // Closes from the last document to the first; a document that refuses stays open. Throws
    // OBAssert when no document window holds the target.
    virtual void CloseWindows();

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;

private:
    LWindow* FrontDocumentWindow(const std::vector<LWindow*>& windows) const;

    bool mAllWindows;
    DocumentWindows mWindows;
};
