// Creates every window of the program in its fixed order.
#pragma once

// The main window first (it becomes the application's main form), then the
// tool windows. Each constructor runs at once.
void CreateAllForms();
