// A collaboration delegate that records every token it is offered, by name and written out, and answers as told.
#pragma once

#include "Common/OBBaseToken.h"
#include "Common/OBSPTextCommandDelegate.h"
#include "Core/Common/Streams/OBMemObject.h"
#include "Core/Common/Streams/OBOStream.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingDelegate : public OBSPTextCommandDelegate {
public:
    explicit RecordingDelegate(std::int32_t answer) : mAnswer(answer) {}

    std::int32_t Delegate(OBBaseToken& token) override
    {
        OBMemObject memory;
        OBOStream stream(memory);
        token.Write(stream);
        mOffered.emplace_back(memory.GetData(), memory.GetData() + memory.GetSize());
        mNames.push_back(token.Name());
        mValues.push_back(token.Value());
        return mAnswer;
    }
    void Finished(OBBaseToken& token) override { mFinished.push_back(token.Name()); }

    std::int32_t mAnswer;
    std::vector<std::string> mOffered;
    std::vector<std::string> mNames;
    std::vector<std::int32_t> mValues;
    std::vector<std::string> mFinished;
};
