// Walks a text paragraph by paragraph, each paragraph with its mark.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <boost/shared_ptr.hpp>

class OBTextInterface;
class OBTextPosition;

struct OBParagraphIteratorImp {
    OBGenericRange<int> mRange = OBGenericRange<int>::None();
    OBTextInterface* mText = nullptr;
    bool mAtEnd = false;
};

// Copies share one state: advancing one advances all of them.
class OBParagraphIterator {
public:
    // At the paragraph that holds the position. The text must outlive the iterator.
    OBParagraphIterator(OBTextInterface* text, const OBTextPosition& position);
    // The end of any iteration over the text.
    explicit OBParagraphIterator(OBTextInterface* text);

    OBParagraphIterator& operator++();
    const OBGenericRange<int>& operator*() const { return mImp->mRange; }

    // Equal when both are at the end, or neither is and they stand on the same paragraph.
    friend bool operator==(const OBParagraphIterator& a, const OBParagraphIterator& b);

private:
    boost::shared_ptr<OBParagraphIteratorImp> mImp;
};
