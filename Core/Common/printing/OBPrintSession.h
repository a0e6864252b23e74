// Keeps a print session open on a document's print record for as long as it lives.
#pragma once

#include <memory>

class OBPrintSpec;

class OBPrintSessionImp {
public:
    virtual ~OBPrintSessionImp() = default;
};

class OBPrintSession {
public:
    // Holds nothing when the print spec belongs to no print record of this platform.
    explicit OBPrintSession(const OBPrintSpec& spec);
    ~OBPrintSession();
    OBPrintSession(const OBPrintSession&) = delete;
    OBPrintSession& operator=(const OBPrintSession&) = delete;

    bool IsOpen() const { return mImp != nullptr; }

private:
    std::unique_ptr<OBPrintSessionImp> mImp;
};
