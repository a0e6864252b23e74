// Runs drags and answers questions about them; also carries a token from the pane that starts a
// drag to the pane that receives its drop.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "platform/toolbox/Drag.h"

class OMDragMgr : public OBAbstractSingleton<OMDragMgr> {
public:
    enum class Phase { Now = 0, MouseDown = 1, MouseUp = 2, Either = 3 };

    ~OMDragMgr() noexcept(false) override = default;

    virtual OSErr TrackDrag(DragRef drag, const EventRecord& mouseDown);

    void SetDragOrigin(const void* origin) { mOrigin = origin; }
    const void* GetDragOrigin() const { return mOrigin; }

    // Either: Option was held at the press or at the release.
    static bool IsOptionDown(DragRef drag, Phase phase);
    static bool IsInsideSenderWindow(DragRef drag);

private:
    const void* mOrigin = nullptr;
};
