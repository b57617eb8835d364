// The whole window layer, with its names brought into the program's scope as
// the original class library's were.
#pragma once
#include "vcl/controls.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/menus.h"
#include "vcl/printers.h"
#include "vcl/sysutils.h"
#include "vcl/types.h"

using namespace vcl;  // NOLINT: the program is written against these names
