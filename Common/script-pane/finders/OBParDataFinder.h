// Lists the paragraphs of a script that carry one kind of paragraph mark (scene number, label, bookmark or scene
// summary), moves a display's selection to them and writes an edited list back. The list is a snapshot of the text
// when it was collected.
#pragma once

#include "Common/script-pane/finders/OBFinder.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"

#include <cstdint>
#include <string>
#include <vector>

class OBSPText;

// One listed paragraph: its mark and where it starts.
struct OBParDataObject {
    std::string mName;
    std::int32_t mOffset = 0;
};

class OBParDataFinder : public OBFinder {
public:
    // An empty list, unless the display shows a script's text.
    void Collect(OBParagraphMarkKind kind, OBTextDisplay& display);
    // The first entry of that name; nothing when none has it.
    void GoToName(const std::string& name, OBTextDisplay& display) override;
    // From the display's selection start: next goes to the first entry after it, else the first entry; previous to
    // the entry before the first one at or after it, the first entry when that is the first, and the last entry
    // when every entry lies before it. Nothing with an empty list.
    void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& target) override;
    // Selects the entry's whole paragraph.
    static void GoToEntry(const OBParDataObject& entry, OBTextDisplay& display);
    // Clears every mark of the kind in the text, then gives each entry's paragraph the entry's name.
    void WriteBack(OBSPText& text) const;

    std::vector<OBParDataObject>& Entries() { return mEntries; }
    const std::vector<OBParDataObject>& Entries() const { return mEntries; }

private:
    std::vector<OBParDataObject> mEntries;
    OBParagraphMarkKind mKind = OBParagraphMarkKind::Number;
};
