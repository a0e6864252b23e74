/*
 * Supplies a default factory whose products start with a path and no open descriptor.
 */
#include "Core/Common/streams/OBStreamFactory.h"

#include "Core/Common/files/OBFile.h"
#include "Core/Common/streams/OBPosixFileStreamImp.h"

namespace {

class OBPosixStreamFactory : public OBStreamFactory {
public:
    std::unique_ptr<OBFileStreamImp> Create(const OBFile& file) override
    {
        return std::make_unique<OBPosixFileStreamImp>(file.GetPath());
    }
};

} // namespace

OBStreamFactory& OBStreamFactory::Get()
{
    // The pointer is dropped because construction is relied on to register the object as
    // Instance(), dereferenced below.
    if (Instance() == nullptr)
        new OBPosixStreamFactory;
    return *Instance();
}
