/*
 * Gives a scratch script the model's elements, prepares each one for it, then frames its text with
 * the model's page area.
 */
#include "Common/file-formats/xml-script/OBTemporaryScript.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"

OBTemporaryScript::OBTemporaryScript(OBSPText& model)
{
    mScript.SetElements(model.Elements().GetElements());
    for (OBElement& element : mScript.GetElements().GetElements())
        mScript.PrepareElement(&element);
    Text().SetFrame(model.PageAreaBounds());
}
