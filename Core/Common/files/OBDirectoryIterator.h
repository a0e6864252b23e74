// Walks the items of a folder, files and folders alike, alone or with the whole tree below it
// depth first, each folder before its contents.
#pragma once

#include "Core/Common/files/OBDirectory.h"

#include <deque>
#include <memory>

// Walks one folder.
class OBIterationState {
public:
    explicit OBIterationState(const OBDirectory& folder) : mDirectory(folder) {}
    virtual ~OBIterationState() = default;

    // Moves to the next item; false when there is none.
    virtual bool Next() = 0;
    virtual std::unique_ptr<OBFileSysObj> CurrentItem() const;

protected:
    virtual std::unique_ptr<OBDirectory> MakeDirectoryItem() const = 0;
    virtual std::unique_ptr<OBFile> MakeFileItem() const = 0;
    virtual bool IsDirectory() const = 0;

    const OBDirectory& GetDirectory() const { return mDirectory; }

private:
    OBDirectory mDirectory;
};

// The walk that the iterator handles share.
class OBFileSysObjIterator {
public:
    OBFileSysObjIterator(const OBDirectory* folder, bool recursive) : mDirectory(folder), mRecursive(recursive) {}
    virtual ~OBFileSysObjIterator() = default;

    void Push(const OBDirectory& folder);
    void Increment();
    bool Equals(const OBFileSysObjIterator& other) const;
    OBFileSysObj* GetCurrent() const { return mCurrent.get(); }

private:
    void Advance();

    const OBDirectory* mDirectory; // identifies the walk; not owned
    std::deque<std::shared_ptr<OBIterationState>> mStack;
    bool mRecursive;
    std::shared_ptr<OBFileSysObj> mCurrent;
};

// Begin and End must be taken of the same folder object, which outlives the loop:
//     for (auto it = OBDirectoryIterator::Begin(folder, false); it != OBDirectoryIterator::End(folder); ++it)
// Advancing the end does nothing.
class OBDirectoryIterator {
public:
    static OBDirectoryIterator Begin(const OBDirectory& folder, bool recursive);
    static OBDirectoryIterator End(const OBDirectory& folder);

    OBDirectoryIterator& operator++();
    // Throws OBAssert at the end.
    OBFileSysObj& operator*() const;
    OBFileSysObj* operator->() const { return &**this; }
    // Walks of two different folder objects never compare equal, even over one folder.
    bool operator==(const OBDirectoryIterator& other) const { return mIter->Equals(*other.mIter); }

private:
    explicit OBDirectoryIterator(std::shared_ptr<OBFileSysObjIterator> iter) : mIter(std::move(iter)) {}

    std::shared_ptr<OBFileSysObjIterator> mIter;
};
