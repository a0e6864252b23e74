// What a ruler asks of the pane it serves: the scale, the selection's indents and tab stops, where the page area
// lies, and the guide line shown while dragging. Indents and tab positions are in points; the undo groups of the
// ruler's changes open on the client.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/values/OBValueTriple.h"

#include <cstdint>
#include <vector>

class OBRangeSpec;

class OBRulerClient : public OBUndoable {
public:
    // What a double click on the ruler hit.
    enum DoubleClicked : std::int32_t { kNothing = 0, kTabWell = 1, kTab = 2, kIndentMarker = 3 };

    // Thousandths.
    virtual std::int32_t DisplayScale() = 0;
    virtual OBParagraphSpec ParagraphFormat(const OBRangeSpec& spec) = 0;
    virtual void SetParagraphFormat(const OBParagraphDesc& desc, const OBRangeSpec& spec) = 0;
    // In pane pixels.
    virtual OBGenericRect<int> PageAreaRect() = 0;
    virtual std::vector<OBValueTriple> Tabs(const OBRangeSpec& spec) = 0;
    // Kind 0 removes the stop at the position.
    virtual void SetTabs(const OBValueTriple& tab, const OBRangeSpec& spec) = 0;
    // The default tab interval, in inches.
    virtual double ParagraphMeasure(const OBRangeSpec& spec) = 0;
    // Where the client's text is scrolled to, which the ruler view follows; a client that does not scroll stays at
    // (0, 0).
    virtual OBGenericPoint<int> ScrollPosition() { return {0, 0}; }
    // Shows the guide line, or moves it, at x in the pane's coordinates.
    virtual void ShowGuideLine(std::int32_t x) = 0;
    virtual void HideGuideLine() = 0;
    virtual void GuideLineMoved(std::int32_t doubleClicked) = 0;
    virtual bool IsActive() = 0;
    virtual bool IsLocked() = 0;
};
