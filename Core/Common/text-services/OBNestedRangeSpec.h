// Range specs that resolve relative to an inner spec, so that "the paragraph
// of the selection" stays right however the selection moves.
#pragma once

#include "Core/Common/text-services/OBRangeSpec.h"

#include <cstdint>
#include <memory>

// Owns a clone of the inner spec it was given; the caller keeps its own.
class OBNestedRangeSpec : public OBRangeSpec {
public:
    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override = 0;
    // Replaces the target's inner spec with a clone of this one's.
    void CopyTo(OBRangeSpec& target) const override;

protected:
    OBNestedRangeSpec() = default;
    explicit OBNestedRangeSpec(const OBRangeSpec& inner);
    OBNestedRangeSpec(const OBNestedRangeSpec& other);
    OBNestedRangeSpec& operator=(const OBNestedRangeSpec& other);

    OBGenericRange<int> ResolveInner(OBRangeSpecAccessor& accessor) const;

private:
    std::unique_ptr<OBRangeSpec> mInner;
};

// The paragraph that holds the start of the inner range, with or without its mark.
class OBParagraphRangeSpec : public OBNestedRangeSpec {
public:
    static constexpr std::int32_t kWithMark = 0;
    static constexpr std::int32_t kWithoutMark = 1; // only exactly 1 leaves the mark out

    OBParagraphRangeSpec() = default;
    OBParagraphRangeSpec(std::int32_t mark, const OBRangeSpec& inner);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

    // The paragraph range without its closing mark; the last paragraph may have none.
    static OBGenericRange<int> WithoutMark(OBRangeSpecAccessor& accessor,
                                          const OBGenericRange<int>& paragraph);

private:
    std::int32_t mMark = kWithMark;
};

// The word at the start of the inner range.
class OBWordRangeSpec : public OBNestedRangeSpec {
public:
    static constexpr std::int32_t kAnyCaret = 0;
    // A caret that is not strictly inside a word is left as it is.
    static constexpr std::int32_t kCaretInsideWordOnly = 1;

    OBWordRangeSpec() = default;
    OBWordRangeSpec(const OBRangeSpec& inner, std::int32_t caretRule);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

private:
    std::int32_t mCaretRule = kAnyCaret;
};

// The laid-out line at the start of the inner range, without its last character (its trailing
// blank or mark), except for a last line of the text that ends without a mark.
class OBLineRangeSpec : public OBNestedRangeSpec {
public:
    OBLineRangeSpec() = default;
    explicit OBLineRangeSpec(const OBRangeSpec& inner);

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
};

// A caret at the start or the end of the inner range.
class OBRangeSpecStartOrEnd : public OBNestedRangeSpec {
public:
    static constexpr std::int32_t kStart = 0;
    static constexpr std::int32_t kEnd = 1; // any non-zero value

    // The start of the selection.
    OBRangeSpecStartOrEnd();
    OBRangeSpecStartOrEnd(std::int32_t end, const OBRangeSpec& inner);
    OBRangeSpecStartOrEnd(const OBRangeSpecStartOrEnd& other) = default;
    OBRangeSpecStartOrEnd& operator=(const OBRangeSpecStartOrEnd& other) = default;

    OBGenericRange<int> GetRange(OBRangeSpecAccessor& accessor) const override;
    std::unique_ptr<OBRangeSpec> NewInstance() const override;
    void CopyTo(OBRangeSpec& target) const override;

private:
    std::int32_t mEnd = kStart;
};
