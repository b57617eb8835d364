"""DXF files for the DXF tests, made with ezdxf, and ezdxf's reading of ours.

  dxf_corpus.py make FOLDER   writes the corpus files into FOLDER
  dxf_corpus.py check FILE    reads FILE with ezdxf, audits it and prints
                              "errors N" and one line per entity of the
                              model space (name and its geometry, in the
                              file's units, WCS)
Exits with 3 when ezdxf is missing, so the tests that need it are skipped.
"""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(3)


def shapes(msp):
    """The shared figures; the last entity is the highest point, y = 100."""
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((20, 20), 5)
    msp.add_arc((40, 20), 10, 0, 90)
    msp.add_arc((60, 20), 10, 300, 30)
    msp.add_point((3, 4))


def blocks(doc, msp):
    """A block definition and its insert: neither is drawn."""
    block = doc.blocks.new(name="BOLT")
    block.add_line((0, 0), (50, 50))
    block.add_circle((0, 0), 3)
    msp.add_blockref("BOLT", (70, 70))


def top(msp):
    msp.add_point((0, 100))


def r12(folder):
    doc = ezdxf.new("R12")  # R12 carries no $MEASUREMENT: the program's unit is used
    msp = doc.modelspace()
    blocks(doc, msp)
    shapes(msp)
    top(msp)
    doc.saveas(folder + "/r12.dxf")


def r12_polyline(folder):
    """The older polyline (POLYLINE, VERTEX, SEQEND) as R12 writes it: a closed
    triangle, then a line, a text and a block insert."""
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (30, 0), (0, 40)], close=True)
    msp.add_line((50, 0), (50, 40))
    msp.add_text("NOTE")
    blocks(doc, msp)
    doc.saveas(folder + "/r12_polyline.dxf")


def r2000(folder, measurement, name):
    doc = ezdxf.new("R2000")
    doc.header["$MEASUREMENT"] = measurement
    doc.header["$INSUNITS"] = 4 if measurement else 1
    msp = doc.modelspace()
    blocks(doc, msp)
    shapes(msp)
    msp.add_lwpolyline([(0, 50), (10, 50), (10, 60)])  # open: two lines
    msp.add_lwpolyline([(20, 50), (30, 50), (30, 60), (20, 60)], close=True)  # closed: four lines
    # flag 129 is closed (1) plus linetype generation (128): still closed
    poly = msp.add_lwpolyline([(40, 50), (50, 50), (50, 60)], close=True)
    poly.dxf.flags = 129
    # bulge 1 from (60, 50) to (80, 50): a half circle below the chord, then a
    # line; vertex widths between the vertices are skipped, not an end
    msp.add_lwpolyline([(60, 50, 2, 2, 1), (80, 50, 2, 2, 0), (80, 60, 0, 0, 0)], format="xyseb")
    msp.add_ellipse((20, 80), major_axis=(10, 0), ratio=0.5, start_param=0, end_param=3.141592653589793)
    msp.add_ellipse((50, 80), major_axis=(0, 10), ratio=0.5, start_param=6.0, end_param=0.5)  # end below start
    msp.add_arc((90, 20), 5, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_circle((90, 40), 4, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_lwpolyline([(90, 60), (95, 60)], dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_xline((0, 0), (1, 1))  # not a LINE
    msp.add_text("LINE")
    top(msp)
    doc.saveas(folder + "/" + name)


def make(folder):
    r12(folder)
    r12_polyline(folder)
    r2000(folder, 1, "r2000_mm.dxf")
    r2000(folder, 0, "r2000_inch.dxf")


def f(v):
    return "%.6f" % v


def check(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("errors", len(auditor.errors))
    for e in doc.modelspace():
        t = e.dxftype()
        if t == "LINE":
            print(t, *map(f, (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)))
        elif t == "POINT":
            print(t, *map(f, (e.dxf.location.x, e.dxf.location.y)))
        elif t == "CIRCLE":
            print(t, *map(f, (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)))
        elif t == "ARC":
            print(t, *map(f, (e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle)))
        elif t == "LWPOLYLINE":
            points = [c for p in e.get_points("xy") for c in p]
            print(t, len(points) // 2, *map(f, points))
        else:
            print(t)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("make", "check"):
        sys.exit(2)
    make(sys.argv[2]) if sys.argv[1] == "make" else check(sys.argv[2])
