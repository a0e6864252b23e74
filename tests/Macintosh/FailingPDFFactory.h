// PDF jobs that fail on a given page, as a disk that goes away part-way would make them.
#pragma once

#include "Core/Macintosh/printing/OMPDFFactory.h"
#include "tests/support/ForwardingPrintContext.h"

#include <memory>
#include <stdexcept>

// The platform's PDF jobs, whose given page fails to begin.
class FailingPDFFactory : public OMPDFFactory {
public:
    explicit FailingPDFFactory(int failingPage) : mFailingPage(failingPage) {}

    std::unique_ptr<OBPrintContextImp> NewPrintToPDFContext(const OBPrintSpec& document,
                                                            const OBFileSpec& file) override
    {
        return std::make_unique<ForwardingPrintContext>(
            OMPDFFactory::NewPrintToPDFContext(document, file), [failing = mFailingPage, page = 0]() mutable {
                if (++page == failing)
                    throw std::runtime_error("the disk went away");
            });
    }

private:
    int mFailingPage;
};

// The failing factory in place of the platform's while it lives.
class StFailingPDFFactory {
public:
    explicit StFailingPDFFactory(int failingPage) { new FailingPDFFactory(failingPage); }

private:
    StSingletonSetAside<OBPDFFactory> mPlatforms;
};
