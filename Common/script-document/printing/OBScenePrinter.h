// Prints the scenes of a script page by page: every scene, or only the selected ones, under a header with the
// document's name and the page label. Subclasses say how many scenes fit on a page and draw one scene.
#pragma once

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/printing/OBPrintObject.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class OBScript;

class OBScenePrinter : public OBPrintObject {
public:
    // The script must outlive the printer. The selection prints in ascending order, each scene once.
    OBScenePrinter(const OBPrintContext& job, const std::string& documentName, OBScript& script,
                   const std::vector<std::int32_t>& selectedScenes, const std::string& jobKind);

    void SetSelectionOnly(bool selectionOnly) { mSelectionOnly = selectionOnly; }
    // False when no scene is to print or the job failed.
    bool Run();

protected:
    bool PrintPage(int page) override;
    std::string GetTitle() override { return mJobKind; }
    int GetPageCount() override;

    virtual bool DrawsBodyFrame() const { return false; }
    virtual std::int32_t GetScenesPerPage(OBGraphics& graphics) = 0;
    virtual void PrepareLayout(OBGraphics& graphics) = 0;
    // The scene is the k-th down the page.
    virtual void DrawPageScene(OBGraphics& graphics, std::int32_t scene, std::int32_t k) = 0;

    // The sheet less a half-inch margin at its top and left, kept inside the printable area.
    OBGenericRect<int> GetPageRect();
    std::int32_t GetHeaderHeight(OBGraphics& graphics);
    // The page below the header.
    virtual OBGenericRect<int> GetBodyRect(OBGraphics& graphics);
    OBScript& GetScript() { return mScript; }
    // The font the script's scene headings are set in, which rows and cards print in.
    OBFontSpec GetSceneFont();

private:
    std::int32_t SceneCount() const;
    // Never 0, so that a row taller than the page still prints, one to a page.
    std::int32_t ScenesPerPage(OBGraphics& graphics);
    void DrawHeader(OBGraphics& graphics, int page);

    OBScript& mScript;
    std::set<std::int32_t> mSelectedScenes;
    std::string mJobKind;
    bool mSelectionOnly = false;
};
