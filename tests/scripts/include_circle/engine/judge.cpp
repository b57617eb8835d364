#include "engine/judge.h"

#include "app/window.h"
