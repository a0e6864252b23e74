#pragma once
#include "Common/Script.h"
