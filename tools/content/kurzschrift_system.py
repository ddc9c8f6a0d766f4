#!/usr/bin/env python3
"""The whole of German Kurzschrift as liblouis writes it: every contraction
of the contracted tables (de-g2-detailed.ctb with its includes), with its
cells, its kind, where in a word it may stand, a rule text for learners and
example words, and a proposed teaching order in three materials
("Kurzschrift 1" to "Kurzschrift 3"). The lesson generators and
tools/content/abdeckung.py read it; nothing here writes a file.

    tools/content/kurzschrift_system.py            the step plan with its figures
    tools/content/kurzschrift_system.py --pruefen  check every entry against liblouis
                                                   and the tables; exit 1 on a fault

What counts as a contraction ("Kürzungsform") is decided by
`kuerzungsformen()`, from the tables themselves: every forward rule of the
word-level opcodes (always, word, begword, midword, endword, begmidword,
midendword, sufword, prfword, partword) whose braille is not the print
string letter for letter. Left out, each with its reason in `einordnen()`:
rules for punctuation, apostrophes and signs; single letters (c q x y ß
take dot 6 in Kurzschrift); the Vollschrift groups au eu ei äu ie ch sch st
(taught in Vollschrift); rules whose braille, with the dot 6 of the letter
sign left aside, is the Basisschrift or Vollschrift of the string (they
stop a contraction: "un" alone, "an" at the end of a word); the rules after
"# Ausnahmen" (foreign words and interjections spelled out); the Swiss
spellings with ss where the same rule is there with ß; and rules whose
braille is made of other contractions of the tables (all at the end of a
word = a + ll, falls alone = fall + s).

Every entry of KUERZUNGEN is one such form. The same print string may have
two forms: a one-cell word alone (auf, Punkte 1 6) and, with dot 2 in front,
the same word inside a longer one (Aufgabe). Positions ("stellung") are
"allein" (the whole word), "anfang", "mitte" and "ende" of a word; they come
from the opcodes and, where the German rules are narrower, from the rules
(liblouis keeps to them through its hyphenation patterns; the entry then
names words that show it, "gegenbeispiele").

`pruefen()` checks that the entries are exactly the forms of the tables,
that every example word is written by liblouis with the form at an allowed
place, that every one-cell word alone is its cell, that the step plan holds
every entry once, and that the recorded differences between liblouis and
the German rules still hold.
"""

import collections
import ctypes
import functools
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHARE = os.path.normpath(os.path.join(HERE, '..', '..', 'share'))
LIBLOUIS_TABELLE = 'unicode.dis,de-g2-detailed.ctb'
BASISSCHRIFT = 'unicode.dis,de-g0-detailed.utb'
VOLLSCHRIFT = 'unicode.dis,de-g1-detailed.ctb'
TABELLE = 'de-g2-detailed.ctb'
WOERTERBUCH = '/usr/share/dict/ngerman'

CAPITAL = '\u2828'   # dots 4 6
DOT6 = '\u2820'
BLANK = '\u2800'


class Fehler(Exception):
    pass


# --- liblouis ------------------------------------------------------------------

_louis = None


def _lib():
    global _louis
    if _louis is None:
        _louis = ctypes.CDLL('liblouis.so.20')
        if _louis.lou_charSize() != 4:
            raise Fehler('liblouis mit 16-Bit-Zeichen wird nicht unterstützt')
    return _louis


@functools.lru_cache(maxsize=None)
def louis(text, tabelle=LIBLOUIS_TABELLE):
    """liblouis's braille of text as Unicode cells, and for every cell the
    position in text of the rule that wrote it."""
    lib = _lib()
    n = len(text)
    w = ctypes.c_uint32
    inbuf = (w * (n + 1))(*[ord(c) for c in text])
    inlen = ctypes.c_int(n)
    cap = n * 8 + 16
    outbuf = (w * cap)()
    outlen = ctypes.c_int(cap)
    inpos = (ctypes.c_int * cap)()
    outpos = (ctypes.c_int * (n + 1))()
    cursor = ctypes.c_int(-1)
    dots_io, uc_brl = 64, 128
    if not lib.lou_translate(tabelle.encode(), inbuf, ctypes.byref(inlen), outbuf, ctypes.byref(outlen),
                             None, None, outpos, inpos, ctypes.byref(cursor), dots_io | uc_brl):
        raise Fehler('liblouis kann %r nicht übersetzen' % text)
    m = outlen.value
    return ''.join(chr(outbuf[i]) for i in range(m)), tuple(inpos[i] for i in range(m))


def zellen(text, tabelle=LIBLOUIS_TABELLE):
    return louis(text, tabelle)[0]


# --- the tables -------------------------------------------------------------------

OPCODES = ('always', 'word', 'begword', 'midword', 'endword', 'begmidword', 'midendword',
           'sufword', 'prfword', 'partword')
# Where each opcode lets a rule apply.
OPCODE_STELLUNG = {
    'always': {'allein', 'anfang', 'mitte', 'ende'}, 'partword': {'anfang', 'mitte', 'ende'},
    'word': {'allein'}, 'begword': {'anfang'}, 'midword': {'mitte'}, 'endword': {'ende'},
    'begmidword': {'anfang', 'mitte'}, 'midendword': {'mitte', 'ende'},
    'sufword': {'allein', 'anfang'}, 'prfword': {'allein', 'ende'},
}
STELLUNGEN = ('allein', 'anfang', 'mitte', 'ende')

Eintrag = collections.namedtuple('Eintrag', 'datei zeile opcode druck zellen ausnahme')


def tabellen_ordner():
    kandidaten = [p for p in os.environ.get('LOUIS_TABLEPATH', '').split(',') if p]
    kandidaten += ['/usr/share/liblouis/tables', '/usr/local/share/liblouis/tables']
    for k in kandidaten:
        if os.path.isfile(os.path.join(k, TABELLE)):
            return k
    raise Fehler('Die liblouis-Tabelle %s ist nicht zu finden' % TABELLE)


def punkte_zu_zellen(punkte):
    """'2-16a' -> '⠂⠡' (the virtual dots a and b are left out, as liblouis
    does in its output)."""
    out = []
    for teil in punkte.split('-'):
        bits = 0
        for d in teil:
            if d in '12345678':
                bits |= 1 << (int(d) - 1)
        out.append(chr(0x2800 + bits))
    return ''.join(out)


def _entschluesseln(s):
    s = re.sub(r'\\x([0-9a-fA-F]{4})', lambda m: chr(int(m.group(1), 16)), s)
    return s.replace('\\s', ' ')


@functools.lru_cache(maxsize=None)
def tabellen_eintraege(datei=TABELLE):
    """The forward rules of the word-level opcodes in datei and the files it
    includes, in the order liblouis reads them."""
    ordner = tabellen_ordner()
    gesehen = set()
    out = []

    def lies(name):
        if name in gesehen:
            return
        gesehen.add(name)
        ausnahme = False
        with open(os.path.join(ordner, name), encoding='utf-8') as f:
            for nr, zeile in enumerate(f, 1):
                s = zeile.strip()
                if s.startswith('#'):
                    # de-g2-core.cti lists foreign words and interjections last
                    ausnahme = ausnahme or s.startswith('# Ausnahmen')
                    continue
                t = s.split()
                if not t:
                    continue
                if t[0] == 'include':
                    lies(t[1])
                    continue
                vorsatz = set()
                while t and t[0] in ('nocross', 'noback', 'nofor'):
                    vorsatz.add(t.pop(0))
                if len(t) < 3 or t[0] not in OPCODES or 'nofor' in vorsatz:
                    continue
                out.append(Eintrag(name, nr, t[0], _entschluesseln(t[1]), punkte_zu_zellen(t[2]), ausnahme))

    lies(datei)
    return tuple(out)


VOLLSCHRIFT_GRUPPEN = {'au': '⠡', 'eu': '⠣', 'ei': '⠩', 'äu': '⠌', 'ie': '⠬', 'ch': '⠹', 'sch': '⠱', 'st': '⠾'}
BUCHSTABEN = 'abdefghijklmnoprstuvwzäöü'   # c q x y ß take dot 6 in Kurzschrift


def _ohne_punkt6(z):
    return z.replace(DOT6, '')


def einordnen(e):
    """What a rule of the tables is: 'kuerzung', or why it is no contraction
    of its own (see the module's docstring)."""
    d = e.druck
    if e.ausnahme:
        return 'ausnahme'
    if not all(c.isalpha() for c in d):
        return 'zeichen'
    if len(d) == 1 or d != d.lower():
        return 'buchstabe'
    if d in VOLLSCHRIFT_GRUPPEN:
        return 'vollschrift'
    z = _ohne_punkt6(e.zellen)
    if z in (_ohne_punkt6(zellen(d, BASISSCHRIFT)), _ohne_punkt6(zellen(d, VOLLSCHRIFT))):
        return 'buchstabenweise'
    return 'kuerzung'


@functools.lru_cache(maxsize=None)
def kuerzungsformen():
    """The contraction forms of the tables: {(print, cells): [rules]}."""
    roh = collections.OrderedDict()
    for e in tabellen_eintraege():
        if einordnen(e) == 'kuerzung':
            roh.setdefault((e.druck, e.zellen), []).append(e)
    # Swiss spelling: the same rule with ss for ß
    formen = collections.OrderedDict(
        (k, v) for k, v in roh.items() if not ('ss' in k[0] and (k[0].replace('ss', 'ß'), k[1]) in roh))
    # Rules made of other contractions steer liblouis; the learner writes
    # them with what he knows. Whole-word rules cannot stand inside a word.
    teile = [(b, BASISSCHRIFT_ZELLE[b]) for b in BUCHSTABEN] + list(VOLLSCHRIFT_GRUPPEN.items())
    teile += [k for k, v in formen.items() if any(e.opcode != 'word' for e in v)]
    return collections.OrderedDict(
        (k, v) for k, v in formen.items() if not _zusammengesetzt(k[0], k[1], [t for t in teile if t[0] != k[0]]))


def _zusammengesetzt(druck, z, teile):
    @functools.lru_cache(maxsize=None)
    def geht(i, j):
        if i == len(druck):
            return j == len(z)
        return any(druck.startswith(d, i) and z.startswith(c, j) and geht(i + len(d), j + len(c))
                   for d, c in teile)
    return geht(0, 0)


class _Basis(dict):
    def __missing__(self, b):
        self[b] = zellen(b, BASISSCHRIFT)
        return self[b]


BASISSCHRIFT_ZELLE = _Basis()


def form_stellung(druck, z):
    """Where liblouis's opcodes let the form (druck, z) apply: the positions
    of its rules, less those taken by another rule for the same letters
    (a whole-word rule 'auf' before 'always auf', 'endword an' spelling out
    an at the end of a word)."""
    eigene = set()
    andere = set()
    for e in tabellen_eintraege():
        if e.druck != druck:
            continue
        if e.zellen == z:
            eigene |= OPCODE_STELLUNG[e.opcode]
        elif e.opcode != 'always':
            andere |= OPCODE_STELLUNG[e.opcode]
    return eigene - andere if eigene - andere else eigene


@functools.lru_cache(maxsize=None)
def woerterbuch():
    try:
        with open(WOERTERBUCH, encoding='utf-8') as f:
            return frozenset(f.read().split())
    except OSError:
        raise Fehler('Das Wörterbuch %s fehlt (Debian: wngerman)' % WOERTERBUCH)


def ist_wort(w):
    return w in woerterbuch() or w.capitalize() in woerterbuch()


@functools.lru_cache(maxsize=None)
def einzelzellenwoerter():
    """{word: cell}: every print string of a contraction form that is a German
    word and that liblouis, standing alone, writes with one cell."""
    out = collections.OrderedDict()
    for (d, _z) in kuerzungsformen():
        if d in out:
            continue
        allein = zellen(d)
        if len(allein) == 1 and ist_wort(d):
            out[d] = allein
    return out


# --- the pieces of a translation ------------------------------------------------------

def teile(text):
    """liblouis's translation of text cut into pieces, one per rule:
    (start, letters, cells), letters in small letters. A capital sign goes
    with its letter's piece and is left out of the cells; a plain letter that
    a rule wrote together with a contraction is split off."""
    bekannt = set(kuerzungsformen()) | {(d, z) for d, z in VOLLSCHRIFT_GRUPPEN.items()}
    z, pos = louis(text)
    out = []
    i = 0
    while i < len(z):
        j = i
        while j + 1 < len(z) and pos[j + 1] == pos[i]:
            j += 1
        ende = pos[j + 1] if j + 1 < len(z) else len(text)
        start, buchst, c = pos[i], text[pos[i]:ende].lower(), z[i:j + 1]
        i = j + 1
        if c.startswith(CAPITAL) and len(c) > 1 and text[start:start + 1].isupper():
            c = c[1:]
        if (buchst, c) in bekannt:
            out.append((start, buchst, c))
            continue
        while len(buchst) > 1 and len(c) > 1 and BASISSCHRIFT_ZELLE[buchst[0]] == c[0] and buchst[0] in BUCHSTABEN \
                and (buchst, c) not in bekannt:
            out.append((start, buchst[0], c[0]))
            start, buchst, c = start + 1, buchst[1:], c[1:]
        hinten = []
        while len(buchst) > 1 and len(c) > 1 and buchst[-1] in BUCHSTABEN and BASISSCHRIFT_ZELLE[buchst[-1]] == c[-1] \
                and (buchst, c) not in bekannt:
            hinten.insert(0, (start + len(buchst) - 1, buchst[-1], c[-1]))
            buchst, c = buchst[:-1], c[:-1]
        out.append((start, buchst, c))
        out += hinten
    return out


def stelle(text, start, laenge):
    """'allein', 'anfang', 'mitte' or 'ende': where text[start:start+laenge]
    stands in its word (a word is a run of letters)."""
    vorn = start == 0 or not text[start - 1].isalpha()
    ende = start + laenge
    hinten = ende >= len(text) or not text[ende].isalpha()
    if vorn and hinten:
        return 'allein'
    return 'anfang' if vorn else 'ende' if hinten else 'mitte'


def verwendungen(text, druck, z):
    """The places where liblouis writes the form (druck, z) in text."""
    return [stelle(text, s, len(b)) for s, b, c in teile(text) if b == druck and c == z]


# --- the inventory -----------------------------------------------------------------------

ARTEN = {
    'lautgruppe': 'zwei Buchstaben in einer Zelle (er, en, ll, ck)',
    'silbe': 'drei Buchstaben in einer Zelle, die keine Vor- oder Nachsilbe sind (ach, ein, ich)',
    'vorsilbe': 'Vorsilbe am Wortanfang (be-, ver-, ent-, ex-, pro-)',
    'nachsilbe': 'Nachsilbe (-ung, -heit, -keit, -lich, -ation ...)',
    'einzelzellenwort': 'ein Wort in einer Zelle, nur wenn es allein steht (und, das, ist)',
    'kurzwort_im_wort': 'ein Wort einer Zelle mitten in einem längeren Wort: Punkt 2 davor (Aufgabe)',
    'kurzwort': 'ein ganzes Wort in zwei oder drei Zellen, oft auch im Wort (wir, sind, zusammen)',
    'stamm': 'ein Wortstamm, in allen Wörtern mit diesem Stamm (arbeit, hab, hatt)',
    'umlautform': 'der Stamm mit Umlaut: Punkt 5 davor (fähr, fäll, größ)',
}

Kuerzung = collections.namedtuple('Kuerzung', 'name druck zellen art stellung regel beispiele gegenbeispiele')


def K(name, druck, z, art, stellung, regel, beispiele, gegenbeispiele=()):
    return Kuerzung(name, druck, z, art, tuple(stellung.split()), regel, tuple(beispiele), tuple(gegenbeispiele))


