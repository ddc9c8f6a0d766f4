#!/usr/bin/python3
"""The braille font "Tastwerk Braille" (share/Fonts/TastwerkBraille.ttf).

The text panes show braille as the Unicode braille cells U+2800..U+28FF.
Common text fonts draw those cells with dots far smaller than the letters
beside them; this font draws every cell across the full line height, so a
cell reads at the text size the learner has chosen. It has all 256 cells
(dots 7 and 8 included) and .notdef, nothing else. It has no space: in a
pane the font stands before the print font, and spaces between print words
come from that one at their usual width.

Each cell is 2 columns of dot positions: dots 1 2 3 (7) in the left column
from top to bottom, dots 4 5 6 (8) in the right one. A cell of six dots has
three rows over the whole line height; a cell with dot 7 or 8 has four,
closer and with smaller dots. Only the raised dots are drawn, as filled
circles; U+2800 is blank. Every glyph has the same advance. The line metrics are
those of DejaVu Sans, so a line that mixes letters and cells keeps its height.

    tools/font/make_braille_font.py            write the font
    tools/font/make_braille_font.py --pruefen  build it in memory and compare
                                               with the file on disk; write nothing

Needs fontTools for /usr/bin/python3 (Debian: python3-fonttools). The output
depends only on the constants below and the fontTools version: the head
table's dates are fixed, so two runs give the same bytes.
"""

import calendar
import io
import math
import os
import sys

try:
    from fontTools.fontBuilder import FontBuilder
    from fontTools.misc.timeTools import timestampSinceEpoch
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import TTFont, newTable
except ImportError:
    print('Fehler: fontTools fehlt (Debian: apt-get install python3-fonttools)', file=sys.stderr)
    sys.exit(1)

HERE = os.path.dirname(os.path.abspath(__file__))
ZIEL = os.path.normpath(os.path.join(HERE, '..', '..', 'share', 'Fonts', 'TastwerkBraille.ttf'))

# --- Geometry, in font units -------------------------------------------------
# The line is DejaVu Sans's: 2048 units to the em, 1901 above the baseline and
# 483 below, no extra line gap. A cell of six dots (all the cells of German
# braille) fills that line: its three rows run from just below the ascender
# to just above the descender, so its dots are as large as the line allows.
# The margin above and below (a quarter pitch each) keeps two lines of cells
# further apart than two dots of one cell. A cell with dot 7 or 8 needs four
# rows in the same height: its rows are closer and its dots smaller. The two
# columns stand closer than the rows (0.8 of the six-dot pitch), and the
# advance leaves between neighbouring cells more than three times the room
# between the columns, so the cells never run together; it is about the
# width DejaVu Sans gives a cell, so lines keep their length.
UNITS_PER_EM = 2048
ASCENT = 1901          # above the baseline (hhea, OS/2 typo and win)
DESCENT = 483          # below the baseline
LINE_GAP = 0
LINE = ASCENT + DESCENT


def rows(count):
    """Pitch, dot diameter and row centres (top to bottom) of COUNT rows
    filling the line: count - 1 pitches, a dot of 0.62 pitch and a margin of
    a quarter pitch at either end."""
    pitch = LINE / (count - 1 + 0.62 + 0.5)
    dot = round(0.62 * pitch)
    margin = 0.25 * pitch
    top = ASCENT - margin - dot / 2
    return round(pitch), dot, [round(top - i * pitch) for i in range(count)]


PITCH6, DOT_DIAMETER6, ROWS6 = rows(3)
PITCH8, DOT_DIAMETER8, ROWS8 = rows(4)
COLUMN_PITCH = round(0.8 * PITCH6)
ADVANCE = 1555
COLUMNS = [round((ADVANCE - COLUMN_PITCH) / 2), round((ADVANCE + COLUMN_PITCH) / 2)]
# Lines of cells and neighbouring cells stay further apart than the dots
# within a cell.
assert 0.5 * PITCH6 > PITCH6 - DOT_DIAMETER6
assert ADVANCE - COLUMN_PITCH - DOT_DIAMETER6 > 3 * (COLUMN_PITCH - DOT_DIAMETER6)
assert ROWS6[-1] - DOT_DIAMETER6 / 2 > -DESCENT and ROWS8[-1] - DOT_DIAMETER8 / 2 >= -DESCENT

# Where each dot of a cell sits, as (column, row); Unicode gives dot n the bit
# 1 << (n - 1) of the code point's offset from U+2800.
DOT_PLACES = {
    1: (0, 0), 2: (0, 1), 3: (0, 2), 7: (0, 3),
    4: (1, 0), 5: (1, 1), 6: (1, 2), 8: (1, 3),
}

# Fixed dates for the head table (the day the font was first made), so that
# the bytes do not change from run to run.
MADE = timestampSinceEpoch(calendar.timegm((2025, 1, 1, 0, 0, 0)))

VERSION = '1.000'
NAMES = {
    'copyright': 'Copyright (c) Tastwerk',
    'familyName': 'Tastwerk Braille',
    'styleName': 'Regular',
    'uniqueFontIdentifier': 'Tastwerk Braille Regular %s' % VERSION,
    'fullName': 'Tastwerk Braille Regular',
    'version': 'Version %s' % VERSION,
    'psName': 'TastwerkBraille-Regular',
    'manufacturer': 'Tastwerk',
    'description': 'Unicode braille cells U+2800..U+28FF (8 dots) across the '
                   'full line height, made by tools/font/make_braille_font.py',
    'licenseDescription': 'This Font Software is licensed under the SIL Open '
                          'Font License, Version 1.1. This license is available '
                          'with a FAQ at: https://openfontlicense.org',
    'licenseInfoURL': 'https://openfontlicense.org',
}


