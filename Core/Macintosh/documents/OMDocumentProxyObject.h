// What panels see of a document: its title, whether it can take a panel's command now, whether a text panel is
// current in its window and the elements find looks in. Each value is a key that panels observe. The document owns
// its proxy and clears it before it goes, so that a panel holding the proxy finds no document behind it.
#pragma once

#include "Core/Macintosh/documents/OMElementChoice.h"
#include "Core/Macintosh/base/OMKeyObservable.h"
#include "Core/Macintosh/documents/OMParDataEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OMDocument;

class OMDocumentProxyObject : public OMKeyObservable {
public:
    static constexpr const char* kAvailableKey = "available";
    static constexpr const char* kTitleKey = "title";
    static constexpr const char* kTextPanelActiveKey = "textPanelActive";
    static constexpr const char* kElementsKey = "elements";
    using ReleaseHandler = std::function<void(OMDocumentProxyObject&)>;

    explicit OMDocumentProxyObject(OMDocument& document);

    // Null once the document went.
    OMDocument* GetDocument() const { return mDocument; }
    // False without a document and while a sheet is up on its window.
    bool IsAvailable() const;
    // "" without a document.
    std::string GetTitle() const;
    bool IsTextPanelActive() const;
    const std::vector<OMElementChoice>& GetElements() const { return mElements; }
    // Replaces the list's contents with the script's paragraphs carrying the mark of the type, in text order;
    // left empty for other documents and without a document.
    void CopyParData(std::int32_t type, std::vector<OMParDataEntry>& entries) const;

    // Each tells the observers of its key.
    void UpdateTitle();
    void UpdateAvailable();
    void UpdateTextPanelActive();
    void UpdateElements();
    // The document goes: every key changes, and the release handler hears of it first.
    void ClearDocument();

    // Told of each proxy whose document goes, before its keys change.
    static void SetReleaseHandler(ReleaseHandler handler);

private:
    OMDocument* mDocument;
    std::vector<OMElementChoice> mElements;
};
