// The scene navigator's palette on screen: the window "Navigator" of the program's layouts, filled by the scene
// table.
#pragma once

#include "Common/scene-navigator/OBNavigatorWindow.h"

#include <memory>

class OMSceneDynamicTable;

class OMNavigatorWindow : public OBNavigatorWindow {
public:
    OMNavigatorWindow();
    ~OMNavigatorWindow() override;

    OBSceneDynamic* GetSceneDynamic() override { return mDynamic.get(); }
    OMSceneDynamicTable& GetTable() const { return *mTable; }

private:
    std::shared_ptr<OMSceneDynamicTable> mTable;
    std::unique_ptr<OBSceneDynamic> mDynamic;
};
