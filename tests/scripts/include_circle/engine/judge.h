// An engine header; its source file includes the main window.
#pragma once
