// The SceneNumberOptions section: where and in which font a script's scene numbers are printed.
#pragma once

#include "Core/Common/xml/OBXML.h"

class OBSceneNumberMgr;

// Without the element the options stay; a value that is not exactly "Yes" or "No", or no valid location, leaves its
// option. The font goes through the manager, so one not installed becomes the fallback font. The cursor ends where
// it started.
void OBReadSceneNumberOptions(OBXML& xml, OBSceneNumberMgr& numbers);
// The cursor stays where it was.
void OBWriteSceneNumberOptions(OBXML& xml, const OBSceneNumberMgr& numbers);
