#include "Common/Script.h"
#include "platform/Window.h"
