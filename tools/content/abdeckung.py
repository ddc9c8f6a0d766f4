#!/usr/bin/env python3
"""How much of German Kurzschrift the shipped Kurzschrift materials teach:
the contraction strings of liblouis's de-g2-detailed.ctb (with its
includes) and the words written with one cell, each counted against what
the lessons introduce and drill. Prints lines ready for the README table.

    tools/content/abdeckung.py                  every material whose title begins with "Kurzschrift"
    tools/content/abdeckung.py MATERIAL ...     these material folders (names under share/Lernmaterialien or paths)
    tools/content/abdeckung.py --liste          also what is missing
    tools/content/abdeckung.py --ausgeschlossen also the table rules not counted, by reason

What counts as a contraction string: the print string of a contraction
form as kurzschrift_system.kuerzungsformen() finds it in the tables, a
forward rule of a word-level opcode whose braille is not the print string
letter for letter. Not counted (kurzschrift_system.einordnen): rules for
punctuation, apostrophes and signs; single letters (c q x y ß with dot 6);
the Vollschrift groups au eu ei äu ie ch sch st; rules that spell their
letters out (stopping a contraction: "un" alone, "an" at the end of a
word); the foreign words and interjections after "# Ausnahmen"; the Swiss
ss spellings of a rule with ß; rules made of other contractions (all = a +
ll at the end of a word, falls alone = fall + s). A string may have two
forms, alone and inside a word; a form that only ever stands alone as one
cell (und, das, ist) is counted with the one-cell words instead, so "auf"
as a contraction string means auf inside a word (Aufgabe, dot 2 and au),
and the word auf alone is one of the one-cell words. A string counts as
taught when every one of its forms is.

Taught means introduced and drilled:
- introduced: a record of a learning-character file (DT_Lernzeichen) that a
  lesson names under Lernzeichendateien, whose braille form (characters of
  share/Data/BrlUniChar.txt, as kurzschrift.py writes them: ŕ for er, u for
  und) is the form's cells and whose print form is its letters ("be",
  "be-", "-ung", "auf (im Wort)" all name their letters);
- drilled: liblouis uses the form in the print form of a record of a word
  list, sentence list or gap text that a lesson names (Woerterdateien,
  Saetzedateien, Lueckentextdateien), and the record's braille form is
  what liblouis writes (a record that differs counts for nothing and is
  listed with --liste). A one-cell word must stand alone there.
Figures are given per material and for all of them together.
"""

import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import braille  # noqa: E402
import kurzschrift_system as ks  # noqa: E402

MATERIALIEN = os.path.join(braille.SHARE, 'Lernmaterialien')
EINFUEHREND = ('lernzeichendateien',)
UEBEND = ('woerterdateien', 'saetzedateien', 'lueckentextdateien')


def lies(pfad):
    with open(pfad, 'rb') as f:
        roh = f.read()
    for kodierung in ('utf-8-sig', 'cp1252'):
        try:
            return roh.decode(kodierung).replace('\r\n', '\n').replace('\r', '\n').split('\n')
        except UnicodeDecodeError:
            continue
    return []


def kopfwert(zeilen, schluessel):
    for z in zeilen:
        if z.lower().startswith(schluessel + '='):
            return z.split('=', 1)[1].strip()
    return ''


def kurzschrift_materialien():
    out = []
    for name in sorted(os.listdir(MATERIALIEN)):
        ini = os.path.join(MATERIALIEN, name, 'Lernmaterial.ini')
        if os.path.isfile(ini) and kopfwert(lies(ini), 'titel').lower().startswith('kurzschrift'):
            out.append(os.path.join(MATERIALIEN, name))
    return out


def datensaetze(pfad):
    """(type, [(braille, print)]) of a data file."""
    zeilen = lies(pfad)
    typ = kopfwert(zeilen, 'typ').lower()
    saetze = []
    drin = False
    for z in zeilen:
        if z.strip().upper() == '[DATA]':
            drin = True
            continue
        if drin and ' ^ ' in z:
            teile = z.split(' ^ ')
            saetze.append((teile[0].strip(), teile[1].strip()))
    return typ, saetze


def genannte_dateien(material):
    """{'einfuehrend': {file}, 'uebend': {file}}: the data files the lessons
    name, as lower-case file names."""
    out = {'einfuehrend': set(), 'uebend': set()}
    for wurzel, _ordner, dateien in os.walk(material):
        for d in dateien:
            if not d.lower().endswith('.lek'):
                continue
            for z in lies(os.path.join(wurzel, d)):
                if '=' not in z:
                    continue
                k, v = z.split('=', 1)
                k = k.strip().lower()
                namen = {n.strip().replace('\\', '/').split('/')[-1].lower() for n in v.split('^') if n.strip()}
                if k in EINFUEHREND:
                    out['einfuehrend'] |= namen
                elif k in UEBEND:
                    out['uebend'] |= namen
    return out


def buchstaben_von(druck):
    """The letters a print form of a learning character names: 'be-' and
    '-ung' their letters, 'auf (im Wort)' auf."""
    t = druck.split('(')[0].strip().lower()
    return re.sub(r'[^a-zäöüß]', '', t)


def zellen_von(brl):
    try:
        return braille.cells(brl.replace('^', ''))
    except braille.BrailleError:
        return None


