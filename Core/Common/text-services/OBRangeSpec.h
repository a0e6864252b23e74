// A description of a range of a text, resolved later against whichever text it is applied to.
#pragma once

#include "Core/Common/base/OBException.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>
#include <memory>

class OBRangeSpecAccessor;
class OBTextPosition;

// Unset (no fixed range) it resolves to OBGenericRange<int>::None(); with a position it is a
// caret at that position. A range spec is immutable once built and holds no text.
// Copying goes through Clone so that subclasses are never sliced.
class OBRangeSpec {
public:
    OBRangeSpec() = default;
    explicit OBRangeSpec(const OBGenericRange<int>& range);
    OBRangeSpec(std::int32_t start, std::int32_t end);
    explicit OBRangeSpec(std::int32_t caret);
    // The position must outlive the range spec.
    explicit OBRangeSpec(const OBTextPosition* position);
    virtual ~OBRangeSpec() = default;

    virtual OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const;
    // A default-constructed object of the same class.
    virtual std::unique_ptr<OBRangeSpec> NewInstance() const;
    // The target must be of the same class as this object.
    virtual void CopyTo(OBRangeSpec& target) const;

    std::unique_ptr<OBRangeSpec> Clone() const;

protected:
    OBRangeSpec(const OBRangeSpec&) = default;
    OBRangeSpec& operator=(const OBRangeSpec&) = default;

    template <class Derived>
    static Derived& SameClass(OBRangeSpec& target);

private:
    std::int32_t mStart = OBGenericRange<int>::None().mStart;
    std::int32_t mEnd = OBGenericRange<int>::None().mEnd;
    const OBTextPosition* mPosition = nullptr;
};

// The characters laid out on one page.
class OBPageRangeSpec : public OBRangeSpec {
public:
    OBPageRangeSpec() = default;
    // A negative page is taken as page 0.
    explicit OBPageRangeSpec(std::int32_t page);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

private:
    std::int32_t mPage = 0;
};

class OBSelectionRangeSpec : public OBRangeSpec {
public:
    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
};

// The characters shown in the text's view.
class OBVisibleRangeSpec : public OBRangeSpec {
public:
    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
};

class OBDocumentRangeSpec : public OBRangeSpec {
public:
    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
};

// From the character under the top-left corner to the one under the bottom-right corner, in
// that order even when the second comes first in the text.
class OBRectangleRangeSpec : public OBRangeSpec {
public:
    OBRectangleRangeSpec() = default;
    explicit OBRectangleRangeSpec(const OBGenericRect<int>& rect);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

private:
    OBGenericRect<int> mRect;
};

// A caret at one end of the current selection: the end where it was begun, or the other one.
class OBAnchoredRangeSpec : public OBRangeSpec {
public:
    static constexpr std::int32_t kAnchoredEnd = 0;
    static constexpr std::int32_t kFreeEnd = 1; // any non-zero value

    explicit OBAnchoredRangeSpec(std::int32_t end = kFreeEnd);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

private:
    std::int32_t mEnd;
};

template <class Derived>
Derived& OBRangeSpec::SameClass(OBRangeSpec& target)
{
    auto* derived = dynamic_cast<Derived*>(&target);
    OB_ASSERT(derived != nullptr, "Core/Common/OBRangeSpec");
    return *derived;
}
