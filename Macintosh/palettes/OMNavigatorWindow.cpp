/*
 * Builds the navigator palette in a fixed order: the base gets its floating window, the table is
 * made in that window, and the scene model then shares the table.
 */
#include "Macintosh/palettes/OMNavigatorWindow.h"

#include "Common/scene-navigator/OBSceneDynamic.h"
#include "Macintosh/palettes/OMFloatingPaletteImp.h"
#include "Macintosh/palettes/OMSceneDynamicTable.h"

OMNavigatorWindow::OMNavigatorWindow()
    : OBNavigatorWindow(std::make_unique<OMFloatingPaletteImp>("Navigator", *this)),
      mTable(std::make_shared<OMSceneDynamicTable>(static_cast<OMFloatingPaletteImp&>(GetImp()).GetWindowRef()))
{
    mTable->LoadSortPreferences();
    mDynamic = std::make_unique<OBSceneDynamic>(mTable);
}

OMNavigatorWindow::~OMNavigatorWindow() = default;
