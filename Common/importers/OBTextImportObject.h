// Reads plain text into a new script in three passes: a survey of line lengths and blank lines, a statistics pass
// that learns how this text lays out its dialogue and action, and the import, which gives each line an element and
// joins the lines that were only wrapped. The stream holds Mac OS Roman text.
#pragma once

#include "Common/importers/OBImportObject.h"
#include "Common/importers/OBTextImportLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OBITextStream;

class OBTextImportObject : public OBImportObject {
public:
    OBTextImportObject(OBSPText& target, OBITextStream& input, std::string fileName);

    // One line a step; the passes fill a quarter, a quarter and a half of the progress.
    bool DoStep(std::uint32_t& position) override;
    // Twice the stream's size.
    std::uint32_t GetStepCount() override;

private:
    enum Pass { kSurvey, kStatistics, kImport, kDone };
    struct IndentRecord {
        std::int32_t count;
        std::int32_t indentation;
        std::int32_t elementType;
    };
    struct TypeRecord {
        std::int32_t count;
        std::int32_t total;
        std::int32_t longest;
        std::int32_t average;
        std::int32_t elementType;
    };

    void InitSeparatorTable();
    bool SurveyStep();
    bool StatisticsStep();
    bool ImportStep();
    void BeginPass();
    void EndPass(Pass next);
    // Lines until one is not empty or the stream ends, into the record and raw line given.
    void ReadNonEmptyLine(OBTextImportLine& line, std::string& raw);
    void ReadNextLine();
    void RotateLines();
    // Sets the current line's element type; true when the decision is certain.
    bool Classify(OBTextImportLine& current, const OBTextImportLine& next, const OBTextImportLine& previous);
    bool ClassifyCapitals(OBTextImportLine& current, const OBTextImportLine& next, const OBTextImportLine& previous);
    // Nothing when the line is no character cue by these rules.
    std::optional<bool> ClassifyCue(OBTextImportLine& current, const OBTextImportLine& next);
    bool ClassifyMixedCase(OBTextImportLine& current, const OBTextImportLine& previous);
    void Accumulate(bool certain, const OBTextImportLine& current, const OBTextImportLine& previous);
    void Summarise();
    bool StartsParagraph(const OBTextImportLine& line, bool atEnd) const;
    void AppendLine(const std::string& raw, const OBTextImportLine& line, bool newParagraph);
    // -1 unknown, 0 near the Dialogue average, 1 shorter than it, 2 longer than any Dialogue line.
    std::int32_t CompareWithDialogue(std::int32_t length) const;
    std::int32_t TypeAtIndent(std::int32_t indentation) const;
    TypeRecord* FindTypeRecord(std::int32_t elementType);
    const TypeRecord* FindTypeRecord(std::int32_t elementType) const;

    OBSPText& mScript;
    OBITextStream& mText;
    std::int32_t mFileSize = 0;
    OBTextImportSeparators mSeparators{};
    bool mFitsNinety = false;
    std::int32_t mBlankPercentage = 0;
    std::vector<IndentRecord> mIndents;
    std::vector<TypeRecord> mTypes;
    std::int32_t mCapitalActions = 0;
    std::int32_t mMixedActions = 0;
    std::int32_t mSpacedDialogues = 0;
    std::int32_t mTightDialogues = 0;
    bool mCapitalActionMajority = false;
    bool mSpacedDialogueMajority = false;
    std::int32_t mLongestLine = 0;
    std::int32_t mBlankLines = 0;
    std::int32_t mLines = 0;
    Pass mPass = kSurvey;
    bool mPassBegun = false;
    bool mCollecting = false;
    bool mActLayout = false;
    OBTextImportLine mCurrent;
    OBTextImportLine mNext;
    OBTextImportLine mPrevious;
    std::int32_t mPosition = 0;
    std::string mCurrentRaw;
    std::string mNextRaw;
    bool mShortDialogue = false;
    std::int32_t mBlankLinesAfter = 0;
    // Where the paragraph being imported starts.
    std::int32_t mParagraphStart = 0;
};
