// Compares an old and a new script and writes a third that shows both: text in both black, text only in the old one
// red and struck out, text only in the new one blue. Paragraphs are matched first; every stretch where both scripts
// have paragraphs the other lacks is then matched word by word. The result takes the element definitions of both
// scripts and the old script's (MORE) and (CONT'D) settings.
#pragma once

#include "Common/script-document/compare/OBSequenceElement.h"
#include "Core/Common/questions/OBProgressWindowHandle.h"

#include <cstdint>
#include <deque>

class OBElementList;
class OBSPText;

class OBCompareDocument {
public:
    // The scripts and the result text must outlive the comparison; the result is marked as one. Shows a progress
    // window until destroyed.
    OBCompareDocument(OBScript& oldScript, OBScript& newScript, OBSPText& result);
    virtual ~OBCompareDocument() = default;
    OBCompareDocument(const OBCompareDocument&) = delete;
    OBCompareDocument& operator=(const OBCompareDocument&) = delete;

    // Appends the comparison to the result text. False when the user cancelled; the result is then partly written
    // and meant to be discarded.
    [[nodiscard]] bool Compare();
    // Appends the comparison of the two ranges, word by word; false when the user cancelled.
    [[nodiscard]] bool CompareWords(const OBGenericRange<int>& oldRange, const OBGenericRange<int>& newRange);
    // The result's elements become the old list's, followed by those of the new list whose name the old one lacks.
    void MergeElements(const OBElementList& oldElements, const OBElementList& newElements);

private:
    enum class Level : std::int32_t { Paragraphs = 1, Words = 2 };
    using Kind = OBSequenceElement::Kind;
    template <class Element>
    using Sequence = std::deque<Element>;
    template <class Element>
    using Cursor = typename Sequence<Element>::const_iterator;

    // The pieces of the script's range, in order; false when the user cancelled meanwhile.
    template <class Element>
    [[nodiscard]] bool Build(Sequence<Element>& sequence, OBScript& script, Kind kind,
                             const OBGenericRange<int>& range);
    template <class Element>
    [[nodiscard]] bool CompareSequences(Level level, const Sequence<Element>& oldSequence,
                                        const Sequence<Element>& newSequence);
    // What lies between matches: removed pieces before added ones; at the paragraph level, a stretch changed on both
    // sides is compared word by word.
    template <class Element>
    [[nodiscard]] bool AppendGap(Level level, Cursor<Element> oldFirst, Cursor<Element> oldLast,
                                 Cursor<Element> newFirst, Cursor<Element> newLast);
    // The pieces [first, last) of one script, copied with their formats and coloured by kind; nothing when empty.
    template <class Element>
    void AppendRun(Cursor<Element> first, Cursor<Element> last, Kind kind);
    void AppendRun(const OBSequenceElement& first, const OBSequenceElement& last, Kind kind);
    // Each paragraph that begins in the inserted range takes the result's element of the name its source paragraph
    // has (copied formats alone could stand for any element formatted alike) and the source paragraph's scene data:
    // number, title, summary, colour. The source range starts at sourceStart.
    void CarryParagraphs(OBScript& source, std::int32_t sourceStart, const OBGenericRange<int>& inserted);
    // The result's paragraph takes the element and scene data of the source's paragraph at the offset.
    void CarryParagraph(OBScript& source, std::int32_t sourceOffset, const OBGenericRange<int>& paragraph);
    // The result's end after the last run: its stray paragraph mark gone, no revision marks, the caret at its
    // start, the old script's continued settings.
    void FinishResult();

    OBScript& mOldScript;
    OBScript& mNewScript;
    OBSPText& mResult;
    OBProgressWindowHandle mProgress;
};
