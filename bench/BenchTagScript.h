// The 600-page script opened in the tagging program, every character cue tagged, for the tagging benchmarks.
#pragma once

#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/rbframework/FolderItem.h"
#include "tagging/files/FileProgress.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/Document.h"

#include <stdexcept>
#include <string>

namespace {

class NoProgress : public FileProgress {
public:
    void Show(std::string_view, std::string_view, int) override {}
    void Update(int) override {}
    void Close() override {}
};

// A message would mean the script was not what the benchmark measures.
class FailingUser : public OBUserInteraction {
public:
    OBAnswer Ask(const OBQuestion& question) override { throw std::runtime_error(question.mMessage); }
    void Beep() override {}
    bool IsBusy() const override { return false; }
    void ShowWatchCursor(bool) override {}
};

struct OpenScript {
    OpenScript() : reader(progress, FolderItem(OMBREL_STATIONERY))
    {
        document.ZAZCategoryList.LoadDefaultCategories();
        if (!reader.LoadXML(FolderItem(OMBREL_SCRIPT_OBX), document))
            throw std::runtime_error("the script was not opened");
    }

    // Must stay declared before reader, which is constructed from it; members are built in
    // declaration order.
    NoProgress progress;
    OBXFileIO reader;
    Document document;
};

// Each paragraph of the Character element tagged whole in its scene.
inline std::size_t TagEveryCue(Document& document)
{
    const std::int32_t character = document.ScriptElementList.GetElementType("Character");
    const std::int32_t heading = document.ParagraphList.SceneHeadingCode();
    // Cues that come before the first scene heading are filed under scene 0.
    std::int32_t scene = 0;
    std::size_t cues = 0;
    CurrentSelectionData selection;
    // The loop holds iterators into the paragraph list, so nothing called in its body may add or
    // remove paragraphs.
    for (const auto& paragraph : document.ParagraphList.List()) {
        // The latest heading names the scene: with a heading of ID 12 followed by cues 13 and 15,
        // both cues go under 12.
        if (paragraph->GetElementType() == heading)
            scene = paragraph->GetParagraphID();
        if (paragraph->GetElementType() != character)
            continue;
        const std::string& text = paragraph->GetText();
        // The selection runs from 0 to the text's length in bytes, so "ANN" gives 0 to 3. An empty
        // cue gives 0 to 0 and is still counted.
        selection.SetCurrentSelection(1, paragraph->GetParagraphID(), 0, static_cast<std::int32_t>(text.size()), text);
        selection.SetElementText(text);
        document.AddElementToListSilently(scene, "Cast Members", selection);
        ++cues;
    }
    // Runs once, after the last cue is in, so the list is built from all the tags and not again
    // for each one.
    document.CreateElementSceneList();
    return cues;
}

} // namespace
