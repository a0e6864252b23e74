#include "Macintosh/collaboration/OMCollabSurroundings.h"

#include "Common/collab-session/OBCollabChatDialog.h"
#include "Common/collaboration/OBCollabFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBUserInteraction.h"

bool OMCollabSurroundings::RunHostDialog(OBNetworkAddress& /*address*/, std::string& /*userName*/)
{
    return false;
}

bool OMCollabSurroundings::RunJoinDialog(OBNetworkAddress& /*address*/, std::string& /*joinCode*/,
                                         std::string& /*userName*/)
{
    return false;
}

std::unique_ptr<OBCollabChatDialog> OMCollabSurroundings::CreateChatDialog(OBCollabChatController& /*chat*/)
{
    throw OBAssert(__LINE__, "Macintosh/OMCollabSurroundings", "The collaboration's chat window is not in the program yet");
}

std::string OMCollabSurroundings::GetLocalAddressText()
{
    return "127.0.0.1";
}

std::string OMCollabSurroundings::GetVersionText()
{
    return OBCollabFactory::Instance()->GetVersionText();
}

OBAnswer OMCollabSurroundings::Ask(const OBQuestion& question)
{
    return OBUserInteraction::Get().Ask(question);
}
