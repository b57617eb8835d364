// Program entry: keeps the command line, creates the windows in their order
// and runs the message loop.
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include <QApplication>

#include "app/CreateForms.h"
#include "app/Nembrix1.h"

int main(int argc, char** argv) {
  // The canvas and its cached layers are pictures of several MB, made again
  // at every size the window takes while it starts. Kept in the heap once
  // freed instead of handed back to the system, their memory is reused
  // without the cost of mapping fresh pages for every one of them.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  // The first write to a fresh page is costly, and a start-up that opens a
  // drawing writes some 40 MB of them (the pictures, the drawing as read, its
  // tables). The heap is then grown by that much at once and the kernel asked
  // to back it with huge pages, each mapped in one fault instead of 512;
  // freed, the block stays in the heap (under the trim threshold) for
  // everything that follows. An empty start-up does not: each huge page the
  // window touches at all would stay resident whole while it waits.
  constexpr size_t kHugeHeap = size_t(40) << 20;
  constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
  void* block = argc > 1 ? std::malloc(kHugeHeap) : nullptr;
  if (block) {
    const uintptr_t from = (uintptr_t(block) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t to = (uintptr_t(block) + kHugeHeap) & ~(kHugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
  }
  QApplication qt(argc, argv);
  CommandLine = argc > 1 ? argv[1] : "";
  TApplication app;
  try {
    Application->Initialize();
    Application->Title = "Nembrix";
    CreateAllForms();
    Application->Run();
  } catch (const vcl::Exception& e) {
    Application->ShowException(e);
    return 0;
  }
  return 0;
}
