// What the benchmarks of the main window share: the program's windows on the
// offscreen platform, and a drawing of mixed objects spread over the area.
#pragma once
#include <cstdint>

// Creates every window (tracing off, start-up repaint phase over, metric
// screen scale), gives the drawing area the size asked for (0: as built) with
// a work area that fills it, then runs the benchmarks the command line picks.
int RunBenchmarks(int argc, char** argv, int areaWidth = 0, int areaHeight = 0);

// `count` lines, quarter arcs and full circles spread over an area of the
// given size at zoom 1, every fifth one routed.
void FillMixedDrawing(int32_t count, int areaWidth, int areaHeight);
