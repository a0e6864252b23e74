// A report sheet with a sort pop-up, whose items are entries of the program's string list; the choice is stored as the
// chosen item's text.
#pragma once

#include "Macintosh/report-sheets/OMReportSheet.h"

#include <cstdint>
#include <string>
#include <vector>

class OMSortedReportSheet : public OMReportSheet {
public:
    static constexpr PaneIDT kSortPopup = FourCC("SORT");

protected:
    // The pop-up lists the entries' current texts in the order given; the default entry is among them.
    OMSortedReportSheet(ResIDT viewID, LWindow& parent, std::vector<std::int32_t> entries, std::int32_t defaultEntry);

    // Chooses the item of the stored text, case ignored; the default entry's item when no item has it, so that OK
    // never stores a choice the report does not know.
    void ShowSortChoice(const std::string& stored);
    std::string ChosenSort();

private:
    std::vector<std::int32_t> mEntries;
    std::int32_t mDefaultEntry;
};
