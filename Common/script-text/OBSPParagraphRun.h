// A script paragraph's own data: scene number, label, bookmark, scene title, summary and colour.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class OBSPParagraphRun : public OBAbstractParagraphRun, public OBStreamObject {
public:
    OBSPParagraphRun() = default;
    OBSPParagraphRun(OBGenericRange<std::int32_t> range, std::string number, std::string label, std::string bookmark,
                     std::int32_t value, std::string sceneTitle, std::int32_t transientValue);

    // The whole run from another script run; any other kind throws std::bad_cast.
    void AssignFrom(const OBAbstractParagraphRun& source) override;

    // Range, number, label, bookmark, value, summary, title and colour index, without field names. Reading
    // sets the range last.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // No text, no colour, no carried value and no user data, its own or its block's: nothing a file would lose.
    bool IsEmpty() const;

    std::string GetNumber() const { return mNumber; }
    void SetNumber(const std::string& number) { mNumber = number; }
    std::string GetLabel() const { return mLabel; }
    void SetLabel(const std::string& label) { mLabel = label; }
    std::string GetBookmark() const { return mBookmark; }
    void SetBookmark(const std::string& bookmark) { mBookmark = bookmark; }
    std::string GetSceneTitle() const { return mSceneTitle; }
    void SetSceneTitle(const std::string& title) { mSceneTitle = title; }
    std::string GetSceneSummary() const { return mSceneSummary; }
    void SetSceneSummary(const std::string& summary) { mSceneSummary = summary; }
    // -1 for none.
    std::int32_t GetColorIndex() const { return mColorIndex; }
    void SetColorIndex(std::int32_t index) { mColorIndex = index; }
    std::int32_t GetValue() const { return mValue; }
    void SetValue(std::int32_t value) { mValue = value; }
    std::int32_t GetTransientValue() const { return mTransientValue; }
    // The user data of the paragraphs inside the dual-dialogue block or omitted scene the paragraph holds, in their
    // order: the object's texts keep no paragraph data of their own.
    const std::vector<OBXMLUserDataList>& GetBlockUserData() const { return mBlockUserData; }
    void SetBlockUserData(std::vector<OBXMLUserDataList> data) { mBlockUserData = std::move(data); }

private:
    std::string mNumber;
    std::string mLabel;
    std::string mSceneTitle;
    std::string mSceneSummary;
    std::string mBookmark;
    std::int32_t mValue = 0;
    std::int32_t mTransientValue = 0;
    std::int32_t mColorIndex = -1;
    std::vector<OBXMLUserDataList> mBlockUserData;
};
