#include "Core/Common/strings/OBStringResource.h"

#include "Core/Common/xml/OBXMLStringMgr.h"

namespace {

class OBNumberedString : public OBStringResourceImp {
public:
    explicit OBNumberedString(std::int32_t number) : mNumber(number) {}
    std::string GetString() const override { return OBXMLStringMgr::Get().GetString(mNumber); }

private:
    std::int32_t mNumber;
};

class OBNumberedStringFactory : public OBStringResourceFactory {
public:
    std::unique_ptr<OBStringResourceImp> Create(std::int32_t number) override
    {
        return std::make_unique<OBNumberedString>(number);
    }
};

} // namespace

OBStringResourceFactory& OBStringResourceFactory::Get()
{
    if (Instance() == nullptr)
        new OBNumberedStringFactory;
    return *Instance();
}

OBStringResource::OBStringResource(std::int32_t number) : mImp(OBStringResourceFactory::Get().Create(number))
{
    OB_ASSERT(mImp != nullptr, "Core/Common/OBStringResource");
}
