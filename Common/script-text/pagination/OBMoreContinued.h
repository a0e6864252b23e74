// The marks drawn where a speech or a scene crosses a page break: four switches, four mark texts, their
// font, the numbering of scene continueds and the automatic switch.
#pragma once

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <array>
#include <cstdint>
#include <string>

class OBMoreContinued : public OBStreamObject {
public:
    // Switches and mark texts share these indices; an index outside 0 to 3 throws OBAssert.
    enum Mark : std::int32_t { BottomOfPage = 0, TopOfNext = 1, SceneBottomOfPage = 2, SceneTopOfNext = 3 };

    // Every switch on and every mark empty, in the application's font at 12 points, black on white.
    OBMoreContinued();

    // The font frame, the four switches, the four marks, then numbering and automatic switches.
    // The font read is replaced by what the font mapping makes of it.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::int32_t GetSwitch(std::int32_t index) const;
    void SetSwitch(std::int32_t index, std::int32_t value);
    std::string MarkText(std::int32_t index) const;
    void SetMarkText(std::int32_t index, const std::string& text);

    std::int32_t GetBottomOfPage() const { return GetSwitch(BottomOfPage); }
    void SetBottomOfPage(std::int32_t value) { SetSwitch(BottomOfPage, value); }
    std::int32_t GetTopOfNext() const { return GetSwitch(TopOfNext); }
    void SetTopOfNext(std::int32_t value) { SetSwitch(TopOfNext, value); }
    std::int32_t GetSceneBottomOfPage() const { return GetSwitch(SceneBottomOfPage); }
    void SetSceneBottomOfPage(std::int32_t value) { SetSwitch(SceneBottomOfPage, value); }
    std::int32_t GetSceneTopOfNext() const { return GetSwitch(SceneTopOfNext); }
    void SetSceneTopOfNext(std::int32_t value) { SetSwitch(SceneTopOfNext, value); }

    std::string DialogueBottom() const { return MarkText(BottomOfPage); }
    void SetDialogueBottom(const std::string& text) { SetMarkText(BottomOfPage, text); }
    std::string ContinuedMarkText() const { return MarkText(TopOfNext); }
    void SetContinuedMarkText(const std::string& text) { SetMarkText(TopOfNext, text); }
    std::string SceneBottom() const { return MarkText(SceneBottomOfPage); }
    void SetSceneBottom(const std::string& text) { SetMarkText(SceneBottomOfPage, text); }
    std::string SceneTop() const { return MarkText(SceneTopOfNext); }
    void SetSceneTop(const std::string& text) { SetMarkText(SceneTopOfNext, text); }

    std::int32_t GetAutomaticCharacterContinueds() const { return mAutomatic; }
    void SetAutomaticCharacterContinueds(std::int32_t value) { mAutomatic = value; }
    std::int32_t GetNumberSceneContinueds() const { return mContinuedNumber; }
    void SetNumberSceneContinueds(std::int32_t value) { mContinuedNumber = value; }

    OBFontSpec& GetFont() { return mFont; }
    const OBFontSpec& GetFont() const { return mFont; }

    // A copy whose font is one this machine has, as the sheet edits it.
    void AssignWithFontMapping(const OBMoreContinued& source);

private:
    void MapFont();

    OBFontSpec mFont;
    std::array<std::int32_t, 4> mSwitches{1, 1, 1, 1};
    std::array<std::string, 4> mMarks;
    std::int32_t mAutomatic = 1;
    std::int32_t mContinuedNumber = 1;
};
