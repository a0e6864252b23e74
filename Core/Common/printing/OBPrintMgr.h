// Base of the print managers: holds the document's print spec and keeps a print
// session open on it for the manager's whole life.
#pragma once

#include "Core/Common/printing/OBPrintSession.h"
#include "Core/Common/printing/OBPrintSpec.h"

class OBDocument;

class OBPrintMgr {
public:
    // The option is the subclass's own and kept for it.
    OBPrintMgr(const OBPrintSpec& spec, int option) : mPrintSpec(spec), mSession(mPrintSpec), mOption(option) {}
    virtual ~OBPrintMgr() = default;
    OBPrintMgr(const OBPrintMgr&) = delete;
    OBPrintMgr& operator=(const OBPrintMgr&) = delete;

    // Prints when the preparation (the print dialog, say) answers to go on; false otherwise.
    bool Print(int request)
    {
        return Prepare(request) && DoPrint();
    }

protected:
    // True when printing is to go on.
    virtual bool Prepare(int request) = 0;
    // True when the job was printed.
    virtual bool DoPrint() = 0;

    // The print dialog of the document's kind on the manager's print settings; true when the user accepted it.
    bool RunPrintDialog(OBDocument& document);

    OBPrintSpec& GetPrintSpec() { return mPrintSpec; }
    int GetOption() const { return mOption; }

private:
    OBPrintSpec mPrintSpec;
    OBPrintSession mSession;
    int mOption;
};
