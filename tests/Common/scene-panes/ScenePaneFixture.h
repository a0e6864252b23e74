// Tests of a scene pane over a real script: six scenes after a lead-in, shown in a test pane.
#pragma once

#include "tests/Common/ScriptParagraphsFixture.h"
#include "tests/Common/scene-panes/TestScenePane.h"

#include <memory>
#include <string>
#include <vector>

class ScenePaneFixture : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        // Scenes 0, 2 and 5 have an action under their heading; 1, 3 and 4 are a heading alone.
        Fill({{kAction, "Lead in."},
              {kHeading, "INT. ZERO"},
              {kAction, "Nought."},
              {kHeading, "INT. ONE"},
              {kHeading, "INT. TWO"},
              {kAction, "Second."},
              {kHeading, "INT. THREE"},
              {kHeading, "INT. FOUR"},
              {kHeading, "INT. FIVE"},
              {kAction, "Last."}});
        // The scene list is announced before the pane is made, so the pane starts out with six
        // scenes.
        mScript->SceneListChanged();
        // Filling is no edit of the writer's.
        mUndo.Clear();
        mPane = std::make_unique<TestScenePane>(mScript.get(), Graphics());
        mPane->ObserveScript(mScript.get());
    }
    void TearDown() override
    {
        // The pane holds plain pointers to the script and the graphics, so it goes before the base
        // fixture is torn down.
        mPane.reset();
        ScriptParagraphsFixture::TearDown();
    }

    // The cast is unchecked: it holds only while the base fixture's factory is a
    // MeasuringGraphicsFactory.
    MeasuringGraphicsFactory& Graphics() { return static_cast<MeasuringGraphicsFactory&>(*mSurfaces); }
    std::vector<std::string> Headings()
    {
        std::vector<std::string> headings;
        for (std::int32_t scene = 0; scene < mScript->GetSceneCount(); ++scene)
            headings.push_back(mScript->GetScene(scene).Text());
        return headings;
    }

    // Null until SetUp has filled the script.
    std::unique_ptr<TestScenePane> mPane;
};
