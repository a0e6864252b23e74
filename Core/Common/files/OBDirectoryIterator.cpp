/*
 * Walks a folder with a stack holding one state for each folder entered, the innermost on top.
 * Increment either moves on in the top state or pushes the current folder, and a walk with no
 * current item has ended.
 */
#include "Core/Common/files/OBDirectoryIterator.h"

#include "Core/Common/files/OBFileSystemFactory.h"

std::unique_ptr<OBFileSysObj> OBIterationState::CurrentItem() const
{
    if (IsDirectory())
        return MakeDirectoryItem();
    return MakeFileItem();
}

void OBFileSysObjIterator::Push(const OBDirectory& folder)
{
    // The folder may be the current item itself, which Advance replaces, so it must not be used
    // after that call.
    mStack.push_back(OBFileSystemFactory::Get().MakeIterationState(folder));
    Advance();
}

// Needs a non-empty stack. Exhausted folders are popped until a parent has another item; when none
// is left, the current item is cleared.
void OBFileSysObjIterator::Advance()
{
    for (;;) {
        if (mStack.back()->Next()) {
            mCurrent = mStack.back()->CurrentItem();
            return;
        }
        mStack.pop_back();
        if (mStack.empty()) {
            mCurrent.reset();
            return;
        }
    }
}

void OBFileSysObjIterator::Increment()
{
    if (!mCurrent)
        return;
    // A folder is entered only after it has been the current item: with A holding x, followed by
    // B, the walk gives A, x, B.
    if (!mRecursive || mCurrent->IsFile())
        Advance();
    else
        Push(dynamic_cast<const OBDirectory&>(*mCurrent));
}

bool OBFileSysObjIterator::Equals(const OBFileSysObjIterator& other) const
{
    if (mDirectory != other.mDirectory)
        return false;
    // IsFile is compared first because Equals casts to the item's own type and would throw on a
    // mix.
    if (mCurrent && other.mCurrent)
        return mCurrent->IsFile() == other.mCurrent->IsFile() && mCurrent->Equals(*other.mCurrent);
    if (!mCurrent && !other.mCurrent)
        return mStack.size() == other.mStack.size();
    return false;
}

OBDirectoryIterator OBDirectoryIterator::Begin(const OBDirectory& folder, bool recursive)
{
    auto iter = std::make_shared<OBFileSysObjIterator>(&folder, recursive);
    iter->Push(folder);
    return OBDirectoryIterator(std::move(iter));
}

OBDirectoryIterator OBDirectoryIterator::End(const OBDirectory& folder)
{
    return OBDirectoryIterator(std::make_shared<OBFileSysObjIterator>(&folder, false));
}

OBDirectoryIterator& OBDirectoryIterator::operator++()
{
    mIter->Increment();
    return *this;
}

OBFileSysObj& OBDirectoryIterator::operator*() const
{
    OB_ASSERT(mIter->GetCurrent() != nullptr, "Core/Common/OBDirectoryIterator");
    return *mIter->GetCurrent();
}
