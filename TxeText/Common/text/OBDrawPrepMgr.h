// What a pane that shows a text does before the text draws or changes, and after it has drawn.
#pragma once

class OBDrawPrepMgr {
public:
    virtual ~OBDrawPrepMgr() = default;
    virtual void PrepareToDraw() = 0;
    virtual void FinishDrawing() = 0;
};
