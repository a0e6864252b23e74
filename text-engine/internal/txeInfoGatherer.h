// Reading one kind of formatting record over a range into the values and mask of a get: the one body of
// txeGetStyleInfo, txeGetParInfo and txeGetFontInfo.
#pragma once

#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRangeFormat.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

// Folds one record after another into the values and mask of a get.
template <class Record>
class txeInfoGatherer {
public:
    txeInfoGatherer(Record* values, Record* mask, txeInfoMask maskKind)
        : mValues(values), mMask(mask), mEqualMode(maskKind == txeInfoMask::EqualToValues)
    {
        std::memset(static_cast<void*>(values), 0, mEqualMode ? 0 : sizeof *values);
        std::memset(static_cast<void*>(mask), mEqualMode ? 0 : 0xFF, sizeof *mask);
    }

    void Take(const Record& record)
    {
        if (mEqualMode)
            txeCompareRecords(mValues, &record, mMask, kKind, txeMaskMarks::Equalities);
        else if (mFirst)
            *mValues = record;
        else
            txeCompareRecords(mValues, &record, mMask, kKind, txeMaskMarks::Differences);
        if constexpr (std::is_same_v<Record, txeFontRecord>)
            CompareRawName(record);
        mFirst = false;
    }

private:
    static constexpr std::int16_t kKind = std::is_same_v<Record, txeStyleRecord> ? kTxeStyleKind
                                          : std::is_same_v<Record, txeParRecord> ? kTxeParKind
                                                                                  : kTxeFontKind;

    void CompareRawName(const txeFontRecord& font)
    {
        const bool same = std::memcmp(mValues->fontName, font.fontName, kTxeFontNameBytes) == 0;
        if (mEqualMode && same)
            std::memset(mMask->fontName, 0xFF, kTxeFontNameBytes);
        else if (!mEqualMode && !same)
            std::memset(mMask->fontName, 0, kTxeFontNameBytes);
    }

    Record* mValues;
    Record* mMask;
    bool mEqualMode;
    bool mFirst = true;
};

// The body of a get: gathers ofRun(index) for the record index of every run of `runs` over the ranges, taken as the
// matching set operation takes them, and answers where the information was taken. With no range to read (a caret
// or an empty range) withoutList() is the record instead; a paragraph get gives none, as a list widened to
// paragraphs is never empty.
template <class Record, class OfRun, class WithoutList = std::nullptr_t>
std::int32_t txeGatherInfo(txeDocument* document, const txeOffsetPair* range, txeInfoMask maskKind, Record* values,
                           Record* mask, txeRangeWidening widening, txeRangeTrim trim, txeMemory runs,
                           const OfRun& ofRun, const WithoutList& withoutList = nullptr)
{
    txeInfoGatherer<Record> gather(values, mask, maskKind);
    const std::vector<txeOffsetPair> list = txeRangeList(document, range, widening, trim);
    if constexpr (!std::is_null_pointer_v<WithoutList>) {
        if (list.empty()) {
            gather.Take(withoutList());
            return range ? range->start : txeClampOffset(document, -1);
        }
    }
    auto visit = [&](const txeRun& run) { gather.Take(ofRun(run.runIndex)); };
    txeVisitRuns(runs, list, visit);
    return list.front().start;
}
