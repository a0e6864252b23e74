// Where text was deleted under revision, and the revision set that was current then.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBDeletionRun : public OBStreamObject {
public:
    // At offset 0, in no revision.
    OBDeletionRun() = default;
    OBDeletionRun(std::int32_t offset, std::int32_t revisionID) : mOffset(offset), mRevisionID(revisionID) {}

    // The offset, then the revision ID.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::int32_t GetOffset() const { return mOffset; }
    std::int32_t GetRevisionID() const { return mRevisionID; }

private:
    std::int32_t mOffset = 0;
    std::int32_t mRevisionID = -1;
};
