// A framed group with a caption; controls put inside it (SetParentControl) belong to its group, radio
// buttons choosing among themselves.
#pragma once

#include "platform/rbframework/Control.h"

#include <string>

class GroupBox : public Control {
public:
    explicit GroupBox(const std::string& caption = {});

    std::string Caption() const;
    void SetCaption(const std::string& caption);
};
