// The MoresAndContinueds section: the marks drawn where a page break splits a speech or a scene.
#pragma once

#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Core/Common/xml/OBXML.h"

class OBSPText;

// The section's own defaults: "(MORE)" and "(CONT'D)" on, "(CONTINUED)" and "CONTINUED:" off, in "Courier Ombrel" 12.
void MakeXMLMoreContinuedDefaults(OBMoreContinued& record);

// Always written; the cursor stays where it was.
void WriteMoresAndContinueds(OBXML& xml, const OBSPText& text);
// Always replaces the script's settings: the defaults overlaid by what the section holds. A switch reads "Yes" or
// "No" in any case; an empty mark keeps the default. The cursor ends where it started.
void ReadMoresAndContinueds(OBXML& xml, OBSPText& text);
