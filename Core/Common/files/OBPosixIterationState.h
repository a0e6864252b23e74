// Walks one POSIX folder in byte order of its names, as listed when the walk of it began.
// A symbolic link is handed out as a file, so that a recursive walk never loops.
#pragma once

#include "Core/Common/files/OBDirectoryIterator.h"

#include <string>
#include <vector>

class OBPosixIterationState : public OBIterationState {
public:
    // A folder that cannot be read has no items.
    explicit OBPosixIterationState(const OBDirectory& folder);

    bool Next() override;

protected:
    std::unique_ptr<OBDirectory> MakeDirectoryItem() const override;
    std::unique_ptr<OBFile> MakeFileItem() const override;
    bool IsDirectory() const override;

private:
    std::string CurrentPath() const;

    std::vector<std::string> mNames;
    std::size_t mNext = 0;
};
