// A main window whose header includes an engine header.
#pragma once
#include "engine/judge.h"
