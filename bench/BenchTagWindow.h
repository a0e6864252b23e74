// The 600-page script, every character cue tagged, in the tagging program's main window: one scene-list row a
// scene heading, the middle scene chosen, the script pane ready to make its fields.
#pragma once

#include "bench/BenchTagScript.h"

#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "tagging/shell/App.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The application reads its version from here.
struct InfoFolder : TemporaryFolder {
    InfoFolder() { Write("Info.json", R"({"LongVersion": "1.0"})"); }
};

struct ScriptInWindow {
    ScriptInWindow() : app(FolderItem(folder.Path() + "Info.json"), FolderItem(folder.Path()))
    {
        app.AutoQuit = false;
        cues = TagEveryCue(script.document);
        auto document = std::make_unique<Document>();
        document->TakeLists(script.document, Document::kAllLists);
        window.SetDocument(std::move(document));
        window.SetColumnWidths();
        const std::int32_t heading = app.Doc().ParagraphList.SceneHeadingCode();
        std::size_t longest = 0;
        std::size_t length = 0;
        for (const auto& paragraph : app.Doc().ParagraphList.List()) {
            if (paragraph->GetElementType() == heading) {
                char key[16];
                std::snprintf(key, sizeof key, "%08d", static_cast<int>(paragraph->GetParagraphID()));
                keys.emplace_back(key);
                length = 0;
            }
            if (!keys.empty() && ++length > longest) {
                longest = length;
                LongestRow = static_cast<int>(keys.size()) - 1;
                LongestLength = length;
            }
        }
        SetUp(window);
        window.Named<SceneListBox>("SceneHeadingLB").SetListIndex(static_cast<int>(keys.size()) / 2);
    }

    // A window's script pane as its start-up leaves it, and its scene rows.
    void SetUp(MainWindow& shown) const
    {
        shown.Named<ScriptCanvasControlGroup>("SCCG").InitializeScriptFields();
        shown.ResizeMe();
        auto& scenes = shown.Named<SceneListBox>("SceneHeadingLB");
        for (const std::string& key : keys)
            scenes.AddRow(key);
    }

    InfoFolder folder;
    OpenScript script;
    App app;
    MainWindow window;
    std::vector<std::string> keys;
    std::size_t cues = 0;
    int LongestRow = 0;
    std::size_t LongestLength = 0;
};

} // namespace
