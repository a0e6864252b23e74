// Makes a field take capitals only: typed letters a to z reach their host as A to Z.
#pragma once

#include "platform/framework/LAttachment.h"

class OMKeyUpperCaseAttachment : public LAttachment {
public:
    OMKeyUpperCaseAttachment();

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;
};