def circle_offsets(diameter):
    """A circle around (0, 0) as 8 quadratic segments, clockwise (the
    direction of a TrueType outer contour), starting at the top.

    Returns (x, y, on_curve) in whole units. On-curve points lie on the
    circle every 45 degrees; the control point of each segment sits on the
    bisecting ray at r / cos(22.5 degrees), where the two tangents meet."""
    r = diameter / 2
    control = r / math.cos(math.pi / 8)
    points = []
    for k in range(8):
        a = math.pi / 2 - k * math.pi / 4
        points.append((round(r * math.cos(a)), round(r * math.sin(a)), True))
        a -= math.pi / 8
        points.append((round(control * math.cos(a)), round(control * math.sin(a)), False))
    return points


DOT6 = circle_offsets(DOT_DIAMETER6)
DOT8 = circle_offsets(DOT_DIAMETER8)


def draw_dot(pen, dot, cx, cy):
    start = dot[0]
    pen.moveTo((cx + start[0], cy + start[1]))
    # Each segment: its control point, then the next on-curve point (the
    # last segment ends where the contour began).
    for k in range(8):
        ctrl = dot[2 * k + 1]
        end = dot[(2 * k + 2) % 16]
        pen.qCurveTo((cx + ctrl[0], cy + ctrl[1]), (cx + end[0], cy + end[1]))
    pen.closePath()


def cell_glyph(pattern):
    """The glyph of the cell U+2800 + pattern: six dots over the whole line,
    eight dots on four closer rows."""
    eight = pattern >= 64
    dot, centres = (DOT8, ROWS8) if eight else (DOT6, ROWS6)
    pen = TTGlyphPen(None)
    for n in sorted(DOT_PLACES):
        if pattern & (1 << (n - 1)):
            column, row = DOT_PLACES[n]
            draw_dot(pen, dot, COLUMNS[column], centres[row])
    return pen.glyph()


def notdef_glyph():
    """A hollow box over the area of a full cell."""
    r = DOT_DIAMETER6 // 2
    left, right = COLUMNS[0] - r, COLUMNS[1] + r
    bottom, top = ROWS6[-1] - r, ROWS6[0] + r
    stroke = 80
    pen = TTGlyphPen(None)
    # Outer contour clockwise, inner one counter-clockwise.
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()
    pen.moveTo((left + stroke, bottom + stroke))
    pen.lineTo((right - stroke, bottom + stroke))
    pen.lineTo((right - stroke, top - stroke))
    pen.lineTo((left + stroke, top - stroke))
    pen.closePath()
    return pen.glyph()


def build():
    """The font file's bytes."""
    order = ['.notdef'] + ['uni%04X' % (0x2800 + p) for p in range(256)]
    cmap = {}
    glyphs = {'.notdef': notdef_glyph()}
    for p in range(256):
        name = 'uni%04X' % (0x2800 + p)
        cmap[0x2800 + p] = name
        glyphs[name] = cell_glyph(p)

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    # Keep the fixed dates when the font is written.
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    # Left side bearings come from the glyphs' bounding boxes (0 when empty).
    metrics = {}
    for name in order:
        g = glyphs[name]
        metrics[name] = (ADVANCE, g.xMin if g.numberOfContours else 0)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=LINE_GAP)
    fb.setupNameTable(NAMES)
    fb.setupOS2(
        version=4,
        achVendID='NONE',
        fsType=0,  # installable: no embedding restrictions
        fsSelection=0x00C0,  # REGULAR | USE_TYPO_METRICS
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=LINE_GAP,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        ulCodePageRange1=1,  # Latin 1, so that Windows lists the font at all
        usDefaultChar=0,
        usBreakChar=0x20,
    )
    fb.setupPost(isFixedPitch=1)
    fb.updateHead(created=MADE, modified=MADE, fontRevision=float(VERSION))
    # No hinting instructions: ask for smooth, unhinted rendering at all sizes.
    gasp = newTable('gasp')
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000A}  # DOGRAY | SYMMETRIC_SMOOTHING
    fb.font['gasp'] = gasp

    out = io.BytesIO()
    fb.save(out)
    return out.getvalue()


def differing_tables(new, old):
    """Tags of the tables in which two font files differ."""
    a, b = TTFont(io.BytesIO(new)), TTFont(io.BytesIO(old))
    tags = sorted(set(a.reader.keys()) | set(b.reader.keys()))
    return [t for t in tags
            if t not in a.reader or t not in b.reader or a.reader[t] != b.reader[t]]


def main(argv):
    pruefen = '--pruefen' in argv[1:]
    data = build()
    if pruefen:
        try:
            with open(ZIEL, 'rb') as f:
                old = f.read()
        except FileNotFoundError:
            print('Fehlt: %s' % ZIEL, file=sys.stderr)
            return 1
        if old != data:
            try:
                where = ', Tabellen ' + ' '.join(differing_tables(data, old))
            except Exception:  # the file on disk may be no font at all
                where = ''
            print('Anders als auf der Platte: %s%s' % (ZIEL, where), file=sys.stderr)
            return 1
    else:
        os.makedirs(os.path.dirname(ZIEL), exist_ok=True)
        with open(ZIEL, 'wb') as f:
            f.write(data)
    print('%s: %d Zellen, Vorschub %d, Zeilenabstand der Punkte %d (acht Punkte: %d), '
          'Spaltenabstand %d, Punktdurchmesser %d (acht Punkte: %d), Einheiten von %d je Geviert.'
          % (os.path.relpath(ZIEL), 256, ADVANCE, PITCH6, PITCH8, COLUMN_PITCH, DOT_DIAMETER6,
             DOT_DIAMETER8, UNITS_PER_EM))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
