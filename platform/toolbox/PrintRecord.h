// A document's print record: the paper, orientation and print settings its print jobs use, and
// whether a print session is open on it. Lengths are in points.
#pragma once

#include "Core/Common/printing/OBPrintSettingValues.h"
#include "platform/drawing/DrawingPort.h"

#include <string>

namespace Printing {

struct Paper {
    std::string id;
    std::string name;
    double width = 612;
    double height = 792;
    Drawing::PageMargins margins; // the edges the printer cannot reach
    friend bool operator==(const Paper&, const Paper&) = default;
};

enum class Orientation { Portrait = 1, Landscape = 2 };

constexpr int kLastPossiblePage = 9999;

struct PrintSettings {
    int minPage = 1; // the pages a job may print
    int maxPage = kLastPossiblePage;
    int firstPage = 1; // the pages the user chose
    int lastPage = kLastPossiblePage;
    std::string printerName; // empty for the default printer
    int copies = 1;
    std::string outputFile; // a job goes into this file instead of to the printer; empty for the printer
    OBPrintSettingValues values; // kept for the print dialog's extensions
};

// The paper as a job lays it out: turned with the orientation.
struct Sheet {
    double width = 0;
    double height = 0;
    Drawing::PageMargins margins;
};

// The default printer's paper and margins; US Letter without margins when there is no printer.
Paper DefaultPrinterPaper();

class PrintRecord {
public:
    // The default printer's paper, upright.
    PrintRecord();

    const Paper& GetPaper() const { return mPaper; }
    void SetPaper(const Paper& paper) { mPaper = paper; }
    Orientation GetOrientation() const { return mOrientation; }
    void SetOrientation(Orientation orientation) { mOrientation = orientation; }
    const PrintSettings& GetPrintSettings() const { return mSettings; }
    void SetPrintSettings(const PrintSettings& settings) { mSettings = settings; }

    Sheet GetSheet() const;
    // The sheet as the page sees it: the printable area's corner is (0, 0), so the paper's
    // corner lies at minus the margins.
    Drawing::Rect GetPaperRect() const;
    Drawing::Rect GetPageRect() const;

    // Sessions nest; the record counts them.
    bool IsSessionOpen() const { return mSessionCount > 0; }
    void OpenSession() { ++mSessionCount; }
    // Throws OBAssert when no session is open.
    void CloseSession();

private:
    Paper mPaper;
    Orientation mOrientation = Orientation::Portrait;
    PrintSettings mSettings;
    int mSessionCount = 0;
};

// Keeps a session open on a record for its own lifetime.
class StPrintSession {
public:
    explicit StPrintSession(PrintRecord& record) : mRecord(record) { mRecord.OpenSession(); }
    ~StPrintSession() { mRecord.CloseSession(); }
    StPrintSession(const StPrintSession&) = delete;
    StPrintSession& operator=(const StPrintSession&) = delete;

private:
    PrintRecord& mRecord;
};

} // namespace Printing
