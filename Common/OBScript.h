// The script as its text's data sees it: the element definitions, the more-and-continued settings and the
// deletion points it owns.
#pragma once

#include "Common/OBDeletionMgr.h"
#include "Common/OBElementList.h"
#include "Common/OBMoreContinued.h"

#include <vector>

class OBScript {
public:
    OBScript() = default;
    OBScript(const OBScript&) = delete;
    OBScript& operator=(const OBScript&) = delete;

    OBElementList& GetElements() { return mElements; }
    // A new list over the definitions.
    void SetElements(std::vector<OBElement> elements);

    const OBMoreContinued& GetMoreContinued() const { return mMoreContinued; }
    void SetMoreContinued(const OBMoreContinued& settings) { mMoreContinued = settings; }

    OBDeletionMgr& GetDeletionMgr() { return mDeletionMgr; }

private:
    OBElementList mElements;
    OBMoreContinued mMoreContinued;
    OBDeletionMgr mDeletionMgr;
};
