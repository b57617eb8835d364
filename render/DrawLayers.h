// Cached layers of the work-area drawing: what a sequence of drawing calls
// put on the canvas, kept as a picture while everything it was drawn from
// stays the same, and laid over the canvas instead of drawing it again.
#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "render/DrawSupport.h"
#include "model/core/Records.h"

#include "vcl/graphics.h"

namespace draw {

// A 64-bit digest of what a layer is drawn from.
class KeyHash {
 public:
  void Bytes(const void* data, size_t size);
  template <class T>
  void Value(T v) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    uint64_t w = 0;
    std::memcpy(&w, &v, sizeof v < sizeof w ? sizeof v : sizeof w);
    mix(w);
  }
  uint64_t Get() const { return h_ ^ (h_ >> 29); }

 private:
  void mix(uint64_t w) {
    h_ ^= w;
    h_ *= 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 32;
  }
  uint64_t h_ = 0x6A09E667F3BCC908ull;
};

class CachedLayer {
 public:
  // Lays the layer over the canvas; first draws it with `render` when it was
  // drawn from something else (another key, canvas size or pen) or never.
  // Afterwards the canvas, its pen and the pen fields of the main window are
  // as `render` drawn on the canvas itself would leave them.
  template <class Render>
  void Draw(vcl::TCanvas& c, uint64_t key, Render render) {
    const uint64_t full = fullKey(c, key);
    if (!valid_ || full != key_) {
      begin(c, full);
      render();
      end(c);
    }
    layOver(c);
  }
  void Forget() { valid_ = false; }
  // Forgets the picture and lets go of its memory.
  void Release() {
    valid_ = false;
    image_ = QImage();
    spans_ = {};
  }

 protected:
  static uint64_t fullKey(const vcl::TCanvas& c, uint64_t key);
  // `clearNow` false: the layer is cleared later, by the caller row by row
  // (the canvas's PendingLayerClear) or whole (its ClearLayerNow), before
  // anything is drawn on it.
  void begin(vcl::TCanvas& c, uint64_t key, bool clearNow = true);
  // `spansKnown`: the drawing already found where the layer holds drawn pixels.
  void end(vcl::TCanvas& c, bool spansKnown = false);
  // `laid`: the layer was already laid over the picture, changing these
  // rectangles; only the widget is told.
  void layOver(vcl::TCanvas& c, const std::vector<QRect>* laid = nullptr) const;

  QImage image_;
  std::vector<vcl::TCanvas::Span> spans_;  // where the layer holds drawn pixels
  uint64_t key_ = 0;
  bool valid_ = false;
  // What the drawing left: the pen and brush, and the pen position and the
  // window's pen fields when the drawing set them.
  vcl::TCanvas::DrawingState state_;
  bool movedPen_ = false, setPenWidth_ = false, setPenColour_ = false, notified_ = false;
  int32_t penWidth_ = 0, penColour_ = 0;
  // The state the drawing started from, put back when it ends.
  vcl::TCanvas::DrawingState entry_;
  int32_t entryPenWidth_ = 0, entryPenColour_ = 0;
  uint64_t entryNotifications_ = 0;
};

// The window pixels an object drawn on the screen may set, widened by its pen
// (at least `entryPenWidth`) and a margin for rounding, inside a w x h image:
// nothing when it lies wholly off the image, anywhere when no box is worked
// out for its kind.
enum class Reach { Nothing, Box, Anywhere };
// `penWidth`, when given, gets the width of the pen it is drawn with.
Reach ReachOf(const DrawingObject& o, bool inRout, int entryPenWidth, int w, int h, int& left, int& top, int& right,
              int& bottom, int* penWidth = nullptr);
// The same kept for an object.
struct Reached {
  Reach reach = Reach::Nothing;
  int left = 0, top = 0, right = -1, bottom = -1;
};

// Records kept by object, numbered as the objects are now, that follow the
// removal of an object without moving every record after it at once: the
// place is noted, and the places noted are taken out in one pass over the
// records when there are many of them or the records are resized. Reads and
// writes give what a vector that erased each record at once would.
class KeptRecords {
 public:
  size_t size() const { return records_.size() - removed_.size(); }
  // New records are blank until written; records taken off the end take the
  // places noted with them.
  void resize(size_t n) {
    if (n < size()) settle();
    records_.resize(records_.size() - size() + n);
  }
  const DrawingObject& operator[](size_t i) const { return records_[at(i)]; }
  DrawingObject& operator[](size_t i) { return records_[at(i)]; }
  // Removes record i; the records after it move down one place.
  void Erase(size_t i);
  // The most places noted before they are taken out.
  static constexpr size_t kMostNoted = 32;

 private:
  // The place in records_ of record i: past every noted place at or before it.
  size_t at(size_t i) const {
    for (size_t r : removed_) {
      if (r > i) break;
      ++i;
    }
    return i;
  }
  void settle();
  std::vector<DrawingObject> records_;
  std::vector<size_t> removed_;  // places in records_ of records removed, rising
};

