/*
 * Sets up a separate script with the element definitions and page area of a model text. The
 * definitions are copied, then prepared so that their styles exist in this script's own text.
 */
#include "Common/OBTemporaryScript.h"

#include "Common/OBElementList.h"
#include "Common/OBSPText.h"

OBTemporaryScript::OBTemporaryScript(OBSPText& model)
{
    mScript.SetElements(model.Elements().GetElements());
    for (OBElement& element : mScript.GetElements().GetElements())
        mScript.PrepareElement(&element);
    Text().SetFrame(model.PageAreaBounds());
}
