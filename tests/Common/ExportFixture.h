// Tests of the exporters: a script whose paragraphs are given with their elements, a private folder for the files,
// and a way to cancel an export after a number of steps as the user would.
#pragma once

#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include "Core/Common/text-services/OBRangeSpec.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The element type (0 for none) and text of one paragraph.
using ExportParagraph = std::pair<std::int32_t, std::string>;

class ExportFixture : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        NameElements();
    }

    // The script's elements: one plain element of each common type.
    void NameElements()
    {
        SetElementNames({"General", "Scene Heading", "Action", "Character", "Parenthetical", "Dialogue", "Transition",
                         "Shot", "Act", "Cast List", "Montage"});
    }

    OBSPText& Text() { return *mScript->GetText(); }
    OBElement& Element(std::int32_t type) { return *mScript->GetElements().FindByType(type); }

    // Paragraphs joined by returns, the last without one.
    void SetParagraphs(const std::vector<ExportParagraph>& paragraphs)
    {
        std::string all;
        for (const auto& [type, text] : paragraphs)
            all += text + "\r";
        if (!all.empty())
            all.pop_back();
        Insert(Text().EngineDocument(), all);
        // One redraw for the whole script, not a layout per paragraph.
        const OBTextUpdateGuard update(Text(), 1);
        std::int32_t start = 0;
        for (const auto& [type, text] : paragraphs) {
            const auto end = start + static_cast<std::int32_t>(text.size()) + 1;
            if (type != 0)
                Text().SetStyleSheetID(Element(type).GetParagraphSpec().GetStyleSheetID(), OBRangeSpec(start, end));
            start = end;
        }
    }

    std::string Path(const std::string& name) const { return mFolder.Path() + name; }
    std::string Read(const std::string& name) const { return TemporaryFolder::Read(Path(name)); }
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TemporaryFolder mFolder;
};

// An exporter that presses the progress window's Cancel button on the given step.
template <class Exporter>
class CancellingExport : public Exporter {
public:
    template <class... Arguments>
    explicit CancellingExport(int cancelOnStep, Arguments&&... arguments)
        : Exporter(std::forward<Arguments>(arguments)...), mCancelOnStep(cancelOnStep)
    {
    }
    void ReportProgress() override
    {
        if (++mSteps != mCancelOnStep)
            return;
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        QMetaObject::invokeMethod(window->findChild<QPushButton*>(), "click", Qt::QueuedConnection);
    }

private:
    int mCancelOnStep;
    int mSteps = 0;
};