// The layer of the objects that are not selected. Besides the picture it
// keeps the records and flags it was drawn from: when only a few objects
// changed, it draws again just the rectangles their old and new pictures
// cover, with every object that may reach into them, in drawing order, so
// each pixel there gets the writes a whole drawing would give it.
// It also keeps the frame it was drawn in (view, drawing area, size): in
// another frame of the same zoom and origin (the window resized, the status
// lines shown or hidden, the view scrolled by whole pixels) every object is
// drawn by the same calls shifted by the scroll, so the picture is shifted,
// and only the rectangles of the objects the edges of the area or of the
// picture cut otherwise are drawn again. In a frame of another zoom or origin
// at the same scroll, an object whose drawing rounds to the same pixels as
// before keeps its picture; only the rectangles of the others are drawn again.
// Run on a drawing thread when a band of rows is drawn: (band, top, bottom),
// the rows [top, bottom).
using BandDone = std::function<void(int, int, int)>;
// Run before the rows [top, bottom) are drawn on: (top, bottom).
using PrepareRows = std::function<void(int, int)>;
// The most bands DrawOnThreads cuts the rows into.
constexpr int kMostBands = 16;

class ObjectsLayer : public CachedLayer {
 public:
  struct Drawing {
    // The objects the layer shows, in drawing order (kept until the next call).
    std::function<const std::vector<int32_t>&()> order;
    // Draws the objects of `order` on the canvas with DrawOnThreads, handing
    // it the arguments: where each object reaches (indexed by object, as
    // long as the table), what to do to rows before they are drawn on and
    // what when a band is drawn.
    std::function<bool(const std::vector<int32_t>&, Reached*, const PrepareRows&, const BandDone&)> all;
    // Draws one object on the current drawing target.
    std::function<void(int32_t)> one;
    // Whether the objects of `order` include a point; none given: perhaps.
    std::function<bool()> holdsPoint = nullptr;
  };
  // `key`: what the layer is drawn from besides the objects' own records,
  // flags and rout numbers and the frame.
  void Draw(vcl::TCanvas& c, uint64_t key, const Drawing& drawing);
  // The colour no drawing of an object leaves on the canvas's pen or brush
  // while the layer is drawn (see Draw).
  static constexpr vcl::TColor kNoColour = vcl::TColor(0x7E5B5B5B);
  // How the layer was brought up to date by the last Draw.
  enum class Update { Kept, Patched, Redrawn };
  Update LastUpdate() const { return last_; }
  // Whether the picture was drawn in the frame the canvas is in now.
  bool InFrame(const vcl::TCanvas& c) const { return valid_ && frame_ == frameOf(c); }
  // Whether a frame change could keep part of the picture: false after a
  // real zoom or pan, when every object is to be drawn again.
  bool MayKeepPart(const vcl::TCanvas& c) const { return valid_ && !movesEverything(frame_, frameOf(c)); }

  // A rectangle of window pixels.
  struct Box {
    int left, top, right, bottom;  // inclusive; left > right: nothing
  };

 private:
  // The records and flags kept: all of them, or those of the changed objects.
  void snapshot();
  // `flagsKept`: the flags kept are already those of every object.
  void update(const std::vector<int32_t>& changed, bool flagsKept = false);
  void drawWithColoursAside(vcl::TCanvas& c, uint64_t key, const Drawing& drawing);
  // `boxesAreGroups`: the boxes do not overlap and are drawn into as they are.
  void patch(vcl::TCanvas& c, const Drawing& drawing, const std::vector<int32_t>& order, const std::vector<Box>& boxes,
             const std::vector<int32_t>& changed, bool boxesAreGroups = false);

  // Where the picture was drawn.
  struct Frame {
    View view;
    Limits limits;
    int width, height;
    bool operator==(const Frame& o) const;
  };
  static Frame frameOf(const vcl::TCanvas& c);
  // Zoomed or panned from one frame to the other so that at most half the
  // picture lies where its objects' points move by less than half a pixel.
  static bool movesEverything(const Frame& was, const Frame& now);
  // An object the table removed since the mark, as the layer kept it.
  struct Gone {
    DrawingObject record;
    bool shown, inRout;
    Reached reached;
  };
  // Brings the layer from frame_ to `now`, drawing `order`, with `changed` (in order) and
  // `gone` the objects that changed or went since it was drawn; false, with
  // nothing done, when it is to be drawn again whole.
  bool reframe(vcl::TCanvas& c, const Frame& now, const Drawing& drawing, const std::vector<int32_t>& order,
               const std::vector<int32_t>& changed, const std::vector<Gone>& gone);

