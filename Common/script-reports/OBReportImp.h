// The base of every report generator: it reads a script's text and writes the report, in steps under a progress window,
// into the text of a new document. While it lives the script draws nothing and shows its dual dialogues as paragraphs;
// when it goes the script gets back its selection, scroll position, dual dialogues and drawing.
#pragma once

#include "Common/script-reports/OBReportLineFormat.h"
#include "Core/Common/base/OBIncrementalActionTaker.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OBMultiPageText;
class OBReportPrefs;
class OBSPText;
class OBTxeText;

class OBReportImp : public OBIncrementalActionTaker {
public:
    // The report kinds, as the commands that ask for them are numbered.
    static constexpr std::int32_t kSceneReport = 2600;
    static constexpr std::int32_t kScriptNoteReport = 2601;
    static constexpr std::int32_t kScriptReport = 2602;
    static constexpr std::int32_t kCharacterReport = 2603;
    static constexpr std::int32_t kLocationReport = 2604;
    static constexpr std::int32_t kCastReport = 2605;
    // The kinds of tab the reports set.
    static constexpr std::int32_t kLeftTab = 1;
    static constexpr std::int32_t kRightTab = 3;
    // What the reports indent their lines by, a number of times.
    static constexpr std::int32_t kIndentStep = 18;
    // The kinds of line of the element preferences.
    static constexpr std::int32_t kTitleLine = 1;
    static constexpr std::int32_t kGroupHeadingLine = 2;
    static constexpr std::int32_t kSecondHeadingLine = 3;
    static constexpr std::int32_t kSceneLine = 4;
    static constexpr std::int32_t kCastLine = 5;
    static constexpr std::int32_t kDetailLine = 6;
    static constexpr std::int32_t kHeaderLine = 7;
    static constexpr std::int32_t kFooterLine = 8;

    // The generator of the kind; any kind without one of its own makes the statistics report. The preferences must be
    // the record of the report made, else OBException.
    static std::shared_ptr<OBReportImp> Create(std::int32_t kind, OBSPText& source, OBMultiPageText& result,
                                               OBReportPrefs& prefs, const std::string& documentName);

    OBReportImp(OBSPText& source, OBMultiPageText& result, OBReportPrefs& prefs, std::string documentName);
    ~OBReportImp() override;
    OBReportImp(const OBReportImp&) = delete;
    OBReportImp& operator=(const OBReportImp&) = delete;

    // The name the result document's title takes.
    virtual std::string ReportName() const = 0;
    virtual std::string ProgressTitle() const = 0;
    // Runs the steps to the end or until the user cancels; what was written stays either way.
    void Run();

    // The document name without its extension, then the report's suffix.
    std::string TitleLine() const;

    OBIncrementalActionTaker& Self() override { return *this; }

    // The format's font and paragraph settings on the text's selection; the first-line indent always becomes minus the
    // hanging indent.
    static void ApplyElement(OBTxeText& text, const OBReportLineFormat& format);
    // An entry of the string lists "Ombrel" and "Additional Strings".
    static std::string OmbrelString(std::int32_t index);
    static std::string AdditionalString(std::int32_t index);
    static std::string UpperCase(std::string text);

protected:
    // By default " -- " and the report's name.
    virtual std::string TitleSuffix() const;
    // The tasks of a run, in order: the report alone unless it counts the script first.
    virtual std::vector<OBIncrementalActionTaker*> Tasks() { return {this}; }

    // The title line in line kind 1, then an empty line.
    void WriteHeading();
    // Every page but the first shows the title line and the page number at the right margin, and what the extension
    // adds after them; every page shows the date in the footer.
    void SetUpPages(const std::function<void(OBTxeText& header)>& extendHeader = {});
    void ApplyElement(const OBReportLineFormat& format);
    // The line kind of the preferences, its left indent moved in by a number of steps and its right indent in by the
    // given points.
    OBReportLineFormat LineFormat(std::int32_t kind, std::int32_t indentSteps = 0, std::int32_t rightInset = 0) const;
    // At the result's caret.
    void Insert(const std::string& text);
    // A right tab at the format's right indent, less a point, on the result's selection.
    void SetRightTab(const OBReportLineFormat& format);
    // A tab of the kind (1 left, 3 right) at the position on the text's selection; kind 0 removes the tab there.
    static void SetTab(OBTxeText& text, std::int32_t position, std::int32_t kind);
    // Every tab at the end of the result removed from the text's selection.
    void ClearTabs(OBTxeText& text);
    // Measured in the result's font setting.
    std::int32_t TextWidth(const std::string& text, const OBFontSpec& font);
    // Cut at its end to fit the width.
    std::string Truncate(const std::string& text, std::int32_t width, const OBFontSpec& font);
    // The shown label of the page holding the offset; the script is laid out at the first call only.
    std::string PageLabelOf(std::int32_t offset);
    // The index of the entry of "Ombrel", among first to last, whose text the choice is; 0 when it is none of them.
    static std::int32_t ChoiceIndex(const std::string& choice, std::int32_t first, std::int32_t last);
    // "Scene", the scene's number and its heading, cut to leave width for the page text on its line, then the page text
    // at the right margin; the heading is the one holding or before the offset.
    void WriteSceneLine(std::int32_t offset, const std::string& pageText, const OBReportLineFormat& lineFormat,
                        const OBReportLineFormat& pageFormat, const OBFontSpec& pageFont, std::int32_t margin);
    // The shown label of a page index of the script.
    std::string PageLabel(std::int32_t pageIndex);

    OBSPText& Source() const { return mSource; }
    OBMultiPageText& Result() const { return mResult; }
    OBReportPrefs& Prefs() const { return mPrefs; }

private:
    void WriteHeaderText(OBTxeText& text, const OBReportLineFormat& format) const;
    void WriteFooterText(OBTxeText& text, const OBReportLineFormat& format) const;

    OBReportPrefs& mPrefs;
    OBMultiPageText& mResult;
    OBSPText& mSource;
    OBGenericRange<int> mSavedSelection;
    OBGenericPoint<int> mSavedViewPosition;
    std::string mDocumentName;
    bool mLaidOut = false;
};
