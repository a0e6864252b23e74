/*
 * Supplies the collaboration code with what it needs from the platform and the application, mostly
 * by passing a call straight on. SessionController goes the other way: it starts from the shared
 * factory instance and finds the controller that MakeController creates.
 */
#include "Macintosh/collaboration/OMCollabFactory.h"

#include "Common/collab-session/OBCollabController.h"
#include "Core/Macintosh/base/OMApp.h"
#include "Macintosh/collaboration/OMNetworkSocket.h"
#include "carbon-wrappers/OMCBundle.h"
#include "platform/toolbox/Cryptography.h"

OBCollabController* OMCollabFactory::SessionController()
{
    OBCollabFactory* factory = Instance();
    // Casting the pointer gives null for a controller of another type, where casting the reference
    // would throw.
    return factory ? dynamic_cast<OBCollabController*>(&factory->GetController()) : nullptr;
}

std::unique_ptr<OBNetworkSocketImp> OMCollabFactory::CreateSocketImp(OBNetworkSocket& owner)
{
    return std::make_unique<OMNetworkSocket>(owner);
}

std::string OMCollabFactory::GetVersionText()
{
    return OMCBundle().GetInfoString(CFSTR("CFBundleVersion"));
}

std::string OMCollabFactory::RandomBytes(std::size_t count)
{
    return SystemRandomBytes(count);
}

std::string OMCollabFactory::AuthenticationCode(std::string_view key, std::string_view message)
{
    return HmacSha256(key, message);
}

std::unique_ptr<OBCollabSession> OMCollabFactory::MakeController()
{
    return std::make_unique<OBCollabController>(mSurroundings);
}

bool OMCollabFactory::IsQuitting() const
{
    const OMApp* app = OMApp::GetInstance();
    // Without an application object the answer is false.
    return app && app->IsQuitting();
}
