// One locked page: where it begins, its place in the numbering and an optional fixed label.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>

class OBPageRun : public OBStreamObject {
public:
    OBPageRun() = default;
    OBPageRun(std::int32_t position, std::int32_t levelIndex, std::int32_t lockLevel, std::string pageNumber)
        : mPosition(position), mLockLevel(lockLevel), mLevelIndex(levelIndex), mPageNumber(std::move(pageNumber))
    {
    }

    // Position, level index, lock level and label. The revision at the page's creation is not stored.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // -1 while unplaced.
    std::int32_t GetPosition() const { return mPosition; }
    void SetPosition(std::int32_t position) { mPosition = position; }
    bool IsPlaced() const { return mPosition >= 0; }
    // -1 while not yet numbered.
    std::int32_t GetLockLevel() const { return mLockLevel; }
    void SetLockLevel(std::int32_t level) { mLockLevel = level; }
    std::int32_t GetLevelIndex() const { return mLevelIndex; }
    void SetLevelIndex(std::int32_t index) { mLevelIndex = index; }
    bool IsNumbered() const { return mLockLevel >= 0 && mLevelIndex >= 0; }
    // Empty when the label is computed.
    std::string GetPageNumber() const { return mPageNumber; }
    void SetPageNumber(const std::string& label) { mPageNumber = label; }
    std::int32_t GetRevisionIDAtPageCreation() const { return mRevisionIDAtPageCreation; }
    void SetRevisionIDAtPageCreation(std::int32_t id) { mRevisionIDAtPageCreation = id; }

    // The stored fields agree.
    bool SameAs(const OBPageRun& other) const;

private:
    std::int32_t mPosition = 0;
    std::int32_t mLockLevel = 0;
    std::int32_t mLevelIndex = 0;
    std::string mPageNumber;
    std::int32_t mRevisionIDAtPageCreation = -1;
};
