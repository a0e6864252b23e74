// A peer broke the collaboration protocol: its connection is closed.
#pragma once

#include "Core/Common/base/OBException.h"

class OBCollabProtocolError : public OBException {
public:
    explicit OBCollabProtocolError(std::string reason) : OBException(std::move(reason), 0) {}
};
