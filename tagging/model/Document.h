// The tagging data of the one open script: its seven lists, each made empty with the document as owner.
#pragma once

#include "tagging/model/ElementInstanceListManager.h"
#include "tagging/model/ElementSceneListManager.h"
#include "tagging/model/SceneInfoListManager.h"
#include "tagging/model/ScriptElementListManager.h"
#include "tagging/model/ScriptParagraphListManager.h"
#include "tagging/model/ZAZCategoryListManager.h"
#include "tagging/model/ZAZElementListManager.h"

class Document {
public:
    Document() = default;
    // The lists point back at their document.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    ZAZCategoryListManager ZAZCategoryList{this};
    ZAZElementListManager ZAZElementList{this};
    ScriptElementListManager ScriptElementList{this};
    ScriptParagraphListManager ParagraphList{this};
    ElementInstanceListManager ElementInstanceList{this};
    ElementSceneListManager ElementSceneList{this};
    SceneInfoListManager SceneInfoList{this};
};
