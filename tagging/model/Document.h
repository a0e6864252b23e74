// The tagging data of the one open script: its seven lists, each made empty with the document as owner, the
// name of its file and whether it has unsaved changes; and the tagging operations that file elements in
// scenes, following each element's links.
#pragma once

#include "tagging/model/ElementInstanceListManager.h"
#include "tagging/model/ElementSceneListManager.h"
#include "tagging/model/SceneInfoListManager.h"
#include "tagging/model/ScriptElementListManager.h"
#include "tagging/model/ScriptParagraphListManager.h"
#include "tagging/model/ZAZCategoryListManager.h"
#include "tagging/model/ZAZElementListManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CurrentSelectionData;
class DocumentObserver;

class Document {
public:
    Document() = default;
    // The lists point back at their document.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Not owned; nil for none.
    void SetObserver(DocumentObserver* observer) { mObserver = observer; }
    DocumentObserver* Observer() const { return mObserver; }
    bool FileDirty() const { return mFileDirty; }
    // Tells the observer even when the flag stays as it was.
    void SetDirty(bool dirty);

    // Files the selection's element text under the category named (the first category when none bears the
    // name) in the scene, with one instance at the selection unless the element has one in the scene, then
    // its linked elements; marks the document modified.
    void AddElementToListSilently(std::int32_t sceneID, std::string_view categoryName,
                                  const CurrentSelectionData& selection);
    // Files the text in the scene without an instance, then its linked elements; marks the document modified.
    void AddElementToElementList(std::int32_t sceneID, std::string_view categoryName, std::string_view elementText);
    // Files in the scene every element reachable along the element's links, each once, and marks the
    // document modified when there was one. A link to no element is passed over.
    void AddElementLinks(std::int32_t sceneID, std::int32_t elementID);
    // The element-scene index anew from the instances, in their order.
    void CreateElementSceneList();
    // The links of every instance's element filed in its scene: what a load does, so it marks nothing modified.
    void CreateElementLinks();

    // The seven lists, as flags.
    enum Lists : unsigned {
        kCategories = 1U << 0,
        kElements = 1U << 1,
        kScriptElements = 1U << 2,
        kParagraphs = 1U << 3,
        kElementInstances = 1U << 4,
        kElementScenes = 1U << 5,
        kSceneInfo = 1U << 6,
        kAllLists = (1U << 7) - 1,
    };
    // The source's flagged lists in place of this document's, the source's left empty: how a file read into a
    // scratch document is kept whole or not at all. Each list keeps pointing at its own document.
    void TakeLists(Document& source, unsigned lists);
    // Each control character of the categories' and elements' names, which the script's sections store and XML
    // 1.0 refuses, as "?", counted in ReplacedCharacters: what a reader of bytes that hold them does.
    void ReplaceRefusedControlsInNames();

    ZAZCategoryListManager ZAZCategoryList{this};
    ZAZElementListManager ZAZElementList{this};
    ScriptElementListManager ScriptElementList{this};
    ScriptParagraphListManager ParagraphList{this};
    ElementInstanceListManager ElementInstanceList{this};
    ElementSceneListManager ElementSceneList{this};
    SceneInfoListManager SceneInfoList{this};
    // Without folder; empty in a new document.
    std::string FileName;
    // The characters of the file read into this document that it cannot hold, each read as "?", for the reader's
    // one warning.
    std::size_t ReplacedCharacters = 0;

private:
    template <typename Manager>
    static void TakeList(Manager& into, Manager& from);

    // The element's ID, filed under the category and in the scene.
    std::int32_t FileElement(std::int32_t sceneID, std::int32_t categoryID, std::string_view elementText);
    // How many linked elements were filed.
    std::size_t FileLinkedElements(std::int32_t sceneID, std::int32_t elementID);

    bool mFileDirty = false;
    DocumentObserver* mObserver = nullptr;
};
