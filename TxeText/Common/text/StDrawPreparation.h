// Brackets drawing with the preparation of the pane that shows a text, also when drawing throws.
#pragma once

#include "TxeText/Common/text/OBDrawPrepMgr.h"

class StDrawPreparation {
public:
    // Nothing to bracket without a manager.
    explicit StDrawPreparation(OBDrawPrepMgr* manager) : mManager(manager)
    {
        if (mManager)
            mManager->PrepareToDraw();
    }
    ~StDrawPreparation()
    {
        if (mManager)
            mManager->FinishDrawing();
    }
    StDrawPreparation(const StDrawPreparation&) = delete;
    StDrawPreparation& operator=(const StDrawPreparation&) = delete;

private:
    OBDrawPrepMgr* mManager;
};
