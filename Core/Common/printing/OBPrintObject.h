// One thing that prints page by page into a print context. The base runs the job's page loop:
// progress, the begin and end of every page, and the one report of a failure to the user.
#pragma once

#include "Core/Common/printing/OBPrintContext.h"

#include <string>

class OBProgressUpdater;

class OBPrintObject {
public:
    static constexpr const char* kPrintingFailedMessage = "An unknown printing error has occurred.";

    // The name heads the job's name; the option is the subclass's own and kept for it.
    OBPrintObject(const OBPrintContext& context, std::string name, int option);
    virtual ~OBPrintObject() = default;

    // The whole job: false when it could not be begun, a page failed or it could not be ended.
    bool PrintDocument();
    // The same; the user has already been told of a failed page.
    bool PrintAndReport() { return PrintDocument(); }

protected:
    // The page loop. A failure on a page ends the loop, is shown to the user, and gives false;
    // the rest of the job still winds down.
    virtual bool Print();
    virtual void BeginPrint() {}
    virtual void EndPrint() {}
    // Prints the page (counted from 0); true when it was the last one.
    virtual bool PrintPage(int page) = 0;
    // Shown in the progress window and added to the job's name.
    virtual std::string GetTitle() = 0;
    // The progress maximum.
    virtual int GetPageCount() = 0;

    OBPrintContext& GetContext() { return mContext; }
    int GetOption() const { return mOption; }
    const std::string& GetName() const { return mName; }

private:
    // Runs pages until the last; throws what a page throws.
    void PrintPages(OBProgressUpdater& progress);

    std::string mName;
    OBPrintContext mContext;
    int mOption;
};
