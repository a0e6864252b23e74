// The base of the records that the earliest binary generation packs into its items with the engine's file walker.
// Unpacking refuses damaged data with the corrupted-file error.
#pragma once

#include "text-engine/txeRecords.h"

#include <memory>
#include <string>

class O4PackObject {
public:
    virtual ~O4PackObject() = default;

    void SetName(const std::string& name) { mName = name; }
    std::string GetName() const { return mName; }

    virtual void WriteFields(txeFileWalker*) const {}
    virtual void ReadFields(txeFileWalker*) {}
    virtual std::unique_ptr<O4PackObject> NewInstance() const;

    // A new byte array holding the packed record; the caller disposes of it.
    txeMemory Pack(txeMemoryGlobals* globals) const;
    void Unpack(txeMemory bytes);

private:
    std::string mName;
};

// The default construction that arrays use to make one record per element.
template <class Record> class O4Record : public O4PackObject {
public:
    std::unique_ptr<O4PackObject> NewInstance() const override { return std::make_unique<Record>(); }
};