  KeptRecords records_;
  // Whether records_ holds, as of mark_, the record of every object that
  // selected_ does not mark.
  bool recordsKnown_ = false;
  std::vector<uint8_t> selected_, inRout_;
  std::vector<int32_t> routNumbers_;
  uint64_t changes_ = 0, mark_ = 0;
  // Brings what is kept by object to the table's numbering after the
  // removals since the mark (each removed object's kept record and flags
  // into `gone`), and gives the indices written since, as numbered now.
  // False when the table no longer knows them: every index is to be compared.
  bool followChanges(std::vector<int32_t>& written, std::vector<Gone>& gone);
  // The indices that may differ from the records and flags kept, in order:
  // those written, and those whose flags differ.
  // `flagsKept`: the flags kept are those of every object now, to the last.
  void mayHaveChanged(int32_t n, int32_t was, const std::vector<int32_t>& written, std::vector<int32_t>& out,
                      bool& flagsKept) const;
  // Where each object of the picture reaches, by object, when known: kept
  // from the drawing of the whole layer and brought up to date for the
  // objects that changed, so a patch does not work out every object's box.
  std::vector<Reached> reached_;
  bool reachedKnown_ = false;
  // The frame of the picture.
  Frame frame_{};
  // Drawn in bands, the rectangles of the picture that laying each band over
  // it changed.
  std::vector<QRect> laid_[kMostBands];
  vcl::TCanvas scratch_;
  Update last_ = Update::Redrawn;
};

// How the work area's layer of the objects that are not selected was brought
// up to date by the last repaint that used it.
ObjectsLayer::Update LastObjectsLayerUpdate();
// Lets go of every picture the work area keeps, so the next repaint draws
// each layer again.
void ForgetWorkAreaPictures();

// Layers of at least this many objects are drawn on several threads (one a
// core, up to eight); fewer are not worth starting threads for.
extern int64_t ThreadedFrom;
// A thread done with its part of the drawing while another still draws asks
// that one to share its rows when it has at least SharedFrom objects left.
extern int64_t SharedFrom;
// Above 0, each part shares its rows every ShareEvery objects as well, while
// parts remain (for tests: the sharing then happens whatever the timing).
extern int64_t ShareEvery;

// Draws the objects in order with `one` (which draws object i on the drawing
// target): on several threads when there are enough of them, each drawing a
// band of rows of the target itself, with the pixels and the pen, brush and
// window pen fields one thread would leave. On threads it works out where
// each object reaches; with `reached` (indexed by object) it writes that
// there and returns true. `prepare`, when given, runs before rows are drawn
// on, for every row once: on threads, for each band's rows on the band's
// thread; else once for all the target's rows. `done`, when given,
// runs on the thread of each band once the band is drawn, with the band's
// number (below kMostBands) and rows.
bool DrawOnThreads(const std::vector<int32_t>& order, const std::function<void(int32_t)>& one,
                   Reached* reached = nullptr, const PrepareRows& prepare = nullptr,
                   const BandDone& done = nullptr);

// Draws on `canvas` (which draws into an image of its own) the objects of
// `order` that reach into the rectangles `groups` (which do not overlap), as
// `reached` (indexed by object) says, each held to every rectangle it reaches
// into and started there from the same state, the first from `entry` and the
// pen fields given: the pixels inside the rectangles one thread drawing every
// object in order would give. On several threads, each a band of the
// rectangles' rows, when at least BoxesThreadedFrom objects reach into them
// and the order holds at least ThreadedFrom. `alongside` runs first, or on
// one more thread at the same time; it may draw on `canvas` held to no pixel.
// True when some drawing told the widget.
extern int64_t BoxesThreadedFrom;
bool DrawIntoBoxes(vcl::TCanvas& canvas, const vcl::TCanvas::DrawingState& entry, int32_t drawPenWidth,
                   int32_t savedPenColor, const std::vector<int32_t>& order, const Reached* reached,
                   const std::vector<ObjectsLayer::Box>& groups, const std::function<void(int32_t)>& one,
                   const std::function<void()>& alongside);

// Draws object i with `one` on c with the pen it finds in a drawing: the
// first of a drawing finds the canvas's, every later one the one-pixel pen
// its predecessor left.
void DrawOneAt(vcl::TCanvas& c, int entryPenWidth, bool first, const std::function<void(int32_t)>& one, int32_t i);

// What drawing objects one after another leaves besides pixels: the pen of
// the last, and the pen position, brush, saved pen colour and pen width field
// of the last objects that set them (the rest as at the entry).
struct LeftBehind {
  vcl::TCanvas::DrawingState state;
  bool movedPen = false, setPenColour = false, setPenWidth = false;
  int32_t penColour = 0, drawPenWidth = 0;
};
// Found by drawing the objects of `order` alone with `one`, from the last
// back until all is known, on `alone`: a canvas of the target's size whose
// pixels do not matter. `holdsPoint` false: the caller knows the order holds
// no point, the one kind that fills, so the brush is the entry's without a
// walk through the whole order to look for one.
LeftBehind WhatDrawingLeaves(vcl::TCanvas& alone, const vcl::TCanvas::DrawingState& entry,
                             const std::vector<int32_t>& order, const std::function<void(int32_t)>& one,
                             bool holdsPoint = true);

// Whether the layers may stand in for drawing: the fast routines are on and
// the view has not scrolled since the last move, so no object is to be
// erased (only a scroll has them erased at the view before).
bool LayersUsable();
// The digests of the two layers of the work area: the objects that are not
// selected (all but their records, flags and rout numbers and the frame,
// which the layer compares itself), and the rout arrows and grid drawn over
// every object.
uint64_t UnselectedObjectsKey();
uint64_t OverlaysKey(bool withArrows, bool withGrid, int32_t gridSpacing);

}  // namespace draw