# Rules that hold for every contraction; the lessons say them where they fit.
ALLGEMEINE_REGELN = [
    'Eine Kürzung steht nie über die Fuge eines zusammengesetzten Wortes hinweg (Haus|tür, Mittags|tief) '
    'und nie über die Grenze einer Sprechsilbe (be|urteilen, Muse|um).',
    'Ein Wort in einer Zelle gilt nur, wenn es allein steht; dieselbe Zelle im Wort ist ein Buchstabe oder eine '
    'Lautgruppe: [u] allein heißt und, im Wort ist es u.',
    'Steht ein Kurzwort mitten in einem längeren Wort, bekommt es Punkt 2 davor: auf allein Punkte 1 6, '
    'Aufgabe mit Punkt 2 und Punkten 1 6.',
    'Punkt 5 vor einem Wortstamm zeigt seinen Umlaut: fahr mit Punkt 2, fähr mit Punkt 5.',
    'Die Buchstaben c, q, x, y und ß bekommen in der Kurzschrift Punkt 6 davor, weil ihre Zellen Kürzungen sind.',
]

# Each entry: name, print, cells (as liblouis writes them), kind, where it may
# stand, rule text for learners, example words (liblouis uses the form there),
# and optional words that show a place where the German rules forbid it.
# Made from the tables by a scratch run of this module's functions and looked
# over by hand; pruefen() keeps it honest.
KUERZUNGEN = [
    K('aber', 'aber', '⠁', 'einzelzellenwort', 'allein',
      'aber: Punkt 1, nur als ganzes Wort; im Wort ist dieselbe Zelle a.',
      ('Die Wohnung ist klein, aber gemütlich.', 'aber', 'aber gern', 'Es ist kalt, aber schön.')),
    K('aber (im Wort)', 'aber', '⠂⠁', 'kurzwort_im_wort', 'anfang mitte ende',
      'aber im Wort: Punkt 2 vor der Zelle des Wortes aber (Punkt 1); allein steht aber ohne Punkt 2.',
      ('Aberwitz', 'abermals')),
    K('ach', 'ach', '⠰', 'silbe', 'mitte ende',
      'ach: Punkte 5 6; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Nacht', 'nach')),
    K('al', 'al', '⠒', 'lautgruppe', 'anfang mitte',
      'al: Punkte 2 5; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('kalt', 'bald', 'alt')),
    K('all', 'all', '⠁', 'stamm', 'anfang mitte',
      'Wortstamm all: Punkt 1, dieselbe Zelle wie a; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('alles', 'alle', 'zuallererst')),
    K('als', 'als', '⠩', 'einzelzellenwort', 'allein',
      'als: Punkte 1 4 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ei.',
      ('8 ist mehr als 6.', '100 ist mehr als 10.', '3 ist weniger als 5.')),
    K('also', 'also', '⠁⠕', 'kurzwort', 'allein anfang mitte ende',
      'also: a, o (Punkt 1; Punkte 1 3 5); allein und überall im Wort.',
      ('also', 'also gut')),
    K('an', 'an', '⠖', 'lautgruppe', 'allein anfang mitte',
      'an: Punkte 2 3 5; allein, am Wortanfang und im Wortinnern, nie am Wortende. Allein steht die Zelle für das Wort an.',
      ('an', 'dann', 'Anna')),
    K('ander', 'ander', '⠂⠻', 'stamm', 'allein anfang mitte ende',
      'Wortstamm ander: Punkt 2, er (Punkt 2; Punkte 1 2 4 5 6); allein und überall im Wort.',
      ('anders', 'andere', 'woanders')),
    K('ar', 'ar', '⠴', 'lautgruppe', 'anfang mitte',
      'ar: Punkte 3 5 6; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('warm', 'Garten', 'Arm')),
    K('arbeit', 'arbeit', '⠴⠃', 'stamm', 'allein anfang mitte ende',
      'Wortstamm arbeit: ar, b (Punkte 3 5 6; Punkte 1 2); allein und überall im Wort.',
      ('Arbeit', 'arbeiten', 'Endarbeit', 'abarbeite')),
    K('ation', 'ation', '⠐⠝', 'nachsilbe', 'allein anfang mitte ende',
      'Nachsilbe -ation: Punkt 5, n (Punkt 5; Punkte 1 3 4 5); allein und überall im Wort.',
      ('international', 'national', 'Nation')),
    K('ativ', 'ativ', '⠐⠧', 'nachsilbe', 'allein anfang mitte ende',
      'Nachsilbe -ativ: Punkt 5, v (Punkt 5; Punkte 1 2 3 6); allein und überall im Wort.',
      ('Dativ', 'Stativ')),
    K('auch', 'auch', '⠌', 'einzelzellenwort', 'allein',
      'auch: Punkte 3 4, nur als ganzes Wort; im Wort ist dieselbe Zelle äu.',
      ('ich bin müde; du auch?', 'ich auch')),
    K('auf', 'auf', '⠡', 'einzelzellenwort', 'allein',
      'auf: Punkte 1 6, nur als ganzes Wort; im Wort ist dieselbe Zelle au.',
      ('ich warte auf dich', 'Ich stehe um 7 Uhr auf.', 'Ich freue mich auf dich.')),
    K('auf (im Wort)', 'auf', '⠂⠡', 'kurzwort_im_wort', 'anfang mitte ende',
      'auf im Wort: Punkt 2 vor der Zelle des Wortes auf (Punkte 1 6); allein steht auf ohne Punkt 2.',
      ('Aufgabe', 'Aufgaben', 'drauf', 'drauflos')),
    K('be', 'be', '⠆', 'vorsilbe', 'anfang mitte',
      'Vorsilbe be-: Punkte 2 3; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('beginnt', 'bellt', 'Tabelle')),
    K('bei', 'bei', '⠃', 'einzelzellenwort', 'allein',
      'bei: Punkte 1 2, nur als ganzes Wort; im Wort ist dieselbe Zelle b.',
      ('bleib bei mir', 'ich bin bei dir', 'Wir sind heute bei Tante Anna.')),
    K('bei (im Wort)', 'bei', '⠂⠃', 'kurzwort_im_wort', 'anfang mitte ende',
      'bei im Wort: Punkt 2 vor der Zelle des Wortes bei (Punkte 1 2); allein steht bei ohne Punkt 2.',
      ('Beispiel', 'Beispiele', 'vorbei', 'vorbeizog')),
    K('beid', 'beid', '⠃⠙', 'stamm', 'allein anfang mitte ende',
      'Wortstamm beid: b, d (Punkte 1 2; Punkte 1 4 5); allein und überall im Wort.',
      ('beide', 'beiden')),
    K('beim', 'beim', '⠃⠍', 'kurzwort', 'allein',
      'beim: b, m (Punkte 1 2; Punkte 1 3 4); nur als ganzes Wort.',
      ('beim Essen', 'beim Arzt')),
    K('besonder', 'besonder', '⠆', 'stamm', 'allein anfang mitte ende',
      'Wortstamm besonder: Punkte 2 3; allein und überall im Wort.',
      ('besonders', 'besondere', 'insbesondere')),
    K('besser', 'besser', '⠎⠎', 'stamm', 'allein anfang mitte ende',
      'Wortstamm besser: s, s (Punkte 2 3 4; Punkte 2 3 4); allein und überall im Wort.',
      ('verbessern', 'besser', 'bessere')),
    K('bis', 'bis', '⠃⠎', 'kurzwort', 'allein anfang mitte ende',
      'bis: b, s (Punkte 1 2; Punkte 2 3 4); allein und überall im Wort.',
      ('bis', 'bisher')),
    K('bist', 'bist', '⠃⠾', 'kurzwort', 'allein anfang mitte ende',
      'bist: b, st (Punkte 1 2; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('bist', 'wo bist du', 'du bist gut')),
    K('bleib', 'bleib', '⠃⠃', 'stamm', 'allein anfang mitte ende',
      'Wortstamm bleib: b, b (Punkte 1 2; Punkte 1 2); allein und überall im Wort.',
      ('bleibt', 'bleiben')),
    K('brauch', 'brauch', '⠂⠌', 'stamm', 'allein anfang mitte ende',
      'Wortstamm brauch: Punkt 2, äu (Punkt 2; Punkte 3 4); allein und überall im Wort.',
      ('brauchst', 'brauche', 'gebrauchen')),
    K('brief', 'brief', '⠃⠋', 'stamm', 'allein anfang mitte ende',
      'Wortstamm brief: b, f (Punkte 1 2; Punkte 1 2 4); allein und überall im Wort.',
      ('Brief', 'Briefe', 'Eilbrief')),
    K('bring', 'bring', '⠃⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm bring: b, g (Punkte 1 2; Punkte 1 2 4 5); allein und überall im Wort.',
      ('bringt', 'bringe')),
    K('bräuch', 'bräuch', '⠐⠌', 'umlautform', 'allein anfang mitte ende',
      'bräuch: Punkt 5, äu (Punkt 5; Punkte 3 4); Punkt 5 statt Punkt 2 wie bei brauch zeigt den Umlaut, allein und überall im Wort.',
      ('Bräuche', 'Bräuchen', 'Gebräuche')),
    K('charakter', 'charakter', '⠹⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm charakter: ch, k (Punkte 1 4 5 6; Punkte 1 3); allein und überall im Wort.',
      ('Charakter', 'Charaktere')),
    K('ck', 'ck', '⠨', 'lautgruppe', 'mitte ende',
      'ck: Punkte 4 6, dieselbe Zelle wie das Großschreibzeichen; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Zucker', 'schmeckt', 'Frühstück')),
    K('dabei', 'dabei', '⠙⠃', 'kurzwort', 'allein anfang mitte ende',
      'dabei: d, b (Punkte 1 4 5; Punkte 1 2); allein und überall im Wort.',
      ('dabei', 'dabeistehe')),
    K('dadurch', 'dadurch', '⠙⠙', 'kurzwort', 'allein',
      'dadurch: d, d (Punkte 1 4 5; Punkte 1 4 5); nur als ganzes Wort.',
      ('dadurch wird es besser', 'Er kam dadurch zu spät.')),
    K('dafür', 'dafür', '⠙⠋', 'kurzwort', 'allein anfang mitte ende',
      'dafür: d, f (Punkte 1 4 5; Punkte 1 2 4); allein und überall im Wort.',
      ('dafür', 'dafürhalten')),
    K('dagegen', 'dagegen', '⠙⠛', 'kurzwort', 'allein anfang mitte ende',
      'dagegen: d, g (Punkte 1 4 5; Punkte 1 2 4 5); allein und überall im Wort.',
      ('dagegen', 'Ich bin dagegen.', 'nichts dagegen')),
    K('daher', 'daher', '⠙⠓', 'kurzwort', 'allein anfang mitte ende',
      'daher: d, h (Punkte 1 4 5; Punkte 1 2 5); allein und überall im Wort.',
      ('daher', 'ebendaher')),
    K('damit', 'damit', '⠙⠍', 'kurzwort', 'allein anfang mitte ende',
      'damit: d, m (Punkte 1 4 5; Punkte 1 3 4); allein und überall im Wort.',
      ('damit', 'damit es klappt', 'Was machst du damit?')),
    K('dank', 'dank', '⠙⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm dank: d, k (Punkte 1 4 5; Punkte 1 3); allein und überall im Wort.',
      ('danke', 'Danke', 'Dank', 'Gedanke')),
    K('darauf', 'darauf', '⠙⠡', 'kurzwort', 'allein anfang mitte ende',
      'darauf: d, au (Punkte 1 4 5; Punkte 1 6); allein und überall im Wort.',
      ('darauf', 'daraufhin')),
    K('darüber', 'darüber', '⠙⠳', 'kurzwort', 'allein anfang mitte ende',
      'darüber: d, ü (Punkte 1 4 5; Punkte 1 2 5 6); allein und überall im Wort.',
      ('darüber', 'Wir reden darüber.', 'darüber hinaus')),
    K('das', 'das', '⠙', 'einzelzellenwort', 'allein',
      'das: Punkte 1 4 5, nur als ganzes Wort; im Wort ist dieselbe Zelle d.',
      ('das ist süß', 'das war gut', 'was ist das')),
    K('dass', 'dass', '⠮', 'einzelzellenwort', 'allein',
      'dass: Punkte 2 3 4 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ent.',
      ('schön, dass du da bist!', 'Ich weiß, dass es regnet.')),
    K('davon', 'davon', '⠙⠧', 'kurzwort', 'allein anfang mitte ende',
      'davon: d, v (Punkte 1 4 5; Punkte 1 2 3 6); allein und überall im Wort.',
      ('davon', 'davonfuhr')),
    K('dazu', 'dazu', '⠙⠵', 'kurzwort', 'allein anfang mitte ende',
      'dazu: d, z (Punkte 1 4 5; Punkte 1 3 5 6); allein und überall im Wort.',
      ('dazu', 'Nimm Milch dazu.')),
    K('dem', 'dem', '⠷', 'einzelzellenwort', 'allein',
      'dem: Punkte 1 2 3 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle em.',
      ('Ich fahre gern mit dem ICE.', 'auf dem markt ist viel los.', 'Das Auto steht vor dem Haus.')),
    K('dem (im Wort)', 'dem', '⠂⠷', 'kurzwort_im_wort', 'anfang mitte ende',
      'dem im Wort: Punkt 2 vor der Zelle des Wortes dem (Punkte 1 2 3 5 6); allein steht dem ohne Punkt 2.',
      ('trotzdem', 'außerdem', 'demnach')),
    K('demokrat', 'demokrat', '⠙⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm demokrat: d, t (Punkte 1 4 5; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Demokrat', 'Demokraten')),
    K('den', 'den', '⠑', 'einzelzellenwort', 'allein',
      'den: Punkte 1 5, nur als ganzes Wort; im Wort ist dieselbe Zelle e.',
      ('Wir gehen in den Wald.', 'Das Kind sucht den Ball.', 'Übung macht den Meister.')),
    K('denen', 'denen', '⠑⠉', 'kurzwort', 'allein',
      'denen: e, en (Punkte 1 5; Punkte 1 4); nur als ganzes Wort.',
      ('mit denen', 'die Kinder, denen ich helfe')),
    K('denn', 'denn', '⠙⠝', 'kurzwort', 'allein anfang mitte ende',
      'denn: d, n (Punkte 1 4 5; Punkte 1 3 4 5); allein und überall im Wort.',
      ('denn', 'Was ist denn los?', 'denn es regnet')),
    K('der', 'der', '⠗', 'einzelzellenwort', 'allein',
      'der: Punkte 1 2 3 5, nur als ganzes Wort; im Wort ist dieselbe Zelle r.',
      ('Der Zug kommt.', 'Der Hund bellt.', 'Der PC ist neu.')),
    K('des', 'des', '⠄', 'einzelzellenwort', 'allein',
      'des: Punkt 3, nur als ganzes Wort.',
      ('am Ende des Tages', 'das Haus des Vaters')),
    K('dessen', 'dessen', '⠙⠮', 'kurzwort', 'allein anfang mitte ende',
      'dessen: d, ent (Punkte 1 4 5; Punkte 2 3 4 6); allein und überall im Wort.',
      ('dessen', 'indessen', 'dessentwegen')),
    K('deutsch', 'deutsch', '⠙⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm deutsch: d, sch (Punkte 1 4 5; Punkte 1 5 6); allein und überall im Wort.',
      ('Deutsch', 'deutsch', 'deutsche', 'undeutsch')),
    K('die', 'die', '⠬', 'einzelzellenwort', 'allein',
      'die: Punkte 3 4 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ie.',
      ('die fee', 'die idee', 'die eiche')),
    K('dies', 'dies', '⠬', 'stamm', 'anfang mitte',
      'Wortstamm dies: Punkte 3 4 6; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('diese', 'diesem')),
    K('dir', 'dir', '⠙⠗', 'kurzwort', 'allein',
      'dir: d, r (Punkte 1 4 5; Punkte 1 2 3 5); nur als ganzes Wort.',
      ('ich helfe dir', 'ich bin bei dir', 'wie geht es dir')),
    K('doch', 'doch', '⠙⠹', 'kurzwort', 'allein',
      'doch: d, ch (Punkte 1 4 5; Punkte 1 4 5 6); nur als ganzes Wort.',
      ('komm doch mit', 'Das ist doch schön.')),
    K('druck', 'druck', '⠙⠨', 'stamm', 'allein anfang mitte ende',
      'Wortstamm druck: d, ck (Punkte 1 4 5; Punkte 4 6); allein und überall im Wort.',
      ('Ausdruck', 'druck', 'Abdrucks')),
    K('drück', 'drück', '⠐⠙⠨', 'umlautform', 'allein anfang mitte ende',
      'drück: Punkt 5, d, ck (Punkt 5; Punkte 1 4 5; Punkte 4 6); Punkt 5 vor der Kürzung druck zeigt den Umlaut, allein und überall im Wort.',
      ('drücken', 'drücke')),
    K('durch', 'durch', '⠹', 'einzelzellenwort', 'allein',
      'durch: Punkte 1 4 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ch.',
      ('Neun Mäuse laufen durch die Küche.', 'durch den Wald')),
    K('durch (im Wort)', 'durch', '⠂⠹', 'kurzwort_im_wort', 'anfang mitte ende',
      'durch im Wort: Punkt 2 vor der Zelle des Wortes durch (Punkte 1 4 5 6); allein steht durch ohne Punkt 2.',
      ('durchs', 'wodurch')),
    K('dürf', 'dürf', '⠂⠙', 'stamm', 'allein anfang mitte ende',
      'Wortstamm dürf: Punkt 2, d (Punkt 2; Punkte 1 4 5); allein und überall im Wort.',
      ('dürfen', 'dürft', 'bedürfe')),
    K('ebenso', 'ebenso', '⠑⠕', 'kurzwort', 'allein anfang mitte ende',
      'ebenso: e, o (Punkte 1 5; Punkte 1 3 5); allein und überall im Wort.',
      ('ebenso', 'ebenso gut', 'Ich ebenso.')),
    K('eh', 'eh', '⠶', 'lautgruppe', 'mitte',
      'eh: Punkte 2 3 5 6; nur im Wortinnern, nie am Anfang oder Ende.',
      ('geht', 'gehen', 'gehe')),
    K('ein', 'ein', '⠫', 'silbe', 'allein anfang mitte ende',
      'ein: Punkte 1 2 4 6; allein und überall im Wort. Allein steht die Zelle für das Wort ein.',
      ('ein', 'eine', 'Meine')),
    K('einander', 'einander', '⠂⠫', 'kurzwort', 'allein anfang mitte ende',
      'einander: Punkt 2, ein (Punkt 2; Punkte 1 2 4 6); allein und überall im Wort.',
      ('einander', 'miteinander')),
    K('el', 'el', '⠽', 'lautgruppe', 'allein anfang mitte ende',
      'el: Punkte 1 3 4 5 6, dieselbe Zelle wie y; überall im Wort, am Anfang, innen und am Ende.',
      ('Äpfel', 'Apfelkuchen', 'Eltern')),
    K('em', 'em', '⠷', 'lautgruppe', 'allein anfang mitte ende',
      'em: Punkte 1 2 3 5 6; überall im Wort, am Anfang, innen und am Ende.',
      ('einem', 'Dezember', 'empfehlen')),
    K('en', 'en', '⠉', 'lautgruppe', 'allein anfang mitte ende',
      'en: Punkte 1 4, dieselbe Zelle wie c; überall im Wort, am Anfang, innen und am Ende.',
      ('gehen', 'Abend', 'Ente')),
    K('ent', 'ent', '⠮', 'vorsilbe', 'anfang',
      'Vorsilbe ent-: Punkte 2 3 4 6; nur am Wortanfang.',
      ('Entschuldigung', 'entlanggelaufen', 'entdecken')),
    K('er', 'er', '⠻', 'lautgruppe', 'allein anfang mitte ende',
      'er: Punkte 1 2 4 5 6; allein und überall im Wort. Allein steht die Zelle für das Wort er.',
      ('er', 'gern', 'Wasser', 'erfand')),
    K('es', 'es', '⠿', 'lautgruppe', 'allein anfang mitte ende',
      'es: Punkte 1 2 3 4 5 6; allein und überall im Wort. Allein steht die Zelle für das Wort es.',
      ('es', 'lese', 'alles')),
    K('etwa', 'etwa', '⠑⠁', 'kurzwort', 'allein anfang mitte ende',
      'etwa: e, a (Punkte 1 5; Punkt 1); allein und überall im Wort.',
      ('etwa', 'etwaig')),
    K('etwas', 'etwas', '⠞⠺', 'kurzwort', 'allein anfang mitte ende',
      'etwas: t, w (Punkte 2 3 4 5; Punkte 2 4 5 6); allein und überall im Wort.',
      ('etwas', 'irgendetwas')),
    K('ex', 'ex', '⠭', 'vorsilbe', 'anfang',
      'Vorsilbe ex-: Punkte 1 3 4 6, die Zelle des x; nur am Wortanfang. Als Vorsilbe steht die Zelle ohne Buchstabenzeichen, '
      'das x allein oder in einem anderen Wort (Text) hat es.',
      ('Exil', 'Exot')),
    K('fall', 'fall', '⠋⠟', 'stamm', 'allein anfang mitte ende',
      'Wortstamm fall: f, ll (Punkte 1 2 4; Punkte 1 2 3 4 5); allein und überall im Wort.',
      ('fallen', 'Fall', 'Unfall', 'gefallen')),
    K('fahr', 'fahr', '⠂⠗', 'stamm', 'allein anfang mitte ende',
      'Wortstamm fahr: Punkt 2, r (Punkt 2; Punkte 1 2 3 5); allein und überall im Wort.',
      ('fahren', 'fahre', 'Abfahrt', 'Gefahr')),
    K('falls', 'falls', '⠋', 'nachsilbe', 'mitte ende',
      'Nachsilbe -falls: Punkte 1 2 4, dieselbe Zelle wie f; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('ebenfalls', 'jedenfalls')),
    K('fertig', 'fertig', '⠋⠘', 'stamm', 'allein anfang mitte ende',
      'Wortstamm fertig: f, ig (Punkte 1 2 4; Punkte 4 5); allein und überall im Wort.',
      ('fertig', 'fertige', 'unfertig')),
    K('folg', 'folg', '⠋⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm folg: f, g (Punkte 1 2 4; Punkte 1 2 4 5); allein und überall im Wort.',
      ('Erfolg', 'Folge', 'Abfolge')),
    K('freund', 'freund', '⠋⠙', 'stamm', 'allein anfang mitte ende',
      'Wortstamm freund: f, d (Punkte 1 2 4; Punkte 1 4 5); allein und überall im Wort.',
      ('Freund', 'freundlich', 'anfreunde', 'Gastfreund')),
    K('fäll', 'fäll', '⠐⠋⠟', 'umlautform', 'allein anfang mitte ende',
      'fäll: Punkt 5, f, ll (Punkt 5; Punkte 1 2 4; Punkte 1 2 3 4 5); Punkt 5 vor der Kürzung fall zeigt den Umlaut, allein und überall im Wort.',
      ('fällt', 'gefällt')),
    K('fähr', 'fähr', '⠐⠗', 'umlautform', 'allein anfang mitte ende',
      'fähr: Punkt 5, r (Punkt 5; Punkte 1 2 3 5); Punkt 5 statt Punkt 2 wie bei fahr zeigt den Umlaut, allein und überall im Wort.',
      ('fährt', 'fährst', 'gefährlich', 'ungefähr')),
    K('führ', 'führ', '⠋⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm führ: f, h (Punkte 1 2 4; Punkte 1 2 5); allein und überall im Wort.',
      ('Führerschein', 'führe', 'geführt')),
    K('für', 'für', '⠋', 'einzelzellenwort', 'allein',
      'für: Punkte 1 2 4, nur als ganzes Wort; im Wort ist dieselbe Zelle f.',
      ('für dich', 'das ist für dich', 'Danke für deine SMS!')),
    K('für (im Wort)', 'für', '⠂⠋', 'kurzwort_im_wort', 'anfang mitte ende',
      'für im Wort: Punkt 2 vor der Zelle des Wortes für (Punkte 1 2 4); allein steht für ohne Punkt 2.',
      ('fürs', 'wofür')),
    K('ganz', 'ganz', '⠛⠵', 'kurzwort', 'allein anfang mitte ende',
      'ganz: g, z (Punkte 1 2 4 5; Punkte 1 3 5 6); allein und überall im Wort.',
      ('ganz', 'ganze')),
    K('ge', 'ge', '⠯', 'lautgruppe', 'allein anfang mitte ende',
      'ge: Punkte 1 2 3 4 6; überall im Wort, am Anfang, innen und am Ende.',
      ('gebe', 'gefreut', 'feige', 'entlanggelaufen')),
    K('gegen', 'gegen', '⠛', 'einzelzellenwort', 'allein',
      'gegen: Punkte 1 2 4 5, nur als ganzes Wort; im Wort ist dieselbe Zelle g.',
      ('gegen den Wind', 'gegen acht Uhr')),
    K('gegen (im Wort)', 'gegen', '⠂⠛', 'kurzwort_im_wort', 'anfang mitte ende',
      'gegen im Wort: Punkt 2 vor der Zelle des Wortes gegen (Punkte 1 2 4 5); allein steht gegen ohne Punkt 2.',
      ('Gegenteil', 'wogegen', 'entgegenkam')),
    K('gegenwart', 'gegenwart', '⠛⠺', 'stamm', 'allein anfang mitte ende',
      'Wortstamm gegenwart: g, w (Punkte 1 2 4 5; Punkte 2 4 5 6); allein und überall im Wort.',
      ('Gegenwart', 'Allgegenwart')),
    K('gegenwärt', 'gegenwärt', '⠐⠛⠺', 'umlautform', 'allein anfang mitte ende',
      'gegenwärt: Punkt 5, g, w (Punkt 5; Punkte 1 2 4 5; Punkte 2 4 5 6); Punkt 5 vor der Kürzung gegenwart zeigt den Umlaut, allein und überall im Wort.',
      ('gegenwärtig', 'gegenwärtige')),
    K('gegenüber', 'gegenüber', '⠛⠳', 'kurzwort', 'allein anfang mitte ende',
      'gegenüber: g, ü (Punkte 1 2 4 5; Punkte 1 2 5 6); allein und überall im Wort.',
      ('gegenüber', 'Gegenübers', 'demgegenüber')),
    K('gelegen', 'gelegen', '⠛⠛', 'kurzwort', 'allein anfang mitte ende',
      'gelegen: g, g (Punkte 1 2 4 5; Punkte 1 2 4 5); allein und überall im Wort.',
      ('gelegen', 'abgelegen')),
    K('geschäft', 'geschäft', '⠛⠋', 'stamm', 'allein anfang mitte ende',
      'Wortstamm geschäft: g, f (Punkte 1 2 4 5; Punkte 1 2 4); allein und überall im Wort.',
      ('Geschäft', 'Geschäfte', 'Ölgeschäft')),
    K('gesellschaft', 'gesellschaft', '⠛⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm gesellschaft: g, sch (Punkte 1 2 4 5; Punkte 1 5 6); allein und überall im Wort.',
      ('Gesellschaft', 'Gesellschaften')),
    K('gewesen', 'gewesen', '⠯', 'einzelzellenwort', 'allein',
      'gewesen: Punkte 1 2 3 4 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ge.',
      ('Ich bin dort gewesen.', 'es ist schön gewesen')),
    K('gewesen (im Wort)', 'gewesen', '⠂⠯', 'kurzwort_im_wort', 'anfang mitte ende',
      'gewesen im Wort: Punkt 2 vor der Zelle des Wortes gewesen (Punkte 1 2 3 4 6); allein steht gewesen ohne Punkt 2.',
      ('dagewesen', 'gewesenem')),
    K('geworden', 'geworden', '⠯⠺', 'kurzwort', 'allein anfang mitte ende',
      'geworden: ge, w (Punkte 1 2 3 4 6; Punkte 2 4 5 6); allein und überall im Wort.',
      ('geworden', 'gewordenem')),
    K('gibt', 'gibt', '⠛⠃', 'kurzwort', 'allein anfang mitte ende',
      'gibt: g, b (Punkte 1 2 4 5; Punkte 1 2); allein und überall im Wort.',
      ('gibt', 'abgibt')),
    K('gleich', 'gleich', '⠛⠹', 'kurzwort', 'allein anfang mitte ende',
      'gleich: g, ch (Punkte 1 2 4 5; Punkte 1 4 5 6); allein und überall im Wort.',
      ('gleich', 'vergleichen', 'gleiche', 'Abgleich')),
    K('glück', 'glück', '⠛⠨', 'stamm', 'allein anfang mitte ende',
      'Wortstamm glück: g, ck (Punkte 1 2 4 5; Punkte 4 6); allein und überall im Wort.',
      ('glücklich', 'Glück', 'Unglück', 'Unglücke')),
    K('groß', 'groß', '⠛⠮', 'stamm', 'allein anfang mitte ende',
      'Wortstamm groß: g, ß (Punkte 1 2 4 5; Punkte 2 3 4 6, die Zelle von ent); allein und überall im Wort. Im Stamm '
      'steht das ß ohne Buchstabenzeichen.',
      ('groß', 'großes', 'übergroß', 'übergroße')),
    K('grund', 'grund', '⠛⠙', 'stamm', 'allein anfang mitte ende',
      'Wortstamm grund: g, d (Punkte 1 2 4 5; Punkte 1 4 5); allein und überall im Wort.',
      ('Grund', 'Grunde', 'Abgrund')),
    K('größ', 'größ', '⠐⠛⠮', 'umlautform', 'allein anfang mitte ende',
      'größ: Punkt 5, g, ß (Punkt 5; Punkte 1 2 4 5; Punkte 2 3 4 6); Punkt 5 vor der Kürzung groß zeigt den Umlaut, '
      'allein und überall im Wort; das ß ohne Buchstabenzeichen.',
      ('Größe', 'Größen')),
    K('gründ', 'gründ', '⠐⠛⠙', 'umlautform', 'allein anfang mitte ende',
      'gründ: Punkt 5, g, d (Punkt 5; Punkte 1 2 4 5; Punkte 1 4 5); Punkt 5 vor der Kürzung grund zeigt den Umlaut, allein und überall im Wort.',
      ('gründen', 'gründe', 'Abgründe')),
    K('gänz', 'gänz', '⠐⠛⠵', 'umlautform', 'allein anfang mitte ende',
      'gänz: Punkt 5, g, z (Punkt 5; Punkte 1 2 4 5; Punkte 1 3 5 6); Punkt 5 vor der Kürzung ganz zeigt den Umlaut, allein und überall im Wort.',
      ('Gänze', 'ergänze')),
    K('hab', 'hab', '⠂⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm hab: Punkt 2, h (Punkt 2; Punkte 1 2 5); allein und überall im Wort.',
      ('habe', 'gehabt')),
    K('haft', 'haft', '⠓⠋', 'stamm', 'allein anfang mitte ende',
      'Wortstamm haft: h, f (Punkte 1 2 5; Punkte 1 2 4); allein und überall im Wort.',
      ('Haft', 'hafte', 'boshaft')),
    K('hand', 'hand', '⠓⠙', 'stamm', 'allein anfang mitte ende',
      'Wortstamm hand: h, d (Punkte 1 2 5; Punkte 1 4 5); allein und überall im Wort.',
      ('Handtücher', 'Hand', 'anhand', 'abhanden')),
    K('hast', 'hast', '⠓⠾', 'kurzwort', 'allein anfang mitte ende',
      'hast: h, st (Punkte 1 2 5; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('Hast', 'hast', 'haste')),
    K('hat', 'hat', '⠓⠞', 'kurzwort', 'allein anfang mitte ende',
      'hat: h, t (Punkte 1 2 5; Punkte 2 3 4 5); allein und überall im Wort.',
      ('hat', 'Er hat Hunger.', 'Eine Woche hat 7 Tage.')),
    K('hatt', 'hatt', '⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm hatt: Punkte 1 2 5, dieselbe Zelle wie h; allein und überall im Wort.',
      ('hatte', 'hatten', 'vorhatte')),
    K('haupt', 'haupt', '⠓⠏', 'stamm', 'allein anfang mitte ende',
      'Wortstamm haupt: h, p (Punkte 1 2 5; Punkte 1 2 3 4); allein und überall im Wort.',
      ('Haupt', 'Haupts', 'behaupte')),
    K('heit', 'heit', '⠓', 'nachsilbe', 'mitte ende',
      'Nachsilbe -heit: Punkte 1 2 5, dieselbe Zelle wie h; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Dunkelheit', 'Einheit', 'Bosheiten')),
    K('herr', 'herr', '⠗⠗', 'stamm', 'allein anfang mitte ende',
      'Wortstamm herr: r, r (Punkte 1 2 3 5; Punkte 1 2 3 5); allein und überall im Wort.',
      ('Herr', 'Herren')),
    K('hier', 'hier', '⠓⠗', 'kurzwort', 'allein anfang mitte ende',
      'hier: h, r (Punkte 1 2 5; Punkte 1 2 3 5); allein und überall im Wort.',
      ('hier', 'hierher')),
    K('hoff', 'hoff', '⠋⠋', 'stamm', 'allein anfang mitte ende',
      'Wortstamm hoff: f, f (Punkte 1 2 4; Punkte 1 2 4); allein und überall im Wort.',
      ('Hoffnung', 'hoffen')),
    K('häft', 'häft', '⠐⠓⠋', 'umlautform', 'allein anfang mitte ende',
      'häft: Punkt 5, h, f (Punkt 5; Punkte 1 2 5; Punkte 1 2 4); Punkt 5 vor der Kürzung haft zeigt den Umlaut, allein und überall im Wort.',
      ('Häftling', 'Häftlinge')),
    K('händ', 'händ', '⠐⠓⠙', 'umlautform', 'allein anfang mitte ende',
      'händ: Punkt 5, h, d (Punkt 5; Punkte 1 2 5; Punkte 1 4 5); Punkt 5 vor der Kürzung hand zeigt den Umlaut, allein und überall im Wort.',
      ('Händen', 'Hände', 'behände')),
    K('hätt', 'hätt', '⠜', 'stamm', 'allein anfang mitte ende',
      'Wortstamm hätt: Punkte 3 4 5, dieselbe Zelle wie ä; allein und überall im Wort.',
      ('hätte', 'hätten')),
    K('häupt', 'häupt', '⠐⠓⠏', 'umlautform', 'allein anfang mitte ende',
      'häupt: Punkt 5, h, p (Punkt 5; Punkte 1 2 5; Punkte 1 2 3 4); Punkt 5 vor der Kürzung haupt zeigt den Umlaut, allein und überall im Wort.',
      ('Häupter', 'Häuptling')),
    K('ich', 'ich', '⠼', 'silbe', 'allein mitte ende',
      'ich: Punkte 3 4 5 6, dieselbe Zelle wie das Zahlzeichen; im Wortinnern und am Wortende, nicht am Anfang eines längeren Wortes (Ichform); allein das Wort ich, vor einem Satzzeichen aber ausgeschrieben.',
      ('ich', 'Ich', 'dich', 'wichtig'),
      gegenbeispiele=('Ichform', 'ichbezogen')),
    K('ig', 'ig', '⠘', 'lautgruppe', 'mitte ende',
      'ig: Punkte 4 5; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('wichtig', 'nötig', 'Kleinigkeit')),
    K('ihm', 'ihm', '⠦', 'einzelzellenwort', 'allein',
      'ihm: Punkte 2 3 6, nur als ganzes Wort; im Wort ist dieselbe Zelle te.',
      ('gib es ihm', 'mit ihm')),
    K('ihn', 'ihn', '⠊⠓', 'kurzwort', 'allein anfang mitte ende',
      'ihn: i, h (Punkte 2 4; Punkte 1 2 5); allein und überall im Wort.',
      ('Ihnen', 'ihn')),
    K('ihr', 'ihr', '⠊', 'kurzwort', 'allein anfang',
      'ihr: Punkte 2 4, dieselbe Zelle wie i; als ganzes Wort und am Wortanfang.',
      ('ihrem', 'ihr', 'ihre')),
    K('im', 'im', '⠤', 'einzelzellenwort', 'allein',
      'im: Punkte 3 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ver.',
      ('Die CD liegt im Auto.', 'Im Büro ist es ruhig.', 'Im Wald ist es still.')),
    K('immer', 'immer', '⠭', 'einzelzellenwort', 'allein',
      'immer: Punkte 1 3 4 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ex.',
      ('Er ist immer fröhlich.', 'immer wieder')),
    K('immer (im Wort)', 'immer', '⠂⠭', 'kurzwort_im_wort', 'anfang mitte ende',
      'immer im Wort: Punkt 2 vor der Zelle des Wortes immer (Punkte 1 3 4 6); allein steht immer ohne Punkt 2.',
      ('immerhin', 'immerzu')),
    K('in', 'in', '⠔', 'lautgruppe', 'allein anfang mitte ende',
      'in: Punkte 3 5; allein und überall im Wort. Allein steht die Zelle für das Wort in.',
      ('in', 'bin', 'trinke', 'ins')),
    K('interess', 'interess', '⠂⠔', 'stamm', 'allein anfang mitte ende',
      'Wortstamm interess: Punkt 2, in (Punkt 2; Punkte 3 5); allein und überall im Wort.',
      ('interessant', 'Interesse', 'Desinteresse')),
    K('irgend', 'irgend', '⠊⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm irgend: i, g (Punkte 2 4; Punkte 1 2 4 5); allein und überall im Wort.',
      ('irgendwann', 'irgendwie')),
    K('ismus', 'ismus', '⠐⠊', 'nachsilbe', 'allein anfang mitte ende',
      'Nachsilbe -ismus: Punkt 5, i (Punkt 5; Punkte 2 4); allein und überall im Wort.',
      ('Deismus', 'Autismus')),
    K('ist', 'ist', '⠾', 'einzelzellenwort', 'allein',
      'ist: Punkte 2 3 4 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle st.',
      ('so ist es', 'er ist 90.', 'es ist 12.')),
    K('istisch', 'istisch', '⠐⠱', 'nachsilbe', 'allein anfang mitte ende',
      'Nachsilbe -istisch: Punkt 5, sch (Punkt 5; Punkte 1 5 6); allein und überall im Wort.',
      ('artistisch', 'autistisch')),
    K('ität', 'ität', '⠐⠜', 'nachsilbe', 'allein anfang mitte ende',
      'Nachsilbe -ität: Punkt 5, ä (Punkt 5; Punkte 3 4 5); allein und überall im Wort.',
      ('Bonität', 'Novität')),
    K('jahr', 'jahr', '⠚⠗', 'stamm', 'allein anfang mitte ende',
      'Wortstamm jahr: j, r (Punkte 2 4 5; Punkte 1 2 3 5); allein und überall im Wort.',
      ('Jahre', 'Jahr', 'bejahrt')),
    K('jahrhundert', 'jahrhundert', '⠚⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm jahrhundert: j, h (Punkte 2 4 5; Punkte 1 2 5); allein und überall im Wort.',
      ('Jahrhundert', 'Jahrhunderte')),
    K('jahrtausend', 'jahrtausend', '⠚⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm jahrtausend: j, t (Punkte 2 4 5; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Jahrtausend', 'Jahrtausende')),
    K('jahrzehnt', 'jahrzehnt', '⠚⠵', 'stamm', 'allein anfang mitte ende',
      'Wortstamm jahrzehnt: j, z (Punkte 2 4 5; Punkte 1 3 5 6); allein und überall im Wort.',
      ('Jahrzehnt', 'Jahrzehnte')),
    K('jed', 'jed', '⠚⠙', 'stamm', 'allein anfang mitte ende',
      'Wortstamm jed: j, d (Punkte 2 4 5; Punkte 1 4 5); allein und überall im Wort.',
      ('jeden', 'Jede')),
    K('jedoch', 'jedoch', '⠚⠹', 'kurzwort', 'allein',
      'jedoch: j, ch (Punkte 2 4 5; Punkte 1 4 5 6); nur als ganzes Wort.',
      ('Es regnet jedoch.', 'jedoch nicht heute')),
    K('jetzig', 'jetzig', '⠚⠘', 'stamm', 'allein anfang mitte ende',
      'Wortstamm jetzig: j, ig (Punkte 2 4 5; Punkte 4 5); allein und überall im Wort.',
      ('jetzige', 'jetzigem')),
    K('jetzt', 'jetzt', '⠚', 'einzelzellenwort', 'allein',
      'jetzt: Punkte 2 4 5, nur als ganzes Wort; im Wort ist dieselbe Zelle j.',
      ('jetzt bist du dran', 'jetzt gleich')),
    K('jetzt (im Wort)', 'jetzt', '⠂⠚', 'kurzwort_im_wort', 'anfang mitte ende',
      'jetzt im Wort: Punkt 2 vor der Zelle des Wortes jetzt (Punkte 2 4 5); allein steht jetzt ohne Punkt 2.',
      ('Jetztzeit', 'jetztig')),
    K('jähr', 'jähr', '⠐⠚⠗', 'umlautform', 'allein anfang mitte ende',
      'jähr: Punkt 5, j, r (Punkt 5; Punkte 2 4 5; Punkte 1 2 3 5); Punkt 5 vor der Kürzung jahr zeigt den Umlaut, allein und überall im Wort.',
      ('jährlich', 'jährt')),
    K('kann', 'kann', '⠅', 'einzelzellenwort', 'allein',
      'kann: Punkte 1 3, nur als ganzes Wort; im Wort ist dieselbe Zelle k.',
      ('Kann ich Ihnen helfen?', 'Mit den Ohren kann man hören.', 'Mit der Nase kann man riechen.')),
    K('kannst', 'kannst', '⠅⠾', 'kurzwort', 'allein anfang mitte ende',
      'kannst: k, st (Punkte 1 3; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('kannst', 'Du kannst das.', 'kannst du helfen')),
    K('kapital', 'kapital', '⠅⠏', 'stamm', 'allein anfang mitte ende',
      'Wortstamm kapital: k, p (Punkte 1 3; Punkte 1 2 3 4); allein und überall im Wort.',
      ('kapital', 'Kapitals', 'Großkapital')),
    K('keit', 'keit', '⠅', 'nachsilbe', 'mitte ende',
      'Nachsilbe -keit: Punkte 1 3, dieselbe Zelle wie k; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Kleinigkeit', 'Fröhlichkeit', 'Ewigkeiten')),
    K('komm', 'komm', '⠅⠭', 'stamm', 'allein anfang mitte ende',
      'Wortstamm komm: k, ex (Punkte 1 3; Punkte 1 3 4 6); allein und überall im Wort.',
      ('kommt', 'willkommen')),
    K('konnt', 'konnt', '⠅⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm konnt: k, t (Punkte 1 3; Punkte 2 3 4 5); allein und überall im Wort.',
      ('konnte', 'gekonnt', 'gekonnte')),
    K('kraft', 'kraft', '⠅⠋', 'stamm', 'allein anfang mitte ende',
      'Wortstamm kraft: k, f (Punkte 1 3; Punkte 1 2 4); allein und überall im Wort.',
      ('kraft', 'Urkraft', 'Kraftakt', 'verkrafte')),
    K('kräft', 'kräft', '⠐⠅⠋', 'umlautform', 'allein anfang mitte ende',
      'kräft: Punkt 5, k, f (Punkt 5; Punkte 1 3; Punkte 1 2 4); Punkt 5 vor der Kürzung kraft zeigt den Umlaut, allein und überall im Wort.',
      ('Kräfte', 'Kräften')),
    K('kurz', 'kurz', '⠅⠵', 'stamm', 'allein anfang mitte ende',
      'Wortstamm kurz: k, z (Punkte 1 3; Punkte 1 3 5 6); allein und überall im Wort.',
      ('kurz', 'kurze')),
    K('kömm', 'kömm', '⠐⠅⠭', 'umlautform', 'allein anfang mitte ende',
      'kömm: Punkt 5, k, ex (Punkt 5; Punkte 1 3; Punkte 1 3 4 6); Punkt 5 vor der Kürzung komm zeigt den Umlaut, allein und überall im Wort.',
      ('abkömmlich', 'bekömmlich')),
    K('könn', 'könn', '⠂⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm könn: Punkt 2, k (Punkt 2; Punkte 1 3); allein und überall im Wort.',
      ('können', 'könnt')),
    K('kürz', 'kürz', '⠐⠅⠵', 'umlautform', 'allein anfang mitte ende',
      'kürz: Punkt 5, k, z (Punkt 5; Punkte 1 3; Punkte 1 3 5 6); Punkt 5 vor der Kürzung kurz zeigt den Umlaut, allein und überall im Wort.',
      ('kürzlich', 'kürze')),
    K('lang', 'lang', '⠇⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm lang: l, g (Punkte 1 2 3; Punkte 1 2 4 5); allein und überall im Wort.',
      ('langsam', 'lang', 'entlanggelaufen', 'bislang')),
    K('lass', 'lass', '⠂⠇', 'stamm', 'allein anfang mitte ende',
      'Wortstamm lass: Punkt 2, l (Punkt 2; Punkte 1 2 3); allein und überall im Wort.',
      ('lassen', 'lasse', 'verlassen')),
    K('leb', 'leb', '⠇⠃', 'stamm', 'allein anfang mitte ende',
      'Wortstamm leb: l, b (Punkte 1 2 3; Punkte 1 2); allein und überall im Wort.',
      ('lebte', 'erlebt')),
    K('leicht', 'leicht', '⠇⠹', 'stamm', 'allein anfang mitte ende',
      'Wortstamm leicht: l, ch (Punkte 1 2 3; Punkte 1 4 5 6); allein und überall im Wort.',
      ('leicht', 'leichte', 'federleicht')),
    K('letzt', 'letzt', '⠇⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm letzt: l, t (Punkte 1 2 3; Punkte 2 3 4 5); allein und überall im Wort.',
      ('letzte', 'letzten', 'zuletzt')),
    K('lich', 'lich', '⠸', 'nachsilbe', 'mitte ende',
      'Nachsilbe -lich: Punkte 4 5 6; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('fröhlich', 'glücklich', 'Fröhlichkeit')),
    K('ll', 'll', '⠟', 'lautgruppe', 'mitte ende',
      'll: Punkte 1 2 3 4 5, dieselbe Zelle wie q; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('schnell', 'hell', 'hallo')),
    K('läng', 'läng', '⠐⠇⠛', 'umlautform', 'allein anfang mitte ende',
      'läng: Punkt 5, l, g (Punkt 5; Punkte 1 2 3; Punkte 1 2 4 5); Punkt 5 vor der Kürzung lang zeigt den Umlaut, allein und überall im Wort.',
      ('Länge', 'längs', 'gelänge')),
    K('läss', 'läss', '⠐⠇', 'umlautform', 'allein anfang mitte ende',
      'läss: Punkt 5, l (Punkt 5; Punkte 1 2 3); Punkt 5 statt Punkt 2 wie bei lass zeigt den Umlaut, allein und überall im Wort.',
      ('lässig', 'Anlässe')),
    K('lässt', 'lässt', '⠇', 'einzelzellenwort', 'allein',
      'lässt: Punkte 1 2 3, nur als ganzes Wort; im Wort ist dieselbe Zelle l.',
      ('Er lässt das Licht an.', 'sie lässt ihn gehen')),
    K('mal', 'mal', '⠍', 'nachsilbe', 'mitte ende',
      'Nachsilbe -mal: Punkte 1 3 4, dieselbe Zelle wie m; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('einmal', 'damals', 'dreimal')),
    K('man', 'man', '⠍', 'einzelzellenwort', 'allein',
      'man: Punkte 1 3 4, nur als ganzes Wort; im Wort ist dieselbe Zelle m.',
      ('Mit den Ohren kann man hören.', 'Mit der Nase kann man riechen.', 'Am besten liest man mit beiden Händen.')),
    K('maschin', 'maschin', '⠍⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm maschin: m, sch (Punkte 1 3 4; Punkte 1 5 6); allein und überall im Wort.',
      ('Maschine', 'Maschinen', 'Waschmaschine')),
    K('material', 'material', '⠍⠇', 'stamm', 'allein anfang mitte ende',
      'Wortstamm material: m, l (Punkte 1 3 4; Punkte 1 2 3); allein und überall im Wort.',
      ('Material', 'Materials', 'Altmaterial')),
    K('materiell', 'materiell', '⠍⠟', 'stamm', 'allein anfang mitte ende',
      'Wortstamm materiell: m, ll (Punkte 1 3 4; Punkte 1 2 3 4 5); allein und überall im Wort.',
      ('materiell', 'materielle', 'immateriell')),
    K('mehr', 'mehr', '⠶', 'einzelzellenwort', 'allein',
      'mehr: Punkte 2 3 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle eh.',
      ('8 ist mehr als 6.', '100 ist mehr als 10.', 'Das weiß ich nicht mehr.')),
    K('mehr (im Wort)', 'mehr', '⠂⠶', 'kurzwort_im_wort', 'anfang mitte ende',
      'mehr im Wort: Punkt 2 vor der Zelle des Wortes mehr (Punkte 2 3 5 6); allein steht mehr ohne Punkt 2.',
      ('mehrere', 'mehrmals', 'vielmehr', 'vermehre')),
    K('mir', 'mir', '⠍⠗', 'kurzwort', 'allein anfang mitte ende',
      'mir: m, r (Punkte 1 3 4; Punkte 1 2 3 5); allein und überall im Wort.',
      ('mir', 'hilf mir', 'zeig es mir')),
    K('mit', 'mit', '⠞', 'einzelzellenwort', 'allein',
      'mit: Punkte 2 3 4 5, nur als ganzes Wort; im Wort ist dieselbe Zelle t.',
      ('komm mit', 'lies mit', 'lerne mit mir')),
    K('mit (im Wort)', 'mit', '⠂⠞', 'kurzwort_im_wort', 'anfang mitte ende',
      'mit im Wort: Punkt 2 vor der Zelle des Wortes mit (Punkte 2 3 4 5); allein steht mit ohne Punkt 2.',
      ('Mitglied', 'mitkommen', 'somit', 'bemitleide')),
    K('mittel', 'mittel', '⠍⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm mittel: m, t (Punkte 1 3 4; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Mittel', 'mittel')),
    K('mm', 'mm', '⠭', 'lautgruppe', 'mitte ende',
      'mm: Punkte 1 3 4 6, dieselbe Zelle wie x; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Sommer', 'schwimmt', 'Gramm')),
    K('musik', 'musik', '⠍⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm musik: m, k (Punkte 1 3 4; Punkte 1 3); allein und überall im Wort.',
      ('Musik', 'Musiker')),
    K('muss', 'muss', '⠍⠮', 'kurzwort', 'allein anfang mitte ende',
      'muss: m, ent (Punkte 1 3 4; Punkte 2 3 4 6); allein und überall im Wort.',
      ('musst', 'muss')),
    K('möcht', 'möcht', '⠹', 'stamm', 'anfang mitte',
      'Wortstamm möcht: Punkte 1 4 5 6; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('möchte', 'möchtest')),
    K('mög', 'mög', '⠂⠪', 'stamm', 'allein anfang mitte ende',
      'Wortstamm mög: Punkt 2, ö (Punkt 2; Punkte 2 4 6); allein und überall im Wort.',
      ('mögen', 'mögt', 'vermöge')),
    K('möglich', 'möglich', '⠍⠸', 'stamm', 'allein anfang mitte ende',
      'Wortstamm möglich: m, lich (Punkte 1 3 4; Punkte 4 5 6); allein und überall im Wort.',
      ('möglich', 'unmöglich', 'mögliche', 'ermögliche')),
    K('müss', 'müss', '⠂⠍', 'stamm', 'allein anfang mitte ende',
      'Wortstamm müss: Punkt 2, m (Punkt 2; Punkte 1 3 4); allein und überall im Wort.',
      ('müssen', 'müsst')),
    K('nachdem', 'nachdem', '⠝⠙', 'kurzwort', 'allein anfang mitte ende',
      'nachdem: n, d (Punkte 1 3 4 5; Punkte 1 4 5); allein und überall im Wort.',
      ('nachdem', 'nachdem er kam', 'Nachdem es regnete, schien die Sonne.')),
    K('nahm', 'nahm', '⠝⠍', 'kurzwort', 'allein anfang mitte ende',
      'nahm: n, m (Punkte 1 3 4 5; Punkte 1 3 4); allein und überall im Wort.',
      ('nahm', 'nahmt', 'abnahm', 'Abnahme')),
    K('natur', 'natur', '⠝⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm natur: n, t (Punkte 1 3 4 5; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Natur', 'natura', 'Frohnatur')),
    K('natürlich', 'natürlich', '⠝⠸', 'stamm', 'allein anfang mitte ende',
      'Wortstamm natürlich: n, lich (Punkte 1 3 4 5; Punkte 4 5 6); allein und überall im Wort.',
      ('natürlich', 'natürliche', 'unnatürlich')),
    K('neben', 'neben', '⠝⠃', 'kurzwort', 'allein anfang mitte ende',
      'neben: n, b (Punkte 1 3 4 5; Punkte 1 2); allein und überall im Wort.',
      ('neben', 'nebenan', 'daneben', 'danebengeht')),
    K('nehm', 'nehm', '⠝⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm nehm: n, h (Punkte 1 3 4 5; Punkte 1 2 5); allein und überall im Wort.',
      ('nehmen', 'mitnehmen', 'genehm')),
    K('nicht', 'nicht', '⠝', 'einzelzellenwort', 'allein',
      'nicht: Punkte 1 3 4 5, nur als ganzes Wort; im Wort ist dieselbe Zelle n.',
      ('warum nicht', 'warum nicht?', 'er ist nicht hier')),
    K('nicht (im Wort)', 'nicht', '⠂⠝', 'kurzwort_im_wort', 'anfang mitte ende',
      'nicht im Wort: Punkt 2 vor der Zelle des Wortes nicht (Punkte 1 3 4 5); allein steht nicht ohne Punkt 2.',
      ('nichtig', 'nichtige', 'zunichte')),
    K('nichts', 'nichts', '⠝⠎', 'kurzwort', 'allein anfang mitte ende',
      'nichts: n, s (Punkte 1 3 4 5; Punkte 2 3 4); allein und überall im Wort.',
      ('nichts', 'Nichtstun')),
    K('nis', 'nis', '⠭', 'nachsilbe', 'mitte ende',
      'Nachsilbe -nis: Punkte 1 3 4 6; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Ergebnis', 'Gedächtnis', 'Wagnisse')),
    K('noch', 'noch', '⠝⠹', 'kurzwort', 'allein anfang mitte ende',
      'noch: n, ch (Punkte 1 3 4 5; Punkte 1 4 5 6); allein und überall im Wort.',
      ('noch', 'dennoch', 'nochmal')),
    K('nommen', 'nommen', '⠝⠭', 'stamm', 'allein anfang mitte ende',
      'Wortstamm nommen: n, ex (Punkte 1 3 4 5; Punkte 1 3 4 6); allein und überall im Wort.',
      ('genommen', 'benommen', 'benommene')),
    K('notwendig', 'notwendig', '⠝⠺', 'stamm', 'allein anfang mitte ende',
      'Wortstamm notwendig: n, w (Punkte 1 3 4 5; Punkte 2 4 5 6); allein und überall im Wort.',
      ('notwendig', 'notwendige')),
    K('nur', 'nur', '⠝⠗', 'kurzwort', 'allein anfang mitte ende',
      'nur: n, r (Punkte 1 3 4 5; Punkte 1 2 3 5); allein und überall im Wort.',
      ('nur', 'nur heute', 'Ich habe nur Wasser.')),
    K('nutz', 'nutz', '⠝⠵', 'stamm', 'allein anfang mitte ende',
      'Wortstamm nutz: n, z (Punkte 1 3 4 5; Punkte 1 3 5 6); allein und überall im Wort.',
      ('benutzen', 'nutzen')),
    K('nächst', 'nächst', '⠝⠾', 'stamm', 'allein anfang mitte ende',
      'Wortstamm nächst: n, st (Punkte 1 3 4 5; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('nächste', 'nächsten', 'nächst', 'demnächst')),
    K('nähm', 'nähm', '⠐⠝⠍', 'umlautform', 'allein anfang mitte ende',
      'nähm: Punkt 5, n, m (Punkt 5; Punkte 1 3 4 5; Punkte 1 3 4); Punkt 5 vor der Kürzung nahm zeigt den Umlaut, allein und überall im Wort.',
      ('nähme', 'nähmt', 'annähme')),
    K('nütz', 'nütz', '⠐⠝⠵', 'umlautform', 'allein anfang mitte ende',
      'nütz: Punkt 5, n, z (Punkt 5; Punkte 1 3 4 5; Punkte 1 3 5 6); Punkt 5 vor der Kürzung nutz zeigt den Umlaut, allein und überall im Wort.',
      ('nützen', 'nützlich', 'unnütz')),
    K('oder', 'oder', '⠕', 'einzelzellenwort', 'allein',
      'oder: Punkte 1 3 5, nur als ganzes Wort; im Wort ist dieselbe Zelle o.',
      ('ja oder nein?', 'heute oder morgen')),
    K('ohne', 'ohne', '⠕⠑', 'kurzwort', 'allein anfang mitte ende',
      'ohne: o, e (Punkte 1 3 5; Punkte 1 5); allein und überall im Wort.',
      ('ohne', 'ohnehin', 'zweifelsohne')),
    K('or', 'or', '⠢', 'lautgruppe', 'anfang mitte',
      'or: Punkte 2 6; am Wortanfang und im Wortinnern, nie am Wortende.',
      ('Morgen', 'morgen', 'Orange')),
    K('paragraf', 'paragraf', '⠏⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm paragraf: p, g (Punkte 1 2 3 4; Punkte 1 2 4 5); allein und überall im Wort.',
      ('Paragraf', 'Paragrafen')),
    K('person', 'person', '⠏⠝', 'stamm', 'allein anfang mitte ende',
      'Wortstamm person: p, n (Punkte 1 2 3 4; Punkte 1 3 4 5); allein und überall im Wort.',
      ('personen', 'Person')),
    K('persön', 'persön', '⠐⠏⠝', 'umlautform', 'allein anfang mitte ende',
      'persön: Punkt 5, p, n (Punkt 5; Punkte 1 2 3 4; Punkte 1 3 4 5); Punkt 5 vor der Kürzung person zeigt den Umlaut, allein und überall im Wort.',
      ('persönlich', 'persönliche', 'unpersönlich')),
    K('platz', 'platz', '⠏⠵', 'stamm', 'allein anfang mitte ende',
      'Wortstamm platz: p, z (Punkte 1 2 3 4; Punkte 1 3 5 6); allein und überall im Wort.',
      ('Parkplatz', 'Platz', 'platzen', 'geplatzt')),
    K('plätz', 'plätz', '⠐⠏⠵', 'umlautform', 'allein anfang mitte ende',
      'plätz: Punkt 5, p, z (Punkt 5; Punkte 1 2 3 4; Punkte 1 3 5 6); Punkt 5 vor der Kürzung platz zeigt den Umlaut, allein und überall im Wort.',
      ('Plätze', 'Plätzen')),
    K('plötzlich', 'plötzlich', '⠏⠸', 'kurzwort', 'allein anfang mitte ende',
      'plötzlich: p, lich (Punkte 1 2 3 4; Punkte 4 5 6); allein und überall im Wort.',
      ('plötzlich', 'plötzliche', 'urplötzlich')),
    K('politik', 'politik', '⠏⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm politik: p, k (Punkte 1 2 3 4; Punkte 1 3); allein und überall im Wort.',
      ('Politik', 'Politiker')),
    K('politisch', 'politisch', '⠏⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm politisch: p, sch (Punkte 1 2 3 4; Punkte 1 5 6); allein und überall im Wort.',
      ('politisch', 'politische', 'unpolitisch')),
    K('pro', 'pro', '⠟', 'vorsilbe', 'anfang',
      'Vorsilbe pro-: Punkte 1 2 3 4 5; nur am Wortanfang.',
      ('Probe', 'Problem', 'Probleme')),
    K('punkt', 'punkt', '⠏⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm punkt: p, t (Punkte 1 2 3 4; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Punkte', 'Punktschrift', 'Punkt', 'Endpunkt')),
    K('pünkt', 'pünkt', '⠐⠏⠞', 'umlautform', 'allein anfang mitte ende',
      'pünkt: Punkt 5, p, t (Punkt 5; Punkte 1 2 3 4; Punkte 2 3 4 5); Punkt 5 vor der Kürzung punkt zeigt den Umlaut, allein und überall im Wort.',
      ('pünktlich', 'pünktliche', 'unpünktlich')),
    K('recht', 'recht', '⠗⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm recht: r, t (Punkte 1 2 3 5; Punkte 2 3 4 5); allein und überall im Wort.',
      ('rechts', 'rechte', 'recht', 'Anrecht')),
    K('regier', 'regier', '⠗⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm regier: r, g (Punkte 1 2 3 5; Punkte 1 2 4 5); allein und überall im Wort.',
      ('Regierung', 'regiere')),
    K('rehabilit', 'rehabilit', '⠗⠃', 'stamm', 'allein anfang mitte ende',
      'Wortstamm rehabilit: r, b (Punkte 1 2 3 5; Punkte 1 2); allein und überall im Wort.',
      ('rehabilitiere', 'rehabilitiert')),
    K('republik', 'republik', '⠗⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm republik: r, k (Punkte 1 2 3 5; Punkte 1 3); allein und überall im Wort.',
      ('Republik', 'Republiken', 'Räterepublik')),
    K('richt', 'richt', '⠂⠼', 'stamm', 'allein anfang mitte ende',
      'Wortstamm richt: Punkt 2, ich (Punkt 2; Punkte 3 4 5 6); allein und überall im Wort.',
      ('Nachrichten', 'richtig', 'Bericht')),
    K('rück', 'rück', '⠗⠨', 'stamm', 'allein anfang mitte ende',
      'Wortstamm rück: r, ck (Punkte 1 2 3 5; Punkte 4 6); allein und überall im Wort.',
      ('Rücken', 'rückwärts')),
    K('sag', 'sag', '⠎⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm sag: s, g (Punkte 2 3 4; Punkte 1 2 4 5); allein und überall im Wort.',
      ('sagt', 'sagen', 'gesagt')),
    K('sam', 'sam', '⠮', 'nachsilbe', 'mitte ende',
      'Nachsilbe -sam: Punkte 2 3 4 6; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('langsam', 'gemeinsam', 'langsame')),
    K('satz', 'satz', '⠎⠵', 'stamm', 'allein anfang mitte ende',
      'Wortstamm satz: s, z (Punkte 2 3 4; Punkte 1 3 5 6); allein und überall im Wort.',
      ('Satz', 'Satze', 'Absatz')),
    K('schaft', 'schaft', '⠱', 'nachsilbe', 'mitte ende',
      'Nachsilbe -schaft: Punkte 1 5 6; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Mannschaft', 'Botschaft', 'Botschaften')),
    K('schlag', 'schlag', '⠱⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm schlag: sch, g (Punkte 1 5 6; Punkte 1 2 4 5); allein und überall im Wort.',
      ('Umschlag', 'schlagen')),
    K('schließ', 'schließ', '⠱⠮', 'stamm', 'allein anfang mitte ende',
      'Wortstamm schließ: sch, ß (Punkte 1 5 6; Punkte 2 3 4 6, die Zelle von ent); allein und überall im Wort. Im '
      'Stamm steht das ß ohne Buchstabenzeichen.',
      ('schließe', 'schließen', 'abschließe', 'verschließ')),
    K('schläg', 'schläg', '⠐⠱⠛', 'umlautform', 'allein anfang mitte ende',
      'schläg: Punkt 5, sch, g (Punkt 5; Punkte 1 5 6; Punkte 1 2 4 5); Punkt 5 vor der Kürzung schlag zeigt den Umlaut, allein und überall im Wort.',
      ('Schläge', 'schlägt', 'Abschläge')),
    K('schon', 'schon', '⠱', 'einzelzellenwort', 'allein',
      'schon: Punkte 1 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle sch.',
      ('ich weiß schon', 'ich denke schon', 'sie schläft schon')),
    K('schreib', 'schreib', '⠱⠃', 'stamm', 'allein anfang mitte ende',
      'Wortstamm schreib: sch, b (Punkte 1 5 6; Punkte 1 2); allein und überall im Wort.',
      ('schreibe', 'schreiben', 'Großschreibzeichen')),
    K('schrieb', 'schrieb', '⠂⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm schrieb: Punkt 2, sch (Punkt 2; Punkte 1 5 6); allein und überall im Wort.',
      ('geschrieben', 'schrieb', 'schriebt', 'beschrieb')),
    K('schrift', 'schrift', '⠱⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm schrift: sch, t (Punkte 1 5 6; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Punktschrift', 'Blindenschrift', 'Schrift', 'Schriften')),
    K('schwierig', 'schwierig', '⠱⠘', 'stamm', 'allein anfang mitte ende',
      'Wortstamm schwierig: sch, ig (Punkte 1 5 6; Punkte 4 5); allein und überall im Wort.',
      ('schwierig', 'schwierige')),
    K('sehr', 'sehr', '⠎⠗', 'kurzwort', 'allein anfang mitte ende',
      'sehr: s, r (Punkte 2 3 4; Punkte 1 2 3 5); allein und überall im Wort.',
      ('sehr', 'sosehr', 'versehre')),
    K('sein', 'sein', '⠪', 'kurzwort', 'allein anfang',
      'sein: Punkte 2 4 6, dieselbe Zelle wie ö; als ganzes Wort und am Wortanfang.',
      ('seinem', 'sein', 'seine')),
    K('selbst', 'selbst', '⠎⠾', 'kurzwort', 'allein anfang mitte ende',
      'selbst: s, st (Punkte 2 3 4; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('selbst', 'selbstlos')),
    K('setz', 'setz', '⠂⠑', 'stamm', 'allein anfang mitte ende',
      'Wortstamm setz: Punkt 2, e (Punkt 2; Punkte 1 5); allein und überall im Wort.',
      ('Gesetz', 'Gesetze', 'setzen')),
    K('sich', 'sich', '⠉', 'einzelzellenwort', 'allein',
      'sich: Punkte 1 4, nur als ganzes Wort; im Wort ist dieselbe Zelle en.',
      ('das hört sich gut an', 'sie freut sich')),
    K('sie', 'sie', '⠎', 'einzelzellenwort', 'allein',
      'sie: Punkte 2 3 4, nur als ganzes Wort; im Wort ist dieselbe Zelle s.',
      ('sie singt', 'sie ist 7.', 'sie sind da')),
    K('sind', 'sind', '⠎⠙', 'kurzwort', 'allein anfang mitte ende',
      'sind: s, d (Punkte 2 3 4; Punkte 1 4 5); allein und überall im Wort.',
      ('sind', 'sie sind da', 'sie sind nett')),
    K('sitz', 'sitz', '⠂⠊', 'stamm', 'allein anfang mitte ende',
      'Wortstamm sitz: Punkt 2, i (Punkt 2; Punkte 2 4); allein und überall im Wort.',
      ('sitzt', 'sitzen', 'Sitz', 'Ansitz')),
    K('so', 'so', '⠏', 'einzelzellenwort', 'allein',
      'so: Punkte 1 2 3 4, nur als ganzes Wort; im Wort ist dieselbe Zelle p.',
      ('ach so!', 'so ist es', 'es ist so still')),
    K('so (im Wort)', 'so', '⠂⠏', 'kurzwort_im_wort', 'anfang mitte ende',
      'so im Wort: Punkt 2 vor der Zelle des Wortes so (Punkte 1 2 3 4); allein steht so ohne Punkt 2.',
      ('sobald', 'sofort', 'sowieso', 'insofern')),
    K('solch', 'solch', '⠎⠹', 'stamm', 'allein anfang mitte ende',
      'Wortstamm solch: s, ch (Punkte 2 3 4; Punkte 1 4 5 6); allein und überall im Wort.',
      ('solche', 'solcher', 'solch')),
    K('soll', 'soll', '⠂⠎', 'kurzwort', 'allein anfang mitte ende',
      'soll: Punkt 2, s (Punkt 2; Punkte 2 3 4); allein und überall im Wort.',
      ('soll', 'sollen')),
    K('sondern', 'sondern', '⠎⠝', 'kurzwort', 'allein anfang mitte ende',
      'sondern: s, n (Punkte 2 3 4; Punkte 1 3 4 5); allein und überall im Wort.',
      ('sondern', 'absondern')),
    K('sozial', 'sozial', '⠎⠇', 'stamm', 'allein anfang mitte ende',
      'Wortstamm sozial: s, l (Punkte 2 3 4; Punkte 1 2 3); allein und überall im Wort.',
      ('sozial', 'asozial', 'soziale')),
    K('spiel', 'spiel', '⠂⠬', 'stamm', 'allein anfang mitte ende',
      'Wortstamm spiel: Punkt 2, ie (Punkt 2; Punkte 3 4 6); allein und überall im Wort.',
      ('spielen', 'spielt', 'Hörspiel')),
    K('sprech', 'sprech', '⠂⠮', 'stamm', 'allein anfang mitte ende',
      'Wortstamm sprech: Punkt 2, ent (Punkt 2; Punkte 2 3 4 6); allein und überall im Wort.',
      ('spreche', 'Lautsprecher')),
    K('ss', 'ss', '⠮', 'lautgruppe', 'mitte ende',
      'ss: Punkte 2 3 4 6, dieselbe Zelle wie ß; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Wasser', 'essen', 'nass')),
    K('staat', 'staat', '⠾⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm staat: st, t (Punkte 2 3 4 5 6; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Staat', 'Staate')),
    K('stand', 'stand', '⠂⠾', 'stamm', 'allein anfang mitte ende',
      'Wortstamm stand: Punkt 2, st (Punkt 2; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('Stand', 'Verstand', 'verstanden', 'Stande')),
    K('stell', 'stell', '⠂⠽', 'stamm', 'allein anfang mitte ende',
      'Wortstamm stell: Punkt 2, el (Punkt 2; Punkte 1 3 4 5 6); allein und überall im Wort.',
      ('Haltestelle', 'Ausstellung', 'Stelle')),
    K('stets', 'stets', '⠾⠎', 'kurzwort', 'allein anfang mitte ende',
      'stets: st, s (Punkte 2 3 4 5 6; Punkte 2 3 4); allein und überall im Wort.',
      ('stets', 'stets freundlich', 'Er kommt stets pünktlich.')),
    K('ständ', 'ständ', '⠐⠾', 'umlautform', 'allein anfang mitte ende',
      'ständ: Punkt 5, st (Punkt 5; Punkte 2 3 4 5 6); Punkt 5 statt Punkt 2 wie bei stand zeigt den Umlaut, allein und überall im Wort.',
      ('ständig', 'Stände', 'Abstände')),
    K('säg', 'säg', '⠐⠎⠛', 'umlautform', 'allein anfang mitte ende',
      'säg: Punkt 5, s, g (Punkt 5; Punkte 2 3 4; Punkte 1 2 4 5); Punkt 5 vor der Kürzung sag zeigt den Umlaut, allein und überall im Wort.',
      ('Säge', 'sägt')),
    K('sätz', 'sätz', '⠐⠎⠵', 'umlautform', 'allein anfang mitte ende',
      'sätz: Punkt 5, s, z (Punkt 5; Punkte 2 3 4; Punkte 1 3 5 6); Punkt 5 vor der Kürzung satz zeigt den Umlaut, allein und überall im Wort.',
      ('Sätze', 'Sätzen', 'Absätze')),
    K('te', 'te', '⠦', 'lautgruppe', 'mitte ende',
      'te: Punkte 2 3 6; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('heute', 'Haltestelle')),
    K('technik', 'technik', '⠞⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm technik: t, k (Punkte 2 3 4 5; Punkte 1 3); allein und überall im Wort.',
      ('Technik', 'Techniken', 'Gentechnik')),
    K('technisch', 'technisch', '⠞⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm technisch: t, sch (Punkte 2 3 4 5; Punkte 1 5 6); allein und überall im Wort.',
      ('technisch', 'technische', 'bautechnisch')),
    K('trag', 'trag', '⠞⠛', 'stamm', 'allein anfang mitte ende',
      'Wortstamm trag: t, g (Punkte 2 3 4 5; Punkte 1 2 4 5); allein und überall im Wort.',
      ('Vertrag', 'tragen', 'Antrags')),
    K('treff', 'treff', '⠞⠋', 'stamm', 'allein anfang mitte ende',
      'Wortstamm treff: t, f (Punkte 2 3 4 5; Punkte 1 2 4); allein und überall im Wort.',
      ('treffen', 'Treff', 'Betreff')),
    K('trotz', 'trotz', '⠞⠵', 'kurzwort', 'allein anfang mitte ende',
      'trotz: t, z (Punkte 2 3 4 5; Punkte 1 3 5 6); allein und überall im Wort.',
      ('trotzdem', 'trotz')),
    K('träg', 'träg', '⠐⠞⠛', 'umlautform', 'allein anfang mitte ende',
      'träg: Punkt 5, t, g (Punkt 5; Punkte 2 3 4 5; Punkte 1 2 4 5); Punkt 5 vor der Kürzung trag zeigt den Umlaut, allein und überall im Wort.',
      ('trägt', 'Anträge')),
    K('un', 'un', '⠲', 'lautgruppe', 'anfang mitte ende',
      'un: Punkte 2 5 6; überall im Wort.',
      ('uns', 'Hund', 'nun')),
    K('und', 'und', '⠥', 'einzelzellenwort', 'allein',
      'und: Punkte 1 3 6, nur als ganzes Wort; im Wort ist dieselbe Zelle u.',
      ('1 und 6 sind 7.', '2 und 3 sind 5.', '3 und 3 sind 6.')),
    K('und (im Wort)', 'und', '⠂⠥', 'kurzwort_im_wort', 'anfang mitte ende',
      'und im Wort: Punkt 2 vor der Zelle des Wortes und (Punkte 1 3 6); allein steht und ohne Punkt 2.',
      ('soundso', 'undsoweiter')),
    K('ung', 'ung', '⠥', 'nachsilbe', 'mitte ende',
      'Nachsilbe -ung: Punkte 1 3 6, dieselbe Zelle wie u; im Wortinnern und am Wortende, nie am Wortanfang.',
      ('Heizung', 'Wohnung', 'Wohnungen')),
    K('unter', 'unter', '⠲', 'einzelzellenwort', 'allein',
      'unter: Punkte 2 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle un.',
      ('unter dem Tisch', 'unter uns')),
    K('unter (im Wort)', 'unter', '⠂⠲', 'kurzwort_im_wort', 'anfang mitte ende',
      'unter im Wort: Punkt 2 vor der Zelle des Wortes unter (Punkte 2 5 6); allein steht unter ohne Punkt 2.',
      ('Unterwegs', 'Unterricht', 'runter')),
    K('ver', 'ver', '⠤', 'vorsilbe', 'anfang',
      'Vorsilbe ver-: Punkte 3 6; nur am Wortanfang.',
      ('verloren', 'vergisst')),
    K('verhältnis', 'verhältnis', '⠧⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm verhältnis: v, h (Punkte 1 2 3 6; Punkte 1 2 5); allein und überall im Wort.',
      ('Verhältnis', 'Verhältnisse', 'Torverhältnis')),
    K('viel', 'viel', '⠧⠇', 'kurzwort', 'allein anfang mitte ende',
      'viel: v, l (Punkte 1 2 3 6; Punkte 1 2 3); allein und überall im Wort.',
      ('viel', 'viele', 'soviel')),
    K('vielleicht', 'vielleicht', '⠧⠞', 'kurzwort', 'allein anfang mitte ende',
      'vielleicht: v, t (Punkte 1 2 3 6; Punkte 2 3 4 5); allein und überall im Wort.',
      ('vielleicht', 'später vielleicht', 'heute nicht, morgen vielleicht.')),
    K('volk', 'volk', '⠧⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm volk: v, k (Punkte 1 2 3 6; Punkte 1 3); allein und überall im Wort.',
      ('Volk', 'Volke', 'Fußvolk')),
    K('voll', 'voll', '⠟', 'einzelzellenwort', 'allein',
      'voll: Punkte 1 2 3 4 5, nur als ganzes Wort; im Wort ist dieselbe Zelle ll.',
      ('Der Schrank ist voll.', 'Der Bus ist heute voll.')),
    K('voll (im Wort)', 'voll', '⠂⠟', 'kurzwort_im_wort', 'anfang mitte ende',
      'voll im Wort: Punkt 2 vor der Zelle des Wortes voll (Punkte 1 2 3 4 5); allein steht voll ohne Punkt 2.',
      ('volle', 'vollen', 'wertvoll', 'maßvolle')),
    K('vom', 'vom', '⠧⠍', 'kurzwort', 'allein anfang mitte ende',
      'vom: v, m (Punkte 1 2 3 6; Punkte 1 3 4); allein und überall im Wort.',
      ('vom', 'vom Markt', 'Das Brot ist vom Bäcker.')),
    K('von', 'von', '⠧', 'einzelzellenwort', 'allein',
      'von: Punkte 1 2 3 6, nur als ganzes Wort; im Wort ist dieselbe Zelle v.',
      ('von 8 bis 12', 'von 1 bis 100', 'von 2010 bis 2020')),
    K('von (im Wort)', 'von', '⠂⠧', 'kurzwort_im_wort', 'anfang mitte ende',
      'von im Wort: Punkt 2 vor der Zelle des Wortes von (Punkte 1 2 3 6); allein steht von ohne Punkt 2.',
      ('wovon', 'hiervon', 'vonnöten')),
    K('vor', 'vor', '⠢', 'einzelzellenwort', 'allein',
      'vor: Punkte 2 6, nur als ganzes Wort; im Wort ist dieselbe Zelle or.',
      ('Vor Sonntag kommt Samstag.', 'Das Auto steht vor dem Haus.', 'vor dem Haus')),
    K('vor (im Wort)', 'vor', '⠂⠢', 'kurzwort_im_wort', 'anfang mitte ende',
      'vor im Wort: Punkt 2 vor der Zelle des Wortes vor (Punkte 2 6); allein steht vor ohne Punkt 2.',
      ('vorne', 'vorher', 'bevor')),
    K('völk', 'völk', '⠐⠧⠅', 'umlautform', 'allein anfang mitte ende',
      'völk: Punkt 5, v, k (Punkt 5; Punkte 1 2 3 6; Punkte 1 3); Punkt 5 vor der Kürzung volk zeigt den Umlaut, allein und überall im Wort.',
      ('Völker', 'Völkern')),
    K('völl', 'völl', '⠐⠟', 'umlautform', 'allein anfang mitte ende',
      'völl: Punkt 5, ll (Punkt 5; Punkte 1 2 3 4 5); Punkt 5 vor der Kürzung voll zeigt den Umlaut, allein und überall im Wort.',
      ('völlig', 'völlige')),
    K('wahr', 'wahr', '⠺⠓', 'stamm', 'allein anfang mitte ende',
      'Wortstamm wahr: w, h (Punkte 2 4 5 6; Punkte 1 2 5); allein und überall im Wort.',
      ('Wahrheit', 'wahr', 'bewahre')),
    K('war', 'war', '⠴', 'kurzwort', 'allein anfang',
      'war: Punkte 3 5 6; als ganzes Wort und am Wortanfang.',
      ('war', 'waren', 'warst')),
    K('was', 'was', '⠺', 'einzelzellenwort', 'allein',
      'was: Punkte 2 4 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle w.',
      ('was ist das', 'was ist los?', 'wer, wie, was?')),
    K('weg', 'weg', '⠺⠛', 'kurzwort', 'allein anfang mitte ende',
      'weg: w, g (Punkte 2 4 5 6; Punkte 1 2 4 5); allein und überall im Wort.',
      ('weg', 'Unterwegs', 'Wege', 'Abweg')),
    K('weit', 'weit', '⠺⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm weit: w, t (Punkte 2 4 5 6; Punkte 2 3 4 5); allein und überall im Wort.',
      ('weit', 'weite', 'soweit', 'Sehweite')),
    K('weis', 'weis', '⠂⠩', 'stamm', 'allein anfang mitte ende',
      'Wortstamm weis: Punkt 2, ei (Punkt 2; Punkte 1 4 6); allein und überall im Wort.',
      ('Ausweis', 'Weise')),
    K('welch', 'welch', '⠽', 'stamm', 'allein anfang mitte ende',
      'Wortstamm welch: Punkte 1 3 4 5 6; allein und überall im Wort.',
      ('welche', 'welchen', 'welch', 'irgendwelche')),
    K('wenig', 'wenig', '⠺⠘', 'kurzwort', 'allein anfang mitte ende',
      'wenig: w, ig (Punkte 2 4 5 6; Punkte 4 5); allein und überall im Wort.',
      ('wenig', 'weniger')),
    K('wenn', 'wenn', '⠺⠝', 'kurzwort', 'allein anfang mitte ende',
      'wenn: w, n (Punkte 2 4 5 6; Punkte 1 3 4 5); allein und überall im Wort.',
      ('Wenn', 'wenn', 'wennschon')),
    K('werd', 'werd', '⠂⠺', 'stamm', 'allein anfang mitte ende',
      'Wortstamm werd: Punkt 2, w (Punkt 2; Punkte 2 4 5 6); allein und überall im Wort.',
      ('werde', 'werden')),
    K('wesentlich', 'wesentlich', '⠺⠸', 'stamm', 'allein anfang mitte ende',
      'Wortstamm wesentlich: w, lich (Punkte 2 4 5 6; Punkte 4 5 6); allein und überall im Wort.',
      ('wesentlich', 'wesentliche', 'unwesentlich')),
    K('wiss', 'wiss', '⠺⠮', 'stamm', 'allein anfang mitte ende',
      'Wortstamm wiss: w, ent (Punkte 2 4 5 6; Punkte 2 3 4 6); allein und überall im Wort.',
      ('wissen', 'Wissen', 'gewiss', 'gewisse')),
    K('wie', 'wie', '⠣', 'einzelzellenwort', 'allein',
      'wie: Punkte 1 2 6, nur als ganzes Wort; im Wort ist dieselbe Zelle eu.',
      ("wie geht's?", 'Wie heißt du?', 'wer, wie, was?')),
    K('wie (im Wort)', 'wie', '⠂⠣', 'kurzwort_im_wort', 'anfang mitte ende',
      'wie im Wort: Punkt 2 vor der Zelle des Wortes wie (Punkte 1 2 6); allein steht wie ohne Punkt 2.',
      ('irgendwie', 'sowie', 'sowieso', 'wieso')),
    K('wieder', 'wieder', '⠬⠙', 'kurzwort', 'allein anfang mitte ende',
      'wieder: ie, d (Punkte 3 4 6; Punkte 1 4 5); allein und überall im Wort.',
      ('wieder', 'Wiedersehen')),
    K('will', 'will', '⠺⠟', 'kurzwort', 'allein anfang mitte ende',
      'will: w, ll (Punkte 2 4 5 6; Punkte 1 2 3 4 5); allein und überall im Wort.',
      ('willkommen', 'will', 'Unwille')),
    K('wir', 'wir', '⠺⠗', 'kurzwort', 'allein anfang mitte ende',
      'wir: w, r (Punkte 2 4 5 6; Punkte 1 2 3 5); allein und überall im Wort.',
      ('wir', 'wir warten', 'wir gewinnen')),
    K('wird', 'wird', '⠺⠙', 'kurzwort', 'allein anfang mitte ende',
      'wird: w, d (Punkte 2 4 5 6; Punkte 1 4 5); allein und überall im Wort.',
      ('wird', 'er wird 40.', 'es wird gut')),
    K('wirk', 'wirk', '⠺⠅', 'stamm', 'allein anfang mitte ende',
      'Wortstamm wirk: w, k (Punkte 2 4 5 6; Punkte 1 3); allein und überall im Wort.',
      ('Wirkung', 'wirklich')),
    K('wirst', 'wirst', '⠺⠾', 'kurzwort', 'allein anfang mitte ende',
      'wirst: w, st (Punkte 2 4 5 6; Punkte 2 3 4 5 6); allein und überall im Wort.',
      ('wirst', 'Du wirst sehen.', 'wirst du kommen')),
    K('wirtschaft', 'wirtschaft', '⠺⠱', 'stamm', 'allein anfang mitte ende',
      'Wortstamm wirtschaft: w, sch (Punkte 2 4 5 6; Punkte 1 5 6); allein und überall im Wort.',
      ('wirtschaftlich', 'Wirtschaft')),
    K('wohl', 'wohl', '⠺⠇', 'kurzwort', 'allein anfang mitte ende',
      'wohl: w, l (Punkte 2 4 5 6; Punkte 1 2 3); allein und überall im Wort.',
      ('wohl', 'obwohl')),
    K('woll', 'woll', '⠂⠕', 'stamm', 'allein anfang mitte ende',
      'Wortstamm woll: Punkt 2, o (Punkt 2; Punkte 1 3 5); allein und überall im Wort.',
      ('Wolle', 'wollen', 'gewollt')),
    K('worden', 'worden', '⠕⠉', 'kurzwort', 'allein anfang mitte ende',
      'worden: o, en (Punkte 1 3 5; Punkte 1 4); allein und überall im Wort.',
      ('worden', 'Das Haus ist gebaut worden.', 'ist gesagt worden')),
    K('wurd', 'wurd', '⠥', 'stamm', 'anfang mitte ende',
      'Wortstamm wurd: Punkte 1 3 6, dieselbe Zelle wie u; überall im Wort.',
      ('wurde', 'wurden')),
    K('währ', 'währ', '⠐⠺⠓', 'umlautform', 'allein anfang mitte ende',
      'währ: Punkt 5, w, h (Punkt 5; Punkte 2 4 5 6; Punkte 1 2 5); Punkt 5 vor der Kürzung wahr zeigt den Umlaut, allein und überall im Wort.',
      ('währt', 'Gewähr', 'bewähre')),
    K('während', 'während', '⠜⠙', 'kurzwort', 'allein anfang mitte ende',
      'während: ä, d (Punkte 3 4 5; Punkte 1 4 5); allein und überall im Wort.',
      ('während', 'währende')),
    K('wär', 'wär', '⠐⠴', 'umlautform', 'allein anfang mitte ende',
      'wär: Punkt 5, ar (Punkt 5; Punkte 3 5 6); Punkt 5 vor der Kürzung war zeigt den Umlaut, allein und überall im Wort.',
      ('wäre', 'wärt')),
    K('wärts', 'wärts', '⠺', 'nachsilbe', 'ende',
      'Nachsilbe -wärts: Punkte 2 4 5 6, dieselbe Zelle wie w; nur am Wortende.',
      ('abwärts', 'aufwärts', 'rückwärts')),
    K('würd', 'würd', '⠳', 'stamm', 'anfang mitte ende',
      'Wortstamm würd: Punkte 1 2 5 6, dieselbe Zelle wie ü; überall im Wort.',
      ('würde', 'würden', 'Hochwürden')),
    K('zahl', 'zahl', '⠵⠇', 'stamm', 'allein anfang mitte ende',
      'Wortstamm zahl: z, l (Punkte 1 3 5 6; Punkte 1 2 3); allein und überall im Wort.',
      ('Zahl', 'Zahlzeichen', 'bezahlen', 'Anzahl')),
    K('zeit', 'zeit', '⠵⠞', 'stamm', 'allein anfang mitte ende',
      'Wortstamm zeit: z, t (Punkte 1 3 5 6; Punkte 2 3 4 5); allein und überall im Wort.',
      ('Zeit', 'zeit', 'Hochzeit', 'Zeitschrift')),
    K('zu', 'zu', '⠵', 'einzelzellenwort', 'allein',
      'zu: Punkte 1 3 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle z.',
      ('hör gut zu', 'wir hören zu', 'wir sind zu 4.')),
    K('zu (im Wort)', 'zu', '⠂⠵', 'kurzwort_im_wort', 'anfang mitte ende',
      'zu im Wort: Punkt 2 vor der Zelle des Wortes zu (Punkte 1 3 5 6); allein steht zu ohne Punkt 2.',
      ('zufrieden', 'zuerst', 'heutzutage', 'wozu')),
    K('zum', 'zum', '⠵⠍', 'kurzwort', 'allein anfang mitte ende',
      'zum: z, m (Punkte 1 3 5 6; Punkte 1 3 4); allein und überall im Wort.',
      ('zum', 'Zum Frühstück esse ich Brot.', 'jeden morgen gehen wir zum see')),
    K('zunächst', 'zunächst', '⠵⠝', 'kurzwort', 'allein anfang mitte ende',
      'zunächst: z, n (Punkte 1 3 5 6; Punkte 1 3 4 5); allein und überall im Wort.',
      ('zunächst', 'zunächst nicht', 'Zunächst lesen wir.')),
    K('zur', 'zur', '⠵⠗', 'kurzwort', 'allein anfang mitte ende',
      'zur: z, r (Punkte 1 3 5 6; Punkte 1 2 3 5); allein und überall im Wort.',
      ('zur', 'zurzeit')),
    K('zurück', 'zurück', '⠵⠨', 'kurzwort', 'allein anfang mitte ende',
      'zurück: z, ck (Punkte 1 3 5 6; Punkte 4 6); allein und überall im Wort.',
      ('zurück', 'zurücklag')),
    K('zusammen', 'zusammen', '⠵⠎', 'kurzwort', 'allein anfang mitte ende',
      'zusammen: z, s (Punkte 1 3 5 6; Punkte 2 3 4); allein und überall im Wort.',
      ('zusammen', 'wir üben zusammen', 'wir lesen zusammen')),
    K('zwischen', 'zwischen', '⠵⠺', 'kurzwort', 'allein anfang mitte ende',
      'zwischen: z, w (Punkte 1 3 5 6; Punkte 2 4 5 6); allein und überall im Wort.',
      ('zwischen', 'dazwischen')),
    K('zähl', 'zähl', '⠐⠵⠇', 'umlautform', 'allein anfang mitte ende',
      'zähl: Punkt 5, z, l (Punkt 5; Punkte 1 3 5 6; Punkte 1 2 3); Punkt 5 vor der Kürzung zahl zeigt den Umlaut, allein und überall im Wort.',
      ('zähle', 'zählst')),
    K('ähnlich', 'ähnlich', '⠜⠸', 'stamm', 'allein anfang mitte ende',
      'Wortstamm ähnlich: ä, lich (Punkte 3 4 5; Punkte 4 5 6); allein und überall im Wort.',
      ('ähnlich', 'ähnliche', 'unähnlich', 'unähnliche')),
    K('änder', 'änder', '⠐⠻', 'umlautform', 'allein anfang mitte ende',
      'änder: Punkt 5, er (Punkt 5; Punkte 1 2 4 5 6); Punkt 5 statt Punkt 2 wie bei ander zeigt den Umlaut, allein und überall im Wort.',
      ('ändert', 'verändern')),
    K('öffentlich', 'öffentlich', '⠪⠸', 'stamm', 'allein anfang mitte ende',
      'Wortstamm öffentlich: ö, lich (Punkte 2 4 6; Punkte 4 5 6); allein und überall im Wort.',
      ('öffentlich', 'öffentliche')),
    K('über', 'über', '⠳', 'einzelzellenwort', 'allein',
      'über: Punkte 1 2 5 6, nur als ganzes Wort; im Wort ist dieselbe Zelle ü.',
      ('über den Berg', 'über uns')),
    K('über (im Wort)', 'über', '⠂⠳', 'kurzwort_im_wort', 'anfang mitte ende',
      'über im Wort: Punkt 2 vor der Zelle des Wortes über (Punkte 1 2 5 6); allein steht über ohne Punkt 2.',
      ('Überraschung', 'tagsüber')),
    K('überhaupt', 'überhaupt', '⠳⠓', 'kurzwort', 'allein',
      'überhaupt: ü, h (Punkte 1 2 5 6; Punkte 1 2 5); nur als ganzes Wort.',
      ('überhaupt nicht', 'Hast du überhaupt Zeit?')),
    K('übrig', 'übrig', '⠳⠘', 'stamm', 'allein anfang mitte ende',
      'Wortstamm übrig: ü, ig (Punkte 1 2 5 6; Punkte 4 5); allein und überall im Wort.',
      ('übrigens', 'übrig')),
]

# The words liblouis writes with one cell when they stand alone.
EINZELZELLENWOERTER = [
    ('aber', '⠁'), ('als', '⠩'), ('an', '⠖'), ('auch', '⠌'), ('auf', '⠡'), ('bei', '⠃'), ('das', '⠙'),
    ('dass', '⠮'), ('dem', '⠷'), ('den', '⠑'), ('der', '⠗'), ('des', '⠄'), ('die', '⠬'), ('durch', '⠹'),
    ('ein', '⠫'), ('er', '⠻'), ('es', '⠿'), ('für', '⠋'), ('gegen', '⠛'), ('gewesen', '⠯'), ('ich', '⠼'),
    ('ihm', '⠦'), ('ihr', '⠊'), ('im', '⠤'), ('immer', '⠭'), ('in', '⠔'), ('ist', '⠾'), ('jetzt', '⠚'),
    ('kann', '⠅'), ('lässt', '⠇'), ('man', '⠍'), ('mehr', '⠶'), ('mit', '⠞'), ('nicht', '⠝'), ('oder', '⠕'),
    ('schon', '⠱'), ('sein', '⠪'), ('sich', '⠉'), ('sie', '⠎'), ('so', '⠏'), ('und', '⠥'), ('unter', '⠲'),
    ('voll', '⠟'), ('von', '⠧'), ('vor', '⠢'), ('war', '⠴'), ('was', '⠺'), ('welch', '⠽'), ('wie', '⠣'),
    ('zu', '⠵'), ('über', '⠳'),
]

# The proposed teaching order: (material, step title, entries by name).
STUFEN = [
    ('Kurzschrift 1', 'Die häufigsten Wörter in einer Zelle',
     'und die der das ist nicht ich es er ein in an'),
    ('Kurzschrift 1', 'Weitere Wörter in einer Zelle',
     'sie den dem des mit zu von im auf für bei als auch so wie was man kann oder aber sich schon'),
    ('Kurzschrift 1', 'Lautgruppen en, el, em, ge und te',
     'en el em ge te'),
    ('Kurzschrift 1', 'Doppelte Mitlaute ll, mm, ss und ck',
     'll mm ss ck'),
    ('Kurzschrift 1', 'Lautgruppen un, ar, al, or, eh, ig und ach',
     'un ar al or eh ig ach'),
    ('Kurzschrift 1', 'Vorsilben be-, ver- und Nachsilben -ung, -heit, -keit, -lich',
     'be ver ung heit keit lich'),
    ('Kurzschrift 1', 'Noch mehr Wörter in einer Zelle',
     'immer jetzt über vor mehr durch dass unter gegen ihm gewesen voll lässt'),
    ('Kurzschrift 1', 'Häufige Wörter in zwei Zellen',
     'wir sind hat bis mir dir bist sehr hier hast wird nur noch also wenn'),
    ('Kurzschrift 2', 'Kurzwörter im Wort: Punkt 2 davor',
     'aber+ auf+ bei+ dem+ durch+ für+ gegen+ gewesen+ immer+ jetzt+ mehr+ mit+ nicht+ so+ und+ unter+ voll+ von+ vor+ wie+ zu+ über+'),
    ('Kurzschrift 2', 'Weitere Vorsilben und Nachsilben',
     'ent ex pro nis sam schaft mal wärts falls ation ativ ismus istisch ität'),
    ('Kurzschrift 2', 'Wortstämme mit Punkt 2',
     'spiel hab fahr richt stell müss brauch soll sprech lass sitz stand ander einander setz woll könn weis werd dürf mög schrieb interess'),
    ('Kurzschrift 2', 'Wörter und Stämme in einer Zelle',
     'ihr sein war welch all hatt hätt wurd würd möcht besonder dies'),
    ('Kurzschrift 2', 'Kurzwörter in zwei Zellen 1',
     'viel zusammen gibt weg zum wenig gleich wieder dazu ihn wohl etwas ganz vielleicht muss trotz will darauf kannst zur neben ohne dabei dafür dagegen damit davon denen'),
    ('Kurzschrift 2', 'Kurzwörter in zwei Zellen 2',
     'denn dessen doch ebenso etwa gegenüber geworden nachdem nahm nichts plötzlich selbst sondern stets wirst während zunächst zurück zwischen beim dadurch daher darüber gelegen jedoch vom worden überhaupt'),
    ('Kurzschrift 3', 'Häufige Wortstämme 1',
     'komm punkt lang schreib jed dank bleib sag freund jahr schrift groß brief leb zeit hand recht zahl beid'),
    ('Kurzschrift 3', 'Häufige Wortstämme 2',
     'glück bring leicht musik fall fertig möglich nehm treff weit führ letzt wiss nächst schließ herr folg hoff irgend'),
    ('Kurzschrift 3', 'Häufige Wortstämme 3',
     'kurz maschin person platz solch arbeit deutsch nutz rück schlag trag wahr wirk besser druck gegenwart geschäft grund jahrhundert'),
    ('Kurzschrift 3', 'Häufige Wortstämme 4',
     'konnt mittel natur natürlich nommen politik politisch regier satz schwierig sozial staat technik volk wirtschaft ähnlich öffentlich übrig'),
    ('Kurzschrift 3', 'Umlautformen mit Punkt 5, 1',
     'fähr zähl fäll änder händ träg wär nütz drück größ gründ jähr kürz läng persön plätz pünkt'),
    ('Kurzschrift 3', 'Umlautformen mit Punkt 5, 2',
     'ständ säg sätz bräuch gegenwärt gänz häft häupt kräft kömm läss nähm schläg völk völl währ'),
    ('Kurzschrift 3', 'Seltenere Wortstämme 1',
     'charakter demokrat gesellschaft haft haupt jahrtausend jahrzehnt jetzig kapital kraft'),
    ('Kurzschrift 3', 'Seltenere Wortstämme 2',
     'material materiell notwendig paragraf rehabilit republik technisch verhältnis wesentlich'),
]

# Where liblouis (3.24, de-g2-detailed.ctb) and the German rules differ:
# (word, liblouis's cells, the cells by the German rules, the rule, why
# liblouis differs). The German forms are those the Deutsche
# Blindenstudienanstalt (blista) reported to liblouis (issues 1253 and 1458);
# pruefen() notices when liblouis changes.
ABWEICHUNGEN = [
    ('Hausmannstrick', '⠨⠓⠡⠎⠍⠖⠝⠾⠗⠊⠨', '⠨⠓⠡⠎⠍⠖⠝⠎⠞⠗⠊⠨',
     'Keine Kürzung über die Wortfuge: Hausmanns|trick, also s und t einzeln.',
     'Die Trennmuster von liblouis kennen die Fuge nicht und schreiben das st-Zeichen.'),
    ('Mittagstief', '⠨⠍⠊⠞⠞⠁⠛⠾⠬⠋', '⠨⠍⠊⠞⠞⠁⠛⠎⠞⠬⠋',
     'Keine Kürzung über die Wortfuge: Mittags|tief.',
     'Wie oben: das st-Zeichen über die Fuge.'),
    ('Praktikumstage', '⠨⠏⠗⠁⠅⠞⠊⠅⠥⠍⠾⠁⠯', '⠨⠏⠗⠁⠅⠞⠊⠅⠥⠍⠎⠞⠁⠯',
     'Keine Kürzung über die Wortfuge: Praktikums|tage.',
     'Wie oben: das st-Zeichen über die Fuge.'),
    ('vierpfötig', '⠧⠊⠻⠏⠋⠪⠞⠘', '⠧⠬⠗⠏⠋⠪⠞⠘',
     'In vier ist ie ein Doppellaut: v, ie, r.',
     'liblouis trennt vi|er und schreibt das er-Zeichen.'),
    ('Tischanordnung', '⠨⠞⠊⠱⠖⠕⠗⠙⠝⠥', '⠨⠞⠊⠱⠖⠢⠙⠝⠥',
     'Anordnung: an|ord|nung, or liegt ganz in einer Silbe und wird gekürzt.',
     'Die Trennmuster setzen eine Grenze zwischen o und r.'),
    ('Haarbeschaffenheit', '⠨⠓⠁⠁⠗⠃⠿⠹⠁⠋⠋⠉⠓', '⠨⠓⠁⠁⠗⠆⠱⠁⠋⠋⠉⠓',
     'be ist hier die Vorsilbe von beschaffen: be-Zeichen, dann sch.',
     'liblouis sieht die Fuge Haar|be nicht und schreibt b, es, ch.'),
    ('Gewährende', '⠨⠯⠜⠙⠑', '⠨⠯⠐⠺⠓⠉⠙⠑',
     'Die Kürzung während gilt nur für das Wort während; Gewährende ist ge|währ|ende.',
     'liblouis findet die Buchstaben während im Wort und kürzt sie.'),
    ('Konstellation', '⠨⠅⠕⠝⠂⠽⠐⠝', '⠨⠅⠕⠝⠾⠑⠟⠐⠝',
     'Der Stamm stell gilt für das deutsche Verb stellen, nicht im Fremdwort Konstellation.',
     'liblouis kürzt die Buchstaben stell in jedem Wort.'),
    ('Entsendeländer', '⠨⠮⠎⠉⠙⠽⠐⠻', '⠨⠮⠎⠉⠙⠑⠇⠜⠝⠙⠻',
     'Keine Kürzung über die Fuge Entsende|länder: weder el noch änder.',
     'liblouis liest sende|länder als send|el|änder.'),
    ('Goalball', '⠨⠛⠕⠒⠃⠁⠟', '⠨⠛⠕⠁⠇⠃⠁⠟',
     'Goal ist ein englisches Wort; al wird darin nicht gekürzt.',
     'liblouis behandelt Go|al wie ein deutsches Wort.'),
]


def eintrag(name):
    for k in KUERZUNGEN:
        if k.name == name:
            return k
    raise KeyError(name)


def stufen():
    """The step plan as (material, title, [entries]); 'auf+' names the form
    of auf inside a word."""
    return [(m, t, [eintrag(n[:-1] + ' (im Wort)' if n.endswith('+') else n) for n in namen.split()])
            for m, t, namen in STUFEN]


# --- frequency: the project's own running text ------------------------------------------

def _datensaetze(typen):
    """Print forms of the records of the given data-file types in every
    shipped material."""
    wurzel = os.path.join(SHARE, 'Lernmaterialien')
    out = []
    for material in sorted(os.listdir(wurzel)) if os.path.isdir(wurzel) else []:
        ordner = os.path.join(wurzel, material, 'Datenbanken')
        if not os.path.isdir(ordner):
            continue
        for datei in sorted(os.listdir(ordner)):
            with open(os.path.join(ordner, datei), 'rb') as f:
                text = f.read().decode('utf-8-sig', errors='replace').replace('\r\n', '\n')
            m = re.search(r'^Typ=(\w+)', text, re.M)
            if not m or m.group(1).lower() not in typen or '[DATA]' not in text:
                continue
            for zeile in text.split('[DATA]', 1)[1].split('\n'):
                teile_ = zeile.split(' ^ ')
                if len(teile_) >= 2:
                    out.append(teile_[1].strip())
    return out


def laufender_text():
    """The running text of the project: every sentence and gap text of the
    shipped materials, once each."""
    return sorted(set(_datensaetze({'dt_saetzeliste', 'dt_lueckentext'})))


def haeufigkeit():
    """How often liblouis uses each entry in the running text, how often
    as a whole word, and how many words that text has:
    ({name: count}, {name: count alone}, words)."""
    nach_form = {(k.druck, k.zellen): k.name for k in KUERZUNGEN}
    zahl = collections.Counter()
    allein = collections.Counter()
    woerter = 0
    for satz in laufender_text():
        try:
            stuecke = teile(satz)
        except Fehler:
            continue   # liblouis cannot write every sign (a digit after a letter)
        woerter += len(re.findall(r'[^\W\d_]+', satz))
        for s, b, c in stuecke:
            if (b, c) in nach_form:
                zahl[nach_form[(b, c)]] += 1
                if stelle(satz, s, len(b)) == 'allein':
                    allein[nach_form[(b, c)]] += 1
    return zahl, allein, woerter


def plan_drucken():
    zahl, allein_zahl, woerter = haeufigkeit()
    print('%d Kürzungsformen, %d Einzelzellenwörter; laufender Text des Projekts: %d Wörter.'
          % (len(KUERZUNGEN), len(EINZELZELLENWOERTER), woerter))
    print()
    material = None
    gespart_bisher = 0
    gespart_alle = sum(n * (len(eintrag(k).druck) - len(eintrag(k).zellen)) for k, n in zahl.items())
    for nr, (m, titel, eintraege) in enumerate(stufen(), 1):
        if m != material:
            material = m
            print(m)
        vorkommen = sum(zahl[k.name] for k in eintraege)
        gespart = sum(zahl[k.name] * (len(k.druck) - len(k.zellen)) for k in eintraege)
        gespart_bisher += gespart
        allein = sum(allein_zahl[k.name] for k in eintraege)
        print('  %2d %s (%d): %d Vorkommen, davon %d allein stehend (%.1f %% der Wörter); %d Zellen gespart, '
              'bis hier %.0f %% der Ersparnis' % (nr, titel, len(eintraege), vorkommen, allein,
                                                 100.0 * allein / max(woerter, 1), gespart,
                                                 100.0 * gespart_bisher / max(gespart_alle, 1)))
        print('     ' + ', '.join(k.name for k in eintraege))


# --- the check ---------------------------------------------------------------------------------

def pruefen():
    """Every fault of the inventory against liblouis and its tables, as
    German messages; empty when all is right."""
    fehler = []
    formen = kuerzungsformen()
    namen = collections.Counter(k.name for k in KUERZUNGEN)
    fehler += ['%s steht %d-mal im Inventar' % (n, c) for n, c in namen.items() if c > 1]
    inventar = {(k.druck, k.zellen) for k in KUERZUNGEN}
    fehler += ['Die Tabellen kürzen %s als %s, das Inventar fehlt' % f for f in formen if f not in inventar]
    fehler += ['%s als %s ist keine Kürzung der Tabellen' % f for f in inventar if f not in formen]
    for k in KUERZUNGEN:
        wo = '%s (%s)' % (k.name, k.zellen)
        if k.art not in ARTEN:
            fehler.append('%s: unbekannte Art %r' % (wo, k.art))
        if not k.stellung or any(s not in STELLUNGEN for s in k.stellung):
            fehler.append('%s: ungültige Stellung %r' % (wo, ' '.join(k.stellung)))
        if not k.regel or '\n' in k.regel:
            fehler.append('%s: die Regel muss eine Zeile sein' % wo)
        if (k.druck, k.zellen) in formen:
            erlaubt = form_stellung(k.druck, k.zellen)
            zuviel = set(k.stellung) - erlaubt
            if zuviel:
                fehler.append('%s: die Tabellen erlauben %s nicht' % (wo, ', '.join(sorted(zuviel))))
            # a place the opcodes allow and the German rules forbid needs words that show liblouis keeps to the rule
            enger = erlaubt - set(k.stellung)
            if enger and not k.gegenbeispiele:
                fehler.append('%s: %s fehlt ohne Gegenbeispiel' % (wo, ', '.join(sorted(enger))))
            for g in k.gegenbeispiele:
                falsch = [s for s in verwendungen(g, k.druck, k.zellen) if s in enger]
                if falsch:
                    fehler.append('%s: liblouis kürzt in %r %s' % (wo, g, ', '.join(falsch)))
        if not 2 <= len(k.beispiele) <= 4:
            fehler.append('%s: %d Beispiele statt 2 bis 4' % (wo, len(k.beispiele)))
        for b in k.beispiele:
            stellen = verwendungen(b, k.druck, k.zellen)
            if not stellen:
                fehler.append('%s: liblouis schreibt in %r kein %s (%s)' % (wo, b, k.zellen, zellen(b)))
            elif not any(s in k.stellung for s in stellen):
                fehler.append('%s: in %r steht es %s, erlaubt ist %s' % (wo, b, ', '.join(stellen), ' '.join(k.stellung)))
    # one-cell words
    soll = einzelzellenwoerter()
    ist = collections.OrderedDict(EINZELZELLENWOERTER)
    if ist != soll:
        fehler.append('Einzelzellenwörter: es fehlen %s, zu viel sind %s' % (
            sorted(set(soll.items()) - set(ist.items())), sorted(set(ist.items()) - set(soll.items()))))
    for w, z in EINZELZELLENWOERTER:
        if zellen(w) != z:
            fehler.append('Einzelzellenwort %s: liblouis schreibt allein %s, nicht %s' % (w, zellen(w), z))
        if not any(k.druck == w and k.zellen == z for k in KUERZUNGEN):
            fehler.append('Einzelzellenwort %s: kein Eintrag im Inventar' % w)
    # the step plan
    try:
        plan = stufen()
    except KeyError as e:
        fehler.append('Stufenplan: unbekannter Eintrag %s' % e)
        plan = []
    im_plan = collections.Counter(k.name for _m, _t, ks in plan for k in ks)
    fehler += ['Stufenplan: %s steht %d-mal darin' % (n, c) for n, c in im_plan.items() if c > 1]
    fehler += ['Stufenplan: %s fehlt' % k.name for k in KUERZUNGEN if k.name not in im_plan]
    materialien = []
    for m, _t, _k in plan:
        if not materialien or materialien[-1] != m:
            materialien.append(m)
    if plan and materialien != ['Kurzschrift 1', 'Kurzschrift 2', 'Kurzschrift 3']:
        fehler.append('Stufenplan: die Materialien sind %s' % materialien)
    # the recorded differences
    for wort, louis_zellen, regel_zellen, _regel, _grund in ABWEICHUNGEN:
        if zellen(wort) != louis_zellen:
            fehler.append('Abweichung %s: liblouis schreibt jetzt %s statt %s%s' % (
                wort, zellen(wort), louis_zellen, ' (wie die Regel)' if zellen(wort) == regel_zellen else ''))
        if regel_zellen == louis_zellen:
            fehler.append('Abweichung %s: Regel und liblouis sind gleich' % wort)
    return fehler


def main(argv):
    try:
        if '--pruefen' in argv[1:]:
            fehler = pruefen()
            for f in fehler:
                print('Fehler: %s' % f, file=sys.stderr)
            if fehler:
                return 1
            print('%d Kürzungsformen und %d Einzelzellenwörter stimmen mit liblouis (%s) überein; '
                  '%d Stufen in %d Materialien.' % (len(KUERZUNGEN), len(EINZELZELLENWOERTER), LIBLOUIS_TABELLE,
                                                   len(STUFEN), len({m for m, _t, _n in STUFEN})))
            return 0
        plan_drucken()
        return 0
    except Fehler as e:
        print('Fehler: %s' % e, file=sys.stderr)
        return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
