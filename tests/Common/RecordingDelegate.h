// A collaboration delegate that records every token it is offered, by name and written out, and answers as told.
#pragma once

#include "Common/script-text/OBBaseToken.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextCommandDelegate.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingDelegate : public OBSPTextCommandDelegate {
public:
    explicit RecordingDelegate(std::int32_t answer) : mAnswer(answer) {}
    // A text tells its delegate when it goes, so a delegate attached this way leaves it first.
    ~RecordingDelegate() override
    {
        if (mText)
            mText->SetDelegate(nullptr);
    }
    RecordingDelegate(const RecordingDelegate&) = delete;
    RecordingDelegate& operator=(const RecordingDelegate&) = delete;

    void Attach(OBSPText& text)
    {
        mText = &text;
        text.SetDelegate(this);
    }

    using OBSPTextCommandDelegate::LeadingToken;
    using OBSPTextCommandDelegate::SequenceValue;

    std::int32_t Handle(OBBaseToken& token) override
    {
        OBMemObject memory;
        OBOStream stream(memory);
        token.Write(stream);
        mOffered.emplace_back(memory.GetData(), memory.GetData() + memory.GetSize());
        mNames.push_back(token.Name());
        mValues.push_back(token.Value());
        return mAnswer;
    }
    void EndSequence(OBBaseToken& token) override
    {
        mFinished.push_back(token.Name());
        OBSPTextCommandDelegate::EndSequence(token);
    }

    std::int32_t mAnswer;
    OBSPText* mText = nullptr;
    std::vector<std::string> mOffered;
    std::vector<std::string> mNames;
    std::vector<std::int32_t> mValues;
    std::vector<std::string> mFinished;
};
