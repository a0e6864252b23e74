// Prints a script's scenes as outline rows, as many to a page as the body holds.
#pragma once

#include "Common/scene-panes/OBOutlineRow.h"
#include "Common/script-document/printing/OBScenePrinter.h"

#include <memory>

class OBOutlinePrinter : public OBScenePrinter {
public:
    // The row height on screen stands until the layout is measured on the printer. The rows show the lines that
    // the outline on screen shows.
    OBOutlinePrinter(const OBPrintContext& job, const std::string& documentName, OBScript& script,
                     const std::vector<std::int32_t>& selectedScenes, std::int32_t screenRowHeight,
                     OBOutlineLines lines = {});

protected:
    std::int32_t GetScenesPerPage(OBGraphics& graphics) override;
    void PrepareLayout(OBGraphics& graphics) override;
    void DrawPageScene(OBGraphics& graphics, std::int32_t scene, std::int32_t k) override;

private:
    std::unique_ptr<OBOutlineRow> MakeRow(OBGraphics& graphics, std::int32_t scene, std::int32_t top, std::int32_t width);

    std::int32_t mRowHeight;
    OBOutlineLines mLines;
};
