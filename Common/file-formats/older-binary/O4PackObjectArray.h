// The records of an array item: a count, then each record packed in a byte run of its own.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <memory>
#include <vector>

class O4PackObjectArray {
public:
    // Refuses with the corrupted-file error a count below 0 or beyond the item, and a missing or damaged record.
    void Read(txeMemory itemData, const O4PackObject& prototype);
    // A new byte array holding the count and the records; the caller disposes of it.
    txeMemory Pack(txeMemoryGlobals* globals) const;

    void Append(std::unique_ptr<O4PackObject> record) { mRecords.push_back(std::move(record)); }
    std::size_t Count() const { return mRecords.size(); }
    const O4PackObject& At(std::size_t index) const { return *mRecords.at(index); }
    // The record at the index as the class the caller read it with.
    template <class Record> const Record& As(std::size_t index) const
    {
        return dynamic_cast<const Record&>(At(index));
    }

private:
    std::vector<std::unique_ptr<O4PackObject>> mRecords;
};