def auswerten(material, formen):
    """What one material introduces and drills: (introduced forms,
    {form: {stellung}} drilled, records that differ from liblouis)."""
    dateien = genannte_dateien(material)
    db = os.path.join(material, 'Datenbanken')
    vorhanden = {d.lower(): os.path.join(db, d) for d in os.listdir(db)} if os.path.isdir(db) else {}
    eingefuehrt = set()
    geuebt = collections.defaultdict(set)
    abweichend = []
    for name in sorted(dateien['einfuehrend']):
        if name not in vorhanden:
            continue
        typ, saetze = datensaetze(vorhanden[name])
        if typ != 'dt_lernzeichen':
            continue
        for brl, druck in saetze:
            eingefuehrt.add((buchstaben_von(druck), zellen_von(brl)))
    for name in sorted(dateien['uebend']):
        if name not in vorhanden:
            continue
        typ, saetze = datensaetze(vorhanden[name])
        if typ not in ('dt_woerterliste', 'dt_saetzeliste', 'dt_lueckentext'):
            continue
        for brl, druck in saetze:
            try:
                louis = ks.zellen(druck)
            except ks.Fehler:
                louis = None
            # the program shows blanks between words as empty cells
            if zellen_von(brl) != louis:
                abweichend.append('%s: %s ^ %s' % (name, brl, druck))
                continue
            for start, b, c in ks.teile(druck):
                if (b, c) in formen:
                    geuebt[(b, c)].add(ks.stelle(druck, start, len(b)))
    return eingefuehrt, geuebt, abweichend


def zaehlen(materialien):
    formen = ks.kuerzungsformen()
    einzel = ks.einzelzellenwoerter()
    nur_allein = {f for f, regeln in formen.items()
                  if len(f[1]) == 1 and all(r.opcode == 'word' for r in regeln)}
    strings = collections.OrderedDict()
    for f in formen:
        if f not in nur_allein:
            strings.setdefault(f[0], []).append(f)
    ergebnisse = []
    alle_ein, alle_geuebt, alle_abw = set(), collections.defaultdict(set), []
    for m in materialien:
        ein, geuebt, abw = auswerten(m, formen)
        ergebnisse.append((os.path.basename(m.rstrip('/')), ein, geuebt, abw))
        alle_ein |= ein
        for k, v in geuebt.items():
            alle_geuebt[k] |= v
        alle_abw += abw
    if len(materialien) > 1:
        ergebnisse.append(('alle zusammen', alle_ein, alle_geuebt, alle_abw))
    out = []
    for name, ein, geuebt, abw in ergebnisse:
        gelehrt = {f for f in formen if f in ein and f in geuebt}
        k_ja = [s for s, fs in strings.items() if all(f in gelehrt for f in fs)]
        k_nein = [(s, [f[1] for f in fs if f not in gelehrt]) for s, fs in strings.items() if s not in k_ja]
        w_ja = [w for w, c in einzel.items() if (w, c) in ein and 'allein' in geuebt.get((w, c), ())]
        w_nein = [w for w in einzel if w not in w_ja]
        ungeuebt = sorted({"%s (%s)" % f for f in ein if f in formen and f not in nur_allein and f not in gelehrt}
                          | {w for w, c in einzel.items() if (w, c) in ein and w not in w_ja})
        out.append((name, k_ja, k_nein, w_ja, w_nein, ungeuebt, abw, len(strings), len(einzel)))
    return out


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    liste = '--liste' in argv[1:]
    try:
        if args:
            materialien = [a if os.path.isdir(a) else os.path.join(MATERIALIEN, a) for a in args]
            fehlt = [m for m in materialien if not os.path.isdir(m)]
            if fehlt:
                print('Fehler: kein Lernmaterial %s' % ', '.join(fehlt), file=sys.stderr)
                return 1
        else:
            materialien = kurzschrift_materialien()
        if not materialien:
            print('Fehler: kein Kurzschrift-Material unter %s' % MATERIALIEN, file=sys.stderr)
            return 1
        for name, k_ja, k_nein, w_ja, w_nein, ungeuebt, abw, k_alle, w_alle in zaehlen(materialien):
            print('%s: Kürzungen: %d von %d (%d %%), Einzelzellenwörter: %d von %d'
                  % (name, len(k_ja), k_alle, round(100.0 * len(k_ja) / k_alle), len(w_ja), w_alle))
            if liste:
                print('  Es fehlen %d Kürzungen: %s' % (len(k_nein), ', '.join(
                    '%s (%s)' % (s, ' '.join(z)) for s, z in k_nein)))
                print('  Es fehlen %d Einzelzellenwörter: %s' % (len(w_nein), ', '.join(w_nein)))
                if ungeuebt:
                    print('  Eingeführt, aber in keinem geübten Wort oder Satz (allein stehend bei Einzelzellenwörtern): '
                          + ', '.join(ungeuebt))
                if abw:
                    print('  %d Datensätze weichen von liblouis ab und zählen nicht:' % len(abw))
                    for a in abw:
                        print('    ' + a)
        if '--ausgeschlossen' in argv[1:]:
            grund = collections.Counter(ks.einordnen(e) for e in ks.tabellen_eintraege())
            formen = ks.kuerzungsformen()
            gezaehlt = sum(len(v) for v in formen.values())
            print('Regeln der Tabellen: %d; als Kürzungsform gezählt: %d in %d Formen; nicht gezählt: %s; '
                  'Schweizer ss-Schreibung und aus anderen Kürzungen zusammengesetzt: %d'
                  % (sum(grund.values()), gezaehlt, len(formen),
                     ', '.join('%s %d' % kv for kv in sorted(grund.items()) if kv[0] != 'kuerzung'),
                     grund['kuerzung'] - gezaehlt))
    except ks.Fehler as e:
        print('Fehler: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
