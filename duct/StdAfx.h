#pragma once

// The platform interfaces every source of the program uses.
#include "Platform.h"
