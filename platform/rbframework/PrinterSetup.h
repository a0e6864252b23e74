// The page setup of the companion programs: the default paper of the default printer, in pixels at 72 per
// inch; US Letter (612 by 792) when there is no printer.
#pragma once

class PrinterSetup {
public:
    PrinterSetup();

    int PageWidth() const { return mPageWidth; }
    int PageHeight() const { return mPageHeight; }

private:
    int mPageWidth = 612;
    int mPageHeight = 792;
};
