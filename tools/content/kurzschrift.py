#!/usr/bin/env python3
"""The three Kurzschrift materials: "Kurzschrift 1" to "Kurzschrift 3"
(share/Lernmaterialien/Lernmaterial-3 to Lernmaterial-5).

The course follows the Basisschrift and Vollschrift courses and teaches the
whole of German Kurzschrift in the 22 steps of kurzschrift_system.STUFEN,
each step an area of its material (steps 1-8, 9-14 and 15-22); every
material has its collective lesson, and the first one begins with the
introduction (the letter sign). Every step has a text, a table, words to
read, type and find, its contractions to find inside words (where the
finding task can: it looks for one character, so a form of its own
character, or dot 2 or dot 5 before a stem), gaps, errors and sentences;
after step 6 the area "Regeln der Kurzschrift" teaches the rules that
belong to no single contraction (kurzschrift_regeln.py). Every short word
stands alone in at least three sentences, none before its step
(check_kurzwoerter; the sentences in kurzschrift_saetze.py). Each material
ends with its reading texts, each at the first step that teaches all it
needs (kurzschrift_texte.py). Every word and
sentence is translated by liblouis (de-g2-detailed.ctb) and cut into the
pieces liblouis wrote, one piece per rule; a word belongs to a step only
when every piece is a letter, a letter group of Vollschrift or a
contraction taught up to that step. The braille forms are made from those
pieces and checked cell by cell against liblouis again.

    tools/content/kurzschrift.py            check everything, then write the files
    tools/content/kurzschrift.py --pruefen  check everything and compare with the
                                            files on disk; write nothing

Braille forms use the characters of share/Data/BrlUniChar.txt: the letters,
"$" (capital sign), the Vollschrift groups (& % @ = < * _ >) and one
character for each contraction (ŕ er, ń en, ...; the table's header lists
them). A one-cell word is written with the letter or group whose cell it is
(und u, das d, ist >). Every file is UTF-8 with byte-order mark and CR LF.

Kurzschrift is not Vollschrift with contractions added: the cells of c, q, x,
y and ß are contractions there (en, ll, mm, el, ss), so these letters always
take the letter sign, dot 6 ("'" in braille forms: Taxi $ta'xi), and so does
a letter standing alone, because a cell alone is a word (u is und, 'u the
letter u). The introduction teaches this before the first contraction that
takes one of those cells. The course follows liblouis here with one
exception, where it keeps the German rule: liblouis leaves the letter sign
out before a full stop ("ein a." comes out as a-full stop, which reads
"aber."); see nach_regel().

A cell standing alone is a word. So a drill that shows cells one by one
(reading, typing or finding single cells) only ever shows the one-cell words,
each as the word liblouis writes alone; a contraction is drilled inside
words (finding it in words, typing it into a gap of a word). Tables name
each contraction beside its cell. check_einzelzellen() holds the drills to
this.
"""

import collections
import ctypes
import re
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import braille  # noqa: E402

import kurzschrift_system as ks  # noqa: E402
import kurzschrift_saetze  # noqa: E402
import kurzschrift_regeln as regeln  # noqa: E402
import kurzschrift_texte  # noqa: E402

ZIEL_WURZEL = os.path.join(braille.SHARE, 'Lernmaterialien')
LIBLOUIS_TABLE = 'unicode.dis,de-g2-detailed.ctb'


# One kind of fault for the course and the inventory it is built on.
Fehler = ks.Fehler


# --- liblouis, with the input position of every output cell ----------------

_lib = ks._lib


def louis_translate(text):
    """liblouis's Kurzschrift of text as Unicode braille, and for every cell
    the position in text of the rule that wrote it."""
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
    if not lib.lou_translate(LIBLOUIS_TABLE.encode(), inbuf, ctypes.byref(inlen), outbuf, ctypes.byref(outlen),
                             None, None, outpos, inpos, ctypes.byref(cursor), dots_io | uc_brl):
        raise Fehler('liblouis kann %r nicht übersetzen' % text)
    m = outlen.value
    return ''.join(chr(outbuf[i]) for i in range(m)), [inpos[i] for i in range(m)]


# --- what the learner knows and learns ---------------------------------------
# --- what the learner knows and learns ---------------------------------------

TABLE = braille.table_cells()
CAPITAL = '⠨'
SMALL = 'abdefghijklmnoprstuvwzäöü'   # c q x y ß take the letter sign in Kurzschrift
BASE = {c: TABLE[c] for c in SMALL}
# Vollschrift letter groups: letters -> character (their cells stay in Kurzschrift).
VOLLSCHRIFT = [('au', '&'), ('eu', '%'), ('ei', '@'), ('äu', '='),
               ('ie', '<'), ('ch', '*'), ('sch', '_'), ('st', '>')]
SATZZEICHEN = {'.': 'Punkt', ',': 'Komma', '?': 'Fragezeichen', '!': 'Ausrufezeichen'}

# The characters the first course gave its contractions; every other
# contraction of the inventory takes the character of its cell (a letter, a
# letter group or one of these), or a character of its own from the table's
# header (CHAR_NEU), so that the braille forms stay readable.
CHAR_ALT = {
    ('er', 'ŕ'), ('en', 'ń'), ('el', 'ĺ'), ('ein', 'ë'), ('ll', 'ľ'), ('mm', 'ṁ'), ('ss', 'š'), ('ck', 'ķ'),
    ('es', 'ś'), ('em', 'ḿ'), ('te', 'ť'), ('ge', 'ǧ'), ('ig', 'ï'), ('ich', 'ì'), ('an', 'ā'), ('in', 'í'),
    ('un', 'ū'), ('ar', 'â'), ('al', 'à'), ('or', 'ô'), ('eh', 'ê'), ('ach', 'á'), ('be', 'ḃ'), ('ver', 'ṽ'),
    ('ung', 'ú'), ('heit', 'ĥ'), ('keit', 'ǩ'), ('lich', 'ł'),
}
CHAR_ALT = {(l, TABLE[c]): c for l, c in CHAR_ALT}
# Contractions in one cell that the table gives a character of their own
# (header of share/Data/BrlUniChar.txt), and the signs in front of a stem.
CHAR_NEU = {
    ('ent', '⠮'): 'ȧ', ('ex', '⠭'): 'ḋ', ('pro', '⠟'): 'ḟ', ('nis', '⠭'): 'ḣ', ('sam', '⠮'): 'ṅ',
    ('schaft', '⠱'): 'ṗ', ('mal', '⠍'): 'ṙ', ('wärts', '⠺'): 'ṡ', ('falls', '⠋'): 'ṫ', ('all', '⠁'): 'ẇ',
    ('hatt', '⠓'): 'ż', ('hätt', '⠜'): 'ǎ', ('wurd', '⠥'): 'ě', ('würd', '⠳'): 'ǐ', ('möcht', '⠹'): 'ǒ',
    ('besonder', '⠆'): 'ǔ', ('dies', '⠬'): 'ň', ('des', '⠄'): 'ř',
}
PUNKT2, PUNKT5 = 'ž', 'ď'     # dot 2 before a word in a word, dot 5 before a stem with its umlaut
_ZELLE_ZEICHEN = {}
for _c in SMALL:
    _ZELLE_ZEICHEN.setdefault(TABLE[_c], _c)
for _l, _c in VOLLSCHRIFT:
    _ZELLE_ZEICHEN.setdefault(TABLE[_c], _c)
for (_l, _z), _c in sorted(CHAR_ALT.items()):
    _ZELLE_ZEICHEN.setdefault(_z, _c)
_ZELLE_ZEICHEN['⠂'] = PUNKT2
_ZELLE_ZEICHEN['⠐'] = PUNKT5
_ZELLE_ZEICHEN['⠄'] = 'ř'

# The course: the steps of kurzschrift_system.STUFEN, each an area of its
# material; the first material begins with the introduction.
PLAN = ks.stufen()
MATERIALIEN = [('Kurzschrift 1', 'Lernmaterial-3'), ('Kurzschrift 2', 'Lernmaterial-4'),
               ('Kurzschrift 3', 'Lernmaterial-5')]


def zeichen_der_form(k):
    """The characters a form of the inventory is written with."""
    if (k.druck, k.zellen) in CHAR_ALT:
        return CHAR_ALT[(k.druck, k.zellen)]
    if (k.druck, k.zellen) in CHAR_NEU:
        return CHAR_NEU[(k.druck, k.zellen)]
    if len(k.zellen) == 1 and k.art != 'einzelzellenwort' and 'allein' not in k.stellung:
        raise Fehler('%s (%s) braucht ein eigenes Zeichen in CHAR_NEU' % (k.name, k.zellen))
    return ''.join(_ZELLE_ZEICHEN[z] for z in k.zellen)


_STANDIN = {}    # (letters, cells) -> characters
_STUFE_VON = {}  # (letters, cells) -> step (1-based) it is taught in
_FORM = {}       # (letters, cells) -> entry of the inventory
for _nr, (_m, _t, _ks) in enumerate(PLAN, 1):
    for _k in _ks:
        _STANDIN[(_k.druck, _k.zellen)] = zeichen_der_form(_k)
        _STUFE_VON[(_k.druck, _k.zellen)] = _nr
        _FORM[(_k.druck, _k.zellen)] = _k
ALLE_STUFEN = len(PLAN)
# Words a reader meets so often that they are written short: the one-cell
# words and the Kurzwörter. Each stands alone in this many sentences.
KURZWORT_ARTEN = ('einzelzellenwort', 'kurzwort')
KURZWORT_SAETZE_MIN = 3
_KURZWORT_FORMEN_ALLE = [f for f, k in _FORM.items() if k.art in KURZWORT_ARTEN]
_KURZWORT_FORMEN = collections.defaultdict(list)   # letters -> forms of short words
for _f in _KURZWORT_FORMEN_ALLE:
    _KURZWORT_FORMEN[_f[0]].append(_f)
_VOLL = {letters: (ch, TABLE[ch]) for letters, ch in VOLLSCHRIFT}
_PUNCT = {c: TABLE[c] for c in SATZZEICHEN}
_PUNCT[':'] = TABLE[':']   # the colon after a speaker's name in the texts' dialogues
for _k, _v in _STANDIN.items():
    if braille.cells(_v) != _k[1]:
        raise Fehler('%s: %s ergibt %s, nicht %s' % (_k[0], _v, braille.cells(_v), _k[1]))


def pieces(text):
    """The pieces of liblouis's translation: (letters, cells), one per rule;
    a capital sign is its own piece ('$', '⠨'), a plain letter that a rule
    wrote together with a contraction is split off."""
    cells, pos = louis_translate(text)
    raw = []
    i = 0
    while i < len(cells):
        j = i
        while j + 1 < len(cells) and pos[j + 1] == pos[i]:
            j += 1
        end = pos[j + 1] if j + 1 < len(cells) else len(text)
        raw.append((text[pos[i]:end], cells[i:j + 1]))
        i = j + 1
    out = []
    for letters, c in raw:
        if c.startswith(CAPITAL) and letters[:1].isupper() and len(c) > 1:
            out.append(('$', CAPITAL))
            c = c[1:]
        elif c.startswith(CAPS_WORD_CELL) and len(letters) == 1 and letters.isupper() and len(c) > 1:
            out.append(('\u2191', CAPS_WORD_CELL))  # a capital letter standing alone
            c = c[1:]
        low = letters.lower()
        if (low, c) in _STANDIN:
            out.append((low, c))
            continue
        head, tail = [], []
        while len(low) > 1 and len(c) > 1 and BASE.get(low[0]) == c[0]:
            head.append((low[0], c[0]))
            low, c = low[1:], c[1:]
        # a punctuation mark that a rule wrote with its word (liblouis
        # writes "ich?" as i, ch and the question mark in one rule)
        while len(low) > 1 and len(c) > 1 and (BASE.get(low[-1]) or _PUNCT.get(low[-1])) == c[-1]:
            tail.insert(0, (low[-1], c[-1]))
            low, c = low[:-1], c[:-1]
        out += head + [(low, c)] + tail
    return cells, out


LETTER_SIGN_CELL = '\u2820'
CAPS_WORD_CELL = '\u2818'


def nach_regel(text, cells):
    """liblouis's cells of text with the letter sign the German rule asks for
    and liblouis leaves out: before a small letter standing alone as a word
    and followed by a full stop ("ein a." is a-full stop in liblouis, which
    reads "aber."; the rule writes dot 6 before the a there as well)."""
    woerter = text.split(' ')
    zellen = cells.split('\u2800')
    if len(woerter) != len(zellen):
        return cells
    out = []
    for w, z in zip(woerter, zellen):
        vorn, kern, _ = braille._split(w)
        if (len(kern) == 1 and kern.islower() and LETTER_SIGN_CELL not in z
                and kern not in braille.BUCHSTABENZEICHEN_BUCHSTABEN):
            z = z[:len(vorn)] + LETTER_SIGN_CELL + z[len(vorn):]
        out.append(z)
    return '\u2800'.join(out)


def stufe_und_brl(text):
    """The step from which the text can be written, its braille form and the
    contractions it uses; raises Fehler when a piece is none the course teaches."""
    cells, ps = pieces(text)
    regel = nach_regel(text, cells)
    stufe = 0
    brl = []
    used = set()
    for letters, c in ps:
        if letters in ('$', '\u2191', ' '):
            brl.append(letters)
        elif (len(letters) == 1 and c == LETTER_SIGN_CELL + TABLE.get(letters, '')
              and letters.isalpha()):
            # the letter sign: c q x y ß always, any letter standing alone;
            # taught in the introduction, before every contraction
            brl.append("'" + letters)
        elif letters in BASE and BASE[letters] == c:
            brl.append(letters)
        elif letters in _VOLL and _VOLL[letters][1] == c:
            brl.append(_VOLL[letters][0])
        elif letters in _PUNCT and _PUNCT[letters] == c:
            brl.append(letters)
        elif (letters, c) in _STANDIN:
            brl.append(_STANDIN[(letters, c)])
            stufe = max(stufe, _STUFE_VON[(letters, c)])
            used.add(_STANDIN[(letters, c)])
        else:
            raise Fehler('%r: liblouis schreibt %r als %s, das lehrt der Kurs nicht' % (text, letters, c))
    brl = ''.join(brl)
    if regel != cells:
        # the letter sign liblouis leaves out before a full stop (nach_regel)
        bw = brl.split(' ')
        for n, w in enumerate(text.split(' ')):
            vorn, kern, _ = braille._split(w)
            if len(kern) == 1 and kern.islower() and "'" not in bw[n]:
                bw[n] = bw[n][:len(vorn)] + "'" + bw[n][len(vorn):]
        brl = ' '.join(bw)
    if braille.cells(brl) != regel:
        raise Fehler('%r: %s ergibt %s, liblouis %s' % (text, brl, braille.cells(brl), cells))
    GEPRUEFT.update(brl.split(' '))
    return stufe, brl, used


# Every braille word that stufe_und_brl has made (and so checked against
# liblouis); braille in lesson texts must be one of them (check_klammern).
GEPRUEFT = set()

WOERTER_ALT = [
    '''Vater Mutter Bruder Schwester Eltern Abend Apfel Ampel Bauer Berg Beutel
       Blumen Boden Butter Daumen Eimer Ende Engel Erde Feder Feld Fenster Ferien
       Feuer Gabel Geld Hafen Herbst Herz Hotel Igel Kabel Kerze Koffer Kuchen
       Kugel Leder Leiter Löffel Nadel Nebel Onkel Ofen Pferd Regen Schere Spiegel
       Stein Stern Vogel Wagen Welt Wetter Wolken Zelt Zwiebel Bein Zeichen Osten
       Westen Süden Telefon Brötchen Eier Nudeln Melone baden bauen denken eben
       klein mein dein kein fern gern''',
    '''Keller Teller Zimmer Wasser Zucker Brille Sommer Himmel Hammer Kissen Messer
       Tasse Jacke Decke Ecke Socke Glocke Brücke Bäcker Schnecke Rucksack Stück
       Frühstück Schlüssel Schüssel Klasse Nummer Kamm Ball Stall Welle Fell Nuss
       Fluss Schloss Kuss Block Rock Stock Blick Schmuck Summe Stimme Kasse Semmel
       Adresse dick hell schnell still toll nass wecken packen essen rollen füllen
       schwimmen lecker trocken''',
    '''Auge Ente Note Tomate Tüte Seite Kette Mitte Pfote Flöte Blüte Hefte Leute
       Hemd Dezember November September Geige Fliege Ziege Menge Geschenk Gesicht
       Gemüse Geburtstag Gewitter Gespräch Geschichte Honig König Essig Teppich
       Licht Besen Leser Thema Tiger Stempel Trompete Rakete Kröte heute gestern
       lesen geben sicher billig eilig lustig ruhig wichtig durstig dich mich''',
    '''Tante Fehler Salat Minute Stunde Karte Mehl Marmelade Banane Orange Land
       Sand Wand Bank Kanne Pfanne Tanne Anfang Antwort Garten Farbe Arm Arzt Park
       Markt Karton Kind Kinder Wind Ring Finger Insel Winter Kino Hund Mund
       Kunde Wunder Wunsch Junge Hunger Salz Wald Hals Maler Dorf Ort Sport Wort
       Korb Torte Morgen Norden Lehrer Dach Bach Nacht Sache Sprache Drache Garage
       Schrank Tanz Pinsel Spinne Schlange Pflanze Strand bunt rund alt kalt
       gehen sehen lachen machen flach''',
    '''Besuch Becher Beruf Bett Begriff Verkehr Versuch Verein Verkäufer Wohnung
       Heizung Rechnung Ordnung Lösung Kreuzung Wanderung Erinnerung Übung
       Sammlung Verpackung Beleuchtung Verabredung Freiheit Kindheit Sicherheit
       Schönheit Einheit Dunkelheit Kleinigkeit Höflichkeit Fröhlichkeit
       Sauberkeit Heiterkeit Betten Wohnungen Rechnungen Übungen Lösungen
       Freiheiten Einheiten Kleinigkeiten Schönheiten fröhliche
       besuchen bekannt beliebt beginnen bellen verkaufen
       verlieren vergessen verstehen verstecken verreisen fröhlich täglich
       gemütlich herzlich höflich ehrlich endlich köstlich deutlich ordentlich
       sportlich''',
]

SAETZE_ALT = [
    'Meine Schwester liest ein Buch.',
    'Am Morgen trinke ich Tee.',
    'Er trinkt gern Wasser.',
    'Das Wasser ist kalt.',
    'Mein Vater kocht Kaffee und Tee.',
    'Die Sonne scheint, der Himmel ist blau.',
    'Ich esse gern Kuchen mit Sahne.',
    'Das Fenster ist nicht offen.',
    'Die Kinder lachen und singen.',
    'Der Zucker ist in der Dose.',
    'Das Zimmer ist hell und warm.',
    'Die Tasse ist aus Glas.',
    'Der Wind ist kalt.',
    'Sie kauft Brot und Butter.',
    'Das ist eine Kleinigkeit.',
    'Das Kind sucht den Ball.',
    'Der Bäcker backt Brot.',
    'Die Glocke klingt hell.',
    'Am Abend ist es still.',
    'Die Heizung ist warm.',
    'Der Koffer ist schwer.',
    'Sie vergisst nie den Geburtstag.',
    'Der Kuchen schmeckt köstlich.',
    'Heute ist das Wetter schön.',
    'Mein Onkel ist Lehrer.',
    'Das Kind ist müde.',
    'Die Katze schläft auf der Decke.',
    'Wir sind heute bei Tante Anna.',
    'Der Teller steht auf der Kiste.',
    'Mein Bruder kann schnell schwimmen.',
    'Was machst du heute Abend?',
    'Die Wohnung ist klein, aber gemütlich.',
    'Das Geschenk ist für dich.',
    'Wir gehen in den Wald.',
    'Er ist immer fröhlich.',
    'Das Licht ist schon an.',
    'Wir verkaufen den alten Schrank.',
    'Die Blumen sind bunt.',
    'Sie sind heute nicht da.',
    'Der Hund liegt im Garten.',
    'Die Katze schläft auf dem Sofa.',
    'Im Winter ist es kalt.',
    'Die Brille liegt auf dem Tisch.',
    'Im Sommer gehen wir baden.',
    'Wie geht es dir?',
    'Die Ente schwimmt auf dem See.',
    'Die Jacke hängt im Flur.',
    'Im Keller ist es dunkel.',
    'Meine Eltern wohnen auf dem Land.',
    'Er hat den Schlüssel verloren.',
    'Das Wetter ist heute sehr schön.',
    # every one-cell word stands in a sentence, as it is drilled alone
    'Die Tür ist zu.',
    'Das Buch ist von Anna.',
    'Das ist so schön!',
    'Wir gehen auch mit.',
    'Magst du Tee oder Kaffee?',
    'Im Sommer kann man baden.',
    'Die Katze freut sich.',
    'Jetzt regnet es.',
    'Die Lampe hängt über dem Tisch.',
]

# Connected texts: a title and its sentences; each is a text lesson and a
# text for the BraillePad.
def _texte():
    """The reading texts (kurzschrift_texte.TEXTE) as (title, lines in
    braille, step, material): each at the first step that teaches what its
    title and sentences need, in the material of that step, the texts of a
    material in the order of their steps."""
    out = []
    for n, (titel, absaetze) in enumerate(kurzschrift_texte.TEXTE):
        stufe = 0
        zeilen = []
        for s in [titel] + [x for a in absaetze for x in a]:
            a = analyse(s)
            if not a:
                raise Fehler('Der Text %r: %r lässt sich mit dem Kurs nicht schreiben' % (titel, s))
            stufe = max(stufe, a[0])
        for absatz in absaetze:
            zeilen.append(' '.join(analyse(x)[1] for x in absatz))
        out.append((stufe, n, titel, zeilen))
    return [(titel, zeilen, stufe, PLAN[max(stufe, 1) - 1][0]) for stufe, n, titel, zeilen in sorted(out)]


# Words with c, q, x, y or ß and no contraction, for the introduction of the
# letter sign; and letters standing alone.
BUCHSTABENZEICHEN_WOERTER = '''Taxi Fuß Baby Yoga Hexe Straße Axt Pony Hobby Quiz Soße Spaß Gruß
    süß heiß weiß Text Füße Jury Quatsch'''.split()
BUCHSTABENZEICHEN_ALLEIN = ['u, x, a', 'd, ß, e']

MAX_WORT = 12     # longest word, in cells (the lessons' MaxWortLen)
MAX_ZEILE = 39    # a sentence with the leading space fits 40 cells

# --- records --------------------------------------------------------------------

def dots(brl):
    """'Punkt 1' or 'Punkte 1 2 4 5 6' for a one-cell braille form."""
    cell = braille.cells(brl)
    if len(cell) != 1:
        return ', '.join(dots(c) for c in brl)
    numbers = braille.dots_of(brl).split()
    return ('Punkt ' if len(numbers) == 1 else 'Punkte ') + ' '.join(numbers)


def lernzeichen_basisschrift():
    records = [(c, c, '%s: %s' % (c, dots(c))) for c in SMALL]
    records.append(('$', 'Großschreibzeichen', 'Großschreibzeichen: %s' % dots('$')))
    return records


def lernzeichen_vollschrift():
    return [(ch, letters, '%s: %s' % (letters, dots(ch))) for letters, ch in VOLLSCHRIFT]


def text_file(lines):
    return '\ufeff' + ''.join(l + '\r\n' for l in lines)


def data_file(titel, typ, beschreibung, records):
    lines = ['[HEADER]', 'Titel=' + titel, 'Typ=' + typ, 'Beschreibung=' + beschreibung, '', '[DATA]']
    for r in records:
        b, p, z = r
        if ' ^ ' in b or not b or not p:
            raise Fehler('Ungültiger Datensatz %r' % (r,))
        lines.append(' ^ '.join([b, p] + ([z] if z else [])))
    return text_file(lines)


def lesson(titel, typ, beschreibung, punkte, keyboard, settings):
    lines = ['[HEADER]', 'Titel=' + titel, 'Typ=' + typ, 'Beschreibung=' + beschreibung, '',
             '[SETTINGS]', 'BrailleKeyboard=%d' % keyboard, 'SapiSpeech=1', 'Sounds=1', 'Punkte=%d' % punkte,
             '', '[' + typ + ']']
    lines += ['%s=%s' % kv for kv in settings]
    return text_file(lines)


def brl_text(b):
    """A braille form for a bracket markup: brackets of the text doubled."""
    return '[' + b.replace('[', '[[').replace(']', ']]') + ']'


def kb(text):
    """The Kurzschrift of a print text for a bracket markup, as liblouis
    writes it (checked)."""
    return brl_text(stufe_und_brl(text)[1])


TASTEN = {'1': 'F', '2': 'D', '3': 'S', '4': 'J', '5': 'K', '6': 'L'}
TASTEN_HILFE = ('F, D und S sind die Punkte 1, 2 und 3, J, K und L die Punkte 4, 5 und 6. '
                'Drücke die Tasten einer Zelle gleichzeitig.')


def tasten(ch):
    keys = [TASTEN[d] for d in braille.dots_of(ch).split()]
    return keys[0] if len(keys) == 1 else ', '.join(keys[:-1]) + ' und ' + keys[-1]


def aufzaehlung(items):
    return items[0] if len(items) == 1 else ', '.join(items[:-1]) + ' und ' + items[-1]


def beispiele(records, n=4):
    """'[$vatŕ] Vater, ...' for the first n records."""
    return ', '.join('%s %s' % (brl_text(b), p) for b, p, _ in records[:n])


def buchstabenzeichen_records():
    """(Lernzeichen, gap texts, error-search lines) of the letter sign: the
    words as learning characters with a spoken hint, lines of three words
    with the letter sign and its letter as the gap, and the same lines with
    the letter sign left out of one word."""
    lern, luecken, fehler = [], [], []
    for w in BUCHSTABENZEICHEN_WOERTER:
        stufe, b, _ = stufe_und_brl(w)
        if stufe != 0 or b.count("'") != 1:
            raise Fehler('%r (%s) gehört nicht zur Einführung des Buchstabenzeichens' % (w, b))
        letter = b[b.index("'") + 1]
        lern.append((b, w, '%s: Punkt 6, dann %s für %s' % (w, dots(letter), letter)))
    zeilen = [', '.join(BUCHSTABENZEICHEN_WOERTER[i:i + 3]) for i in range(0, len(BUCHSTABENZEICHEN_WOERTER) - 2, 3)]
    for n, z in enumerate(zeilen + BUCHSTABENZEICHEN_ALLEIN):
        stufe, b, _ = stufe_und_brl(z)
        if stufe != 0:
            raise Fehler('%r braucht Kürzungen' % z)
        worte = b.split(' ')
        k = n % len(worte)
        i = sum(len(x) + 1 for x in worte[:k]) + worte[k].index("'")
        luecken.append((b[:i] + '^' + b[i:i + 2] + '^' + b[i + 2:], z, ''))
        fehler.append((b[:i] + '^' + b[i + 1] + '^' + b[i + 2:], z, ''))
    return lern, luecken, fehler


# --- words and sentences ------------------------------------------------------

# Sentences written for the course; with the example sentences of the
# inventory they are given to the first step whose contractions they need.
SAETZE = SAETZE_ALT + [
    'Er ist nicht da.', 'Das ist ein Hund.', 'Ich bin in Bonn.', 'Es ist gut.', 'Er ist ein Kind.',
    'Ist das ein Bus?', 'Der Hund ist da.', 'Die Maus ist grau.', 'Das Tor ist an.', 'Ich bin da.',
    'Es ist nicht hart.', 'Die Uhr ist da.', 'Er hilft und lacht.', 'Das ist nicht gut.',
    'Ich arbeite gern im Garten.', 'Wir sind schon wieder zu Hause.', 'Er kommt immer zu spät.',
    'Das Brot ist vom Bäcker.', 'Ich habe jetzt keine Zeit.', 'Er hatte nie Glück.',
] + kurzschrift_saetze.KURZWORT_SAETZE + kurzschrift_saetze.STAMM_SAETZE


def _woerter_aus(text):
    return re.findall(r"[A-Za-zÄÖÜäöüß]+", text)


def wortvorrat():
    """Every word the course may drill: the word and sentence lists of the
    shipped Basisschrift and Vollschrift, the words of the first course, the
    example words of the inventory and the words of the sentences."""
    vorrat = set(w for s in WOERTER_ALT for w in s.split())
    for mat in ('Lernmaterial-1', 'Lernmaterial-2'):
        ordner = os.path.join(braille.SHARE, 'Lernmaterialien', mat, 'Datenbanken')
        for d in sorted(os.listdir(ordner)):
            with open(os.path.join(ordner, d), encoding='utf-8-sig') as f:
                t = f.read()
            if 'Typ=DT_Woerterliste' not in t or '[DATA]' not in t:
                continue
            for z in t.split('[DATA]', 1)[1].splitlines():
                if ' ^ ' in z:
                    vorrat.update(_woerter_aus(z.split(' ^ ')[1]))
    for k in ks.KUERZUNGEN:
        for b in k.beispiele:
            vorrat.update(_woerter_aus(b))
    for s in SAETZE:
        vorrat.update(w for w in _woerter_aus(s) if w[0].islower() or w.lower() not in vorrat)
    falsch = {w for w, *_ in ks.ABWEICHUNGEN}
    return sorted(w for w in vorrat if w not in falsch and len(w) > 1)


def regeln_ok(p, b):
    z = braille.cells(b)
    return not (braille.deutsche_regeln_pruefen(p, z) + braille.buchstabenzeichen_pruefen(p, z))


_ANALYSE = {}


def analyse(text):
    """(step, braille form, pieces as (letters, characters, step)), or None
    when a piece is none the course teaches or the form breaks a rule."""
    if text not in _ANALYSE:
        try:
            stufe, b, _ = stufe_und_brl(text)
        except Fehler:
            _ANALYSE[text] = None
            return None
        _ANALYSE[text] = (stufe, b) if regeln_ok(text, b) else None
    return _ANALYSE[text]


def stuecke(text):
    """The pieces of a word: (characters, (letters, cells) or None)."""
    out = []
    for letters, c in pieces(text)[1]:
        if (letters, c) in _STANDIN:
            out.append((_STANDIN[(letters, c)], (letters, c)))
        elif letters in ('$', '\u2191'):
            out.append((letters, None))
        elif len(letters) == 1 and c == LETTER_SIGN_CELL + TABLE.get(letters, ''):
            out.append(("'" + letters, None))
        elif letters in _VOLL and _VOLL[letters][1] == c:
            out.append((_VOLL[letters][0], None))
        else:
            out.append((letters, None))
    return out


def beispiel_wort(k):
    """An example word of the form that the course could drill."""
    for b in k.beispiele:
        if ' ' not in b and b.isalpha() and k.druck in b.lower() and analyse(b):
            return b
    return None
def stufen_daten():
    """Per step: the words (records) and sentences (records) first written
    at that step, over the word stock and the sentences."""
    woerter = collections.defaultdict(list)
    for w in wortvorrat():
        a = analyse(w)
        if a and a[0] > 0 and 2 <= len(a[1]) <= MAX_WORT and any(s for _, s in stuecke(w)
                                                                 if s and _STUFE_VON.get(s) == a[0]):
            woerter[a[0]].append((a[1], w, ''))
    saetze = collections.defaultdict(list)
    gesehen = set()
    kandidaten = list(SAETZE) + [b for k in ks.KUERZUNGEN for b in k.beispiele
                                 if b[:1].isupper() and b[-1:] in '.?!' and not re.search(r'[0-9]|[A-Z]{2}', b)]
    for s in kandidaten:
        if s in gesehen:
            continue
        gesehen.add(s)
        a = analyse(s)
        if a and len(a[1]) <= MAX_ZEILE:
            saetze[a[0]].append((a[1], s, ''))
    return woerter, saetze


def luecke_und_fehler(nr, records):
    """A gap for the first piece of step nr in each word, and an error-search
    line with that piece written wrong: its letters spelled out, or another
    form of the step."""
    formen = [k for k in PLAN[nr - 1][2]]
    luecken, fehler = [], []
    for n, (b, p, _) in enumerate(records):
        st = stuecke(p)
        pos = 0
        for zeichen, form in st:
            if form and _STUFE_VON.get(form) == nr:
                break
            pos += len(zeichen)
        else:
            continue
        if b[pos:pos + len(zeichen)] != zeichen:
            continue
        luecken.append((b[:pos] + '^' + zeichen + '^' + b[pos + len(zeichen):], p, ''))
        falsch = []
        buchstaben = form[0]
        if all(c in BASE for c in buchstaben):
            falsch.append(buchstaben)
        andere = [_STANDIN[(k.druck, k.zellen)] for k in formen if k.zellen != form[1]]
        if andere:
            falsch.append(andere[n % len(andere)])
        falsch = [f for f in falsch if braille.cells(f) != form[1]]
        if falsch:
            fehler.append((b[:pos] + '^' + '\\'.join(falsch) + '^' + b[pos + len(zeichen):], p, ''))
    return luecken, fehler


def einfuehrungstext(nr):
    m, titel, formen = PLAN[nr - 1]
    zeilen = ['%s. In diesem Bereich lernst du %d Kürzungen, jede mit ihrer Regel und einem Beispiel.'
              % (titel, len(formen))]
    for k in formen:
        GEPRUEFT.add(_STANDIN[(k.druck, k.zellen)])   # the form as kurzschrift_system checks it
        bsp = beispiel_wort(k)
        zeile = '[%s] %s' % (_STANDIN[(k.druck, k.zellen)].replace('[', '[[').replace(']', ']]'), k.regel)
        if bsp:
            zeile += ' Beispiel: %s %s.' % (kb(bsp), bsp)
        zeilen.append(zeile)
    for regel in ALLGEMEINE_REGELN.get(nr, []):
        zeilen.append(regel)
    return ' \\'.join(zeilen)


ALLGEMEINE_REGELN = {
    1: ['Ein Wort in einer Zelle gilt nur, wenn es allein steht; dieselbe Zelle im Wort ist ein Buchstabe oder '
        'eine Kürzung. Großgeschrieben am Satzanfang steht vor dem Kurzwort das Großschreibzeichen, wie vor '
        'jedem großen Anfangsbuchstaben.',
        'Vor einem Komma, Fragezeichen oder Ausrufezeichen schreibst du ich aus, i und ch: die Zelle von ich '
        'ist das Zahlzeichen, und diese Satzzeichen könnte man danach als Ziffer lesen. Vor dem Punkt bleibt ich '
        'eine Zelle. Der Bereich Regeln der Kurzschrift übt das.'],
    3: ['Eine Kürzung steht nie über die Fuge eines zusammengesetzten Wortes hinweg und nie über die Grenze '
        'einer Sprechsilbe.'],
    9: ['Steht ein Kurzwort mitten in einem längeren Wort, bekommt es Punkt 2 davor.'],
    19: ['Punkt 5 vor einem Wortstamm zeigt seinen Umlaut: fahr mit Punkt 2, fähr mit Punkt 5.'],
}


PUNKT_NAMEN = {PUNKT2: ('Punkt 2 im Wort', 'vor einem Kurzwort oder Stamm im Wort'),
               PUNKT5: ('Punkt 5 im Wort', 'vor einer Nachsilbe oder vor einem Stamm mit Umlaut im Wort')}


def punkt_record(zeichen, formen):
    """The learning character of dot 2 or dot 5 in front of a form; the
    example shows the dot: a word with the first form of the step that
    begins with it."""
    name, wo = PUNKT_NAMEN[zeichen]
    mit = [k for k in formen if zeichen in _STANDIN[(k.druck, k.zellen)] and beispiel_wort(k)]
    return (zeichen, name, '%s: %s, %s. Beispiel: %s' % (name, dots(zeichen), wo, beispiel_wort(mit[0])))


# Characters that are letters or Vollschrift groups: a form written with one
# of them is a word alone (und u), never a contraction to find in a word.
_SCHLICHT = set(BASE) | set(ch for _, ch in VOLLSCHRIFT)


def wortauswahl(records, formen, anzahl):
    """At most anzahl word records of a step: first two words for every form
    of the step (short ones first), so that each is drilled, then the rest
    in order; shorter words before longer ones, then alphabetically."""
    ordnung = sorted(records, key=lambda r: (len(r[1]) > 8, len(r[1]), r[1].lower()))
    gewaehlt = []
    for k in formen:
        form = (k.druck, k.zellen)
        mit = [r for r in ordnung if r not in gewaehlt and any(f == form for _, f in stuecke(r[1]))]
        gewaehlt += mit[:2]
    gewaehlt += [r for r in ordnung if r not in gewaehlt]
    return sorted(gewaehlt[:anzahl], key=lambda r: (len(r[1]) > 8, r[1].lower()))


def im_wort_records(formen, recs, wrecs):
    """The learning characters of a step to find inside its words: every
    form written with one character of its own that may stand in a word,
    and dot 2 or dot 5 where the step's forms begin with it (the finding
    task looks for one character). Only those its words hold."""
    woerter = [b for b, _, _ in wrecs]
    nach_zeichen = {r[0]: r for r in recs}
    out = []
    for zeichen in (PUNKT2, PUNKT5):
        if (any(zeichen in _STANDIN[(k.druck, k.zellen)] for k in formen)
                and any(zeichen in b for b in woerter)):
            out.append(nach_zeichen.get(zeichen) or punkt_record(zeichen, formen))
    for k in formen:
        st = _STANDIN[(k.druck, k.zellen)]
        if (len(st) == 1 and st not in _SCHLICHT and set(k.stellung) - {'allein'}
                and any(st in b for b in woerter)):
            out.append(nach_zeichen[st])
    return out


def im_wort_beispiel(irecs, wrecs):
    """(name, place, word) for the description of a finding lesson."""
    zeichen, name = irecs[-1][0], irecs[-1][1]
    for b, p, _ in wrecs:
        w = b.lstrip('$')
        if zeichen in w:
            i = w.index(zeichen)
            platz = 'am Beginn' if i == 0 else 'am Ende' if i == len(w) - 1 else 'in der Mitte'
            return name, platz, '%s %s' % (brl_text(b), p)
    raise Fehler('%s steht in keinem Wort' % name)


# The rules area follows this step: every contraction its rules speak of is known.
REGELN_NACH_STUFE = 6


def regel_lektionen(o, dat, lek, k_files):
    """The area "Regeln der Kurzschrift": each rule a text and its drills
    (kurzschrift_regeln)."""
    def rec(p):
        stufe, b, _ = stufe_und_brl(p)
        if stufe > REGELN_NACH_STUFE or not regeln_ok(p, b):
            raise Fehler('Regeln: %r braucht Stufe %d oder verletzt eine Regel' % (p, stufe))
        return (b, p, '')

    def fehler_rec(p, richtig, falsch, hinten=False):
        b = rec(p)[0]
        i = b.rfind(richtig) if hinten else b.find(richtig)
        if i < 0:
            raise Fehler('Regeln: %r steht nicht in %s (%s)' % (richtig, b, p))
        return (b[:i] + '^' + falsch + '^' + b[i + len(richtig):], p, '')

    basis = 'Basisschrift.dat ^ Vollschrift.dat ^ Satzzeichen.dat'
    kuerzungen = ' ^ '.join(k_files)
    lesen = [('Sperrdruck', '0'), ('Leerzeichen', '2'), ('MinWortLen', '2'), ('MaxWortLen', str(MAX_WORT)),
             ('Wiederholungen', '6'), ('Zeitfaktor', '0')]
    tippen = [('MaxWortAnzahl', '1'), ('MinWortLen', '2'), ('MaxWortLen', str(MAX_WORT)), ('ZeigeNormaltext', '1'),
              ('Wiederholungen', '8'), ('Zeitfaktor', '0')]
    weiter = ' \\Lies den Text Zeile für Zeile. Mit der Eingabetaste geht es weiter.'
    finden = ' \\Gehe auf die falsche Stelle und drücke die Leertaste.'

    def paar(a, b):
        return '%s %s, aber %s %s' % (a, kb(a), b, kb(b))

    # where a contraction may stand
    stellung = [rec(p) for p in regeln.STELLUNG_ERLAUBT] + [rec(p) for p, _, _ in regeln.STELLUNG_AUSGESCHRIEBEN]
    dat('Woerter_Regel_Stellung.dat', 'Wo eine Kürzung stehen darf', 'DT_Woerterliste',
        'Wörter mit an, al, ar, be, or, ach, ck, eh und ig: \\als Kürzung oder ausgeschrieben.', stellung)
    dat('Fehlersuche_Regel_Stellung.dat', 'Kürzung am falschen Platz', 'DT_Fehlersuche',
        'In jedem Wort steht eine Kürzung an einem Platz, an dem sie nicht stehen darf.',
        [fehler_rec(p, richtig, falsch, hinten=richtig in ('an', 'al', 'ar', 'be', 'or'))
         for p, richtig, falsch in regeln.STELLUNG_AUSGESCHRIEBEN])
    lek(o, '01 Regel Stellung', '01 Regel: Wo eine Kürzung stehen darf', 'AT_Text',
        'Welche Kürzungen nicht am Wortende und welche nicht am Wortanfang stehen.' + weiter, 2, 0,
        [('Text', 'Die meisten Kürzungen stehen überall im Wort. Einige aber haben ihren festen Platz; an den '
          'anderen Stellen schreibst du die Buchstaben aus. \\an, al, ar, be und or stehen nie am Wortende: %s. '
          '\\Ebenso %s, %s, %s. \\ach, ck, eh und ig stehen nie am Wortanfang: %s. Ebenso %s und %s. Mit ck '
          'beginnt kein deutsches Wort; im Wort steht es wie in Ecke %s. \\eh steht auch nicht am Wortende: '
          'Reh %s. \\So bleibt jedes Wort eindeutig: am Anfang und am Ende eines Wortes hat dieselbe Zelle '
          'oft schon eine andere Bedeutung.'
          % (paar('Anfang', 'Plan'), paar('Alter', 'Kanal'), paar('Arm', 'klar'), paar('Besuch', 'Farbe'),
             paar('Dach', 'Acht'), paar('Mehl', 'Ehre'), paar('Honig', 'Igel'), kb('Ecke'), kb('Reh')))])
    lek(o, '02 Stellung Woerter lesen', '02 Stellung: Wörter lesen', 'AT_WortLesen',
        'Lies die Wörter. Achte darauf, wo eine Kürzung steht und wo die Buchstaben ausgeschrieben sind, zum '
        'Beispiel %s. \\Drücke die Eingabetaste für die nächste Zeile.'
        % beispiele([stellung[0], stellung[len(regeln.STELLUNG_ERLAUBT)]], 2), 3, 0,
        [('Lernzeichendateien', kuerzungen), ('Gelerntzeichendateien', basis),
         ('Woerterdateien', 'Woerter_Regel_Stellung.dat')] + lesen)
    lek(o, '03 Stellung Woerter tippen', '03 Stellung: Wörter tippen', 'AT_WortTippen',
        'Tippe das genannte Wort in Kurzschrift. Am Wortende schreibst du an, al, ar, be und or aus, am '
        'Wortanfang ach, eh und ig: Plan schreibst du %s. \\%s \\Drücke zum Prüfen die Eingabetaste.'
        % (kb('Plan'), TASTEN_HILFE), 4, 1,
        [('Lernzeichendateien', kuerzungen), ('Gelerntzeichendateien', basis),
         ('Woerterdateien', 'Woerter_Regel_Stellung.dat')] + tippen)
    lek(o, '04 Stellung Fehler finden', '04 Stellung: Fehler finden', 'AT_Fehlersuche',
        'In jedem Wort steht eine Kürzung, wo sie nicht stehen darf: [$plā] statt %s Plan.' % kb('Plan') + finden,
        4, 0, [('Fehlersuchedateien', 'Fehlersuche_Regel_Stellung.dat'), ('Wiederholungen', '8'),
               ('Zeitfaktor', '0')])

    # compounds
    fuge = [rec(p) for p, _, _ in regeln.FUGE] + [rec(p) for p in regeln.FUGE_LESEN]
    dat('Woerter_Regel_Wortfuge.dat', 'Zusammengesetzte Wörter', 'DT_Woerterliste',
        'Zusammengesetzte Wörter: \\keine Kürzung reicht über die Fuge.', fuge)
    dat('Fehlersuche_Regel_Wortfuge.dat', 'Kürzung über die Fuge', 'DT_Fehlersuche',
        'In jedem Wort reicht eine Kürzung über die Fuge zwischen seinen Teilen.',
        [fehler_rec(p, richtig, falsch) for p, richtig, falsch in regeln.FUGE])
    lek(o, '05 Regel Wortfuge', '05 Regel: Keine Kürzung über die Wortfuge', 'AT_Text',
        'Zusammengesetzte Wörter: jeder Teil wird für sich gekürzt.' + weiter, 2, 0,
        [('Text', 'Viele deutsche Wörter sind aus zwei Wörtern zusammengesetzt: See und Not, Schnee und Regen. '
          'Jeder Teil wird für sich geschrieben, und keine Kürzung reicht über die Fuge zwischen den Teilen. '
          '\\Seenot schreibst du %s: das e von See und das n von Not sind keine Lautgruppe en. Ebenso Seelöwe '
          '%s ohne el, Schneeregen %s ohne er, Seehund %s ohne eh und Teesieb %s ohne es. \\Innerhalb eines '
          'Teils gelten die Kürzungen wie sonst: Kinderarzt %s, Blumenerde %s. \\Dasselbe gilt an der Fuge '
          'nach einer Vorsilbe: Aussicht %s hat kein ss.'
          % (kb('Seenot'), kb('Seelöwe'), kb('Schneeregen'), kb('Seehund'), kb('Teesieb'), kb('Kinderarzt'),
             kb('Blumenerde'), kb('Aussicht')))])
    lek(o, '06 Wortfuge Woerter lesen', '06 Wortfuge: Wörter lesen', 'AT_WortLesen',
        'Lies die zusammengesetzten Wörter. Suche die Fuge: über sie reicht keine Kürzung, zum Beispiel %s. '
        '\\Drücke die Eingabetaste für die nächste Zeile.' % beispiele(fuge, 2), 3, 0,
        [('Lernzeichendateien', kuerzungen), ('Gelerntzeichendateien', basis),
         ('Woerterdateien', 'Woerter_Regel_Wortfuge.dat')] + lesen)
    lek(o, '07 Wortfuge Fehler finden', '07 Wortfuge: Fehler finden', 'AT_Fehlersuche',
        'In jedem Wort reicht eine Kürzung über die Fuge: [$seńot] statt %s Seenot.' % kb('Seenot') + finden,
        4, 0, [('Fehlersuchedateien', 'Fehlersuche_Regel_Wortfuge.dat'), ('Wiederholungen', '8'),
               ('Zeitfaktor', '0')])

    # ich before a punctuation mark
    ich = [rec(p) for p in regeln.ICH_SAETZE]
    ich_name = 'Saetze_%02d_Regel_ich.dat' % REGELN_NACH_STUFE
    dat(ich_name, 'ich vor einem Satzzeichen', 'DT_Saetzeliste',
        'Sätze mit ich: \\eine Zelle allein und vor dem Punkt, ausgeschrieben vor Komma, Fragezeichen und '
        'Ausrufezeichen.', ich)
    dat('Fehlersuche_Regel_ich.dat', 'ich falsch geschrieben', 'DT_Fehlersuche',
        'In jedem Satz ist ich falsch geschrieben.',
        [fehler_rec(p, 'i*', 'ì', hinten=True) if aus else fehler_rec(p, 'ì', 'i*', hinten=True)
         for p, aus in regeln.ICH_FEHLER])
    lek(o, '08 Regel ich', '08 Regel: ich vor einem Satzzeichen', 'AT_Text',
        'Wann ich eine Zelle ist und wann du es ausschreibst.' + weiter, 2, 0,
        [('Text', 'Das Wort ich steht allein in einer Zelle: [ì], die Punkte 3 4 5 6. Das ist auch die Zelle '
          'des Zahlzeichens. \\Folgt ein Komma, ein Fragezeichen, ein Ausrufezeichen, ein Doppelpunkt oder ein '
          'Semikolon, schreibst du ich aus: i und die Lautgruppe ch. Diese Satzzeichen stehen unten in der '
          'Zelle, und nach dem Zahlzeichen könnte man sie als Ziffer lesen. \\Wo bin ich? schreibst du %s, '
          'Heute koche ich, morgen du. schreibst du %s. \\Vor dem Punkt bleibt ich eine Zelle: Das glaube '
          'ich. %s. Ebenso mitten im Satz: Bin ich zu spät? %s.'
          % (kb('Wo bin ich?'), kb('Heute koche ich, morgen du.'), kb('Das glaube ich.'),
             kb('Bin ich zu spät?')))])
    lek(o, '09 ich Saetze lesen', '09 ich: Sätze lesen', 'AT_SatzLesen',
        'Lies die Sätze. Achte auf ich: eine Zelle oder ausgeschrieben, zum Beispiel %s %s \\Drücke die '
        'Eingabetaste für den nächsten Satz.' % (brl_text(ich[4][0]), ich[4][1]), 3, 0,
        [('Lernzeichendateien', basis + ' ^ ' + kuerzungen), ('Saetzedateien', ich_name),
         ('CheckBraillezeilenbreite', '1'), ('Wiederholungen', '6'), ('Zeitfaktor', '0')])
    lek(o, '10 ich Fehler finden', '10 ich: Fehler finden', 'AT_Fehlersuche',
        'In jedem Satz ist ich falsch geschrieben: als eine Zelle vor einem Komma, Fragezeichen oder '
        'Ausrufezeichen, oder ausgeschrieben vor dem Punkt.' + finden, 4, 0,
        [('Fehlersuchedateien', 'Fehlersuche_Regel_ich.dat'), ('Wiederholungen', '8'), ('Zeitfaktor', '0')])

    # capital letters
    gross = [rec(p) for p in regeln.GROSS_WOERTER]
    dat('Woerter_Regel_Gross.dat', 'Großbuchstaben', 'DT_Woerterliste',
        'Nomen und Namen: \\das Großschreibzeichen steht auch vor einer Kürzung.', gross)
    gross_saetze = [rec(p) for p in regeln.GROSS_SAETZE]
    gross_name = 'Saetze_%02d_Regel_Gross.dat' % REGELN_NACH_STUFE
    dat(gross_name, 'Sätze mit Großbuchstaben', 'DT_Saetzeliste',
        'Sätze mit dem Großschreibzeichen am Satzanfang, \\vor Nomen und Namen.', gross_saetze)
    lek(o, '11 Regel Grossbuchstaben', '11 Regel: Großbuchstaben in der Kurzschrift', 'AT_Text',
        'Das Großschreibzeichen in der Kurzschrift.' + weiter, 2, 0,
        [('Text', 'In vielen Büchern in Kurzschrift fehlt das Großschreibzeichen; dort erkennst du Nomen und Namen '
          'am Sinn. In diesem Kurs steht es immer, wie in der Basisschrift: vor jedem großen Anfangsbuchstaben '
          'die Punkte 4 und 6. \\Es steht auch vor einer Kürzung: Anfang %s, Ordnung %s. Und es steht vor einem '
          'Wort in einer Zelle am Satzanfang: Das Kind lacht. %s. \\Ein Wort ganz in Großbuchstaben bekommt '
          'wie in der Basisschrift die Punkte 4 und 5 davor. \\Liest du später ein Buch ohne '
          'Großschreibzeichen, denkst du es dir dazu: die Kürzungen bleiben dieselben.'
          % (kb('Anfang'), kb('Ordnung'), kb('Das Kind lacht.')))])
    lek(o, '12 Grossbuchstaben tippen', '12 Großbuchstaben: Wörter tippen', 'AT_WortTippen',
        'Tippe das genannte Wort in Kurzschrift, mit dem Großschreibzeichen, J und L, vor dem großen '
        'Anfangsbuchstaben: Anfang schreibst du %s. \\%s \\Drücke zum Prüfen die Eingabetaste.'
        % (kb('Anfang'), TASTEN_HILFE), 4, 1,
        [('Lernzeichendateien', kuerzungen), ('Gelerntzeichendateien', basis),
         ('Woerterdateien', 'Woerter_Regel_Gross.dat')] + tippen)
    lek(o, '13 Grossbuchstaben Saetze tippen', '13 Großbuchstaben: Sätze tippen', 'AT_SatzTippen',
        'Tippe den Satz in Kurzschrift, mit dem Großschreibzeichen am Satzanfang, auch vor einem Wort in einer '
        'Zelle, und vor jedem Nomen und Namen: %s schreibst du %s. \\%s \\Drücke zum Prüfen die Eingabetaste.'
        % (gross_saetze[0][1], brl_text(gross_saetze[0][0]), TASTEN_HILFE), 5, 1,
        [('Lernzeichendateien', basis + ' ^ ' + kuerzungen), ('Saetzedateien', gross_name),
         ('CheckBraillezeilenbreite', '1'), ('ZeigeNormaltext', '1'), ('Wiederholungen', '5'),
         ('Zeitfaktor', '0')])


def build_alle():
    """{material folder: (files, db, lektionen)} after every check."""
    woerter, saetze = stufen_daten()
    einfuehrung = build_einfuehrung()
    texte_alle = _texte()
    out = {}
    for mat_nr, (mat_titel, ordner_name) in enumerate(MATERIALIEN, 1):
        files, db, lektionen, lessons = {}, {}, [], []

        def dat(name, titel, typ, beschreibung, records):
            if not records:
                raise Fehler('%s: %s ist leer' % (ordner_name, name))
            db[name] = records
            files['Datenbanken/' + name] = data_file(titel, typ, beschreibung, records)

        def lek(ordner, datei, titel, typ, beschreibung, punkte, keyboard, settings):
            # the lessons of an area are numbered as they come
            n = sum(1 for o, _ in lessons if o == ordner) + 1
            datei = '%02d %s' % (n, datei.split(' ', 1)[1])
            titel = '%02d %s' % (n, titel.split(' ', 1)[1])
            files['%s/%s.lek' % (ordner, datei)] = lesson(titel, typ, beschreibung, punkte, keyboard, settings)
            lessons.append((ordner, datei + '.lek'))
            lektionen.append(('%s/%s.lek' % (ordner, datei), typ, beschreibung, dict(settings)))

        dat('Basisschrift.dat', 'Buchstaben der Basisschrift', 'DT_Lernzeichen',
            'Die Buchstaben und das Großschreibzeichen, wie du sie aus der Basisschrift kennst, so wie sie im '
            'Wort stehen. \\c, q, x, y und ß fehlen: sie bekommen in der Kurzschrift immer das Buchstabenzeichen.',
            lernzeichen_basisschrift())
        dat('Vollschrift.dat', 'Lautgruppen der Vollschrift', 'DT_Lernzeichen',
            'Die acht Lautgruppen der Vollschrift: \\au, eu, ei, äu, ie, ch, sch und st.', lernzeichen_vollschrift())
        dat('Satzzeichen.dat', 'Satzzeichen', 'DT_Lernzeichen', 'Die Satzzeichen der Sätze, wie in der Basisschrift.',
            [(c, name, '%s: %s' % (name, dots(c))) for c, name in SATZZEICHEN.items()])
        bereiche = []
        if mat_nr == 1:
            for name, (titel, typ, beschr, recs) in einfuehrung['db'].items():
                dat(name, titel, typ, beschr, recs)
            for args in einfuehrung['lek']:
                lek(*args)
            bereiche.append(('01 Einfuehrung', 'Einführung',
                             'Was die Kurzschrift ist, die Lautgruppen der Vollschrift und das Buchstabenzeichen'))
        k_files = []
        area = len(bereiche)
        for nr, (m, titel, formen) in enumerate(PLAN, 1):
            kname = 'Kuerzungen_%02d.dat' % nr
            recs = [(_STANDIN[(k.druck, k.zellen)], k.druck,
                     '%s: %s. %s%s' % (k.druck, dots(_STANDIN[(k.druck, k.zellen)]), k.regel,
                                       (' Beispiel: %s' % beispiel_wort(k)) if beispiel_wort(k) else ''))
                    for k in formen]
            for zeichen in (PUNKT2, PUNKT5):
                if any(zeichen in r[0] for r in recs) and not any(zeichen in r[0] for f in k_files for r in db[f]):
                    recs.insert(0, punkt_record(zeichen, formen))
            if [t for t, _ in MATERIALIEN].index(m) + 1 > mat_nr:
                break
            dat(kname, 'Kürzungen: ' + titel, 'DT_Lernzeichen', 'Die Kürzungen des Bereichs %s.' % titel, recs)
            k_files.append(kname)
            if m != mat_titel:
                continue
            area += 1
            o = '%02d Stufe %02d' % (area, nr)
            bereiche.append((o, titel, 'Stufe %d von %d der Kurzschrift' % (nr, ALLE_STUFEN)))
            gelernt = ' ^ '.join(['Basisschrift.dat', 'Vollschrift.dat', 'Satzzeichen.dat'] + k_files[:-1])
            wrecs = wortauswahl(woerter[nr], formen, 60)
            wname = 'Woerter_%02d.dat' % nr
            lek(o, '01 Einfuehrung', '01 Einführung: ' + titel, 'AT_Text',
                'Die Kürzungen dieses Bereichs mit ihren Regeln und Beispielen. \\Lies den Text Zeile für Zeile. '
                'Mit der Eingabetaste geht es weiter.', 2, 0, [('Text', einfuehrungstext(nr))])
            lek(o, '02 Schnellkurs', '02 Schnellkurs: ' + titel, 'AT_Schnellkurs',
                'Die Tabelle zeigt die Kürzungen mit ihren Zellen und Regeln. Diese Bedeutung hat die Zelle dort, '
                'wo die Regel sie erlaubt. \\Lies die Tabelle Zeile für Zeile und drücke dann die Eingabetaste.',
                2, 0, [('Lernzeichendateien', kname), ('Datenzufall', '0'), ('Wiederholungen', '1')])
            if wrecs:
                dat(wname, 'Wörter: ' + titel, 'DT_Woerterliste',
                    'Wörter in Kurzschrift mit den Kürzungen des Bereichs; \\sie brauchen nur, was bis hier gelernt ist.',
                    wrecs)
                lek(o, '03 Woerter lesen', '03 Wörter lesen: ' + titel, 'AT_WortLesen',
                    'Lies die Wörter der Zeile in Kurzschrift, zum Beispiel %s. \\Drücke die Eingabetaste für die '
                    'nächste Zeile.' % beispiele(wrecs, 3), 3, 0,
                    [('Lernzeichendateien', kname), ('Gelerntzeichendateien', gelernt), ('Woerterdateien', wname),
                     ('Sperrdruck', '0'), ('Leerzeichen', '2'), ('MinWortLen', '2'), ('MaxWortLen', str(MAX_WORT)),
                     ('Wiederholungen', '6'), ('Zeitfaktor', '0')])
                lek(o, '04 Woerter tippen', '04 Wörter tippen: ' + titel, 'AT_WortTippen',
                    'Tippe das genannte Wort in Kurzschrift, mit dem Großschreibzeichen vor einem Großbuchstaben: %s '
                    'schreibst du %s. \\%s \\Drücke zum Prüfen die Eingabetaste.'
                    % (wrecs[0][1], brl_text(wrecs[0][0]), TASTEN_HILFE), 4, 1,
                    [('Lernzeichendateien', kname), ('Gelerntzeichendateien', gelernt), ('Woerterdateien', wname),
                     ('MaxWortAnzahl', '2'), ('MinWortLen', '2'), ('MaxWortLen', str(MAX_WORT)),
                     ('ZeigeNormaltext', '1'), ('Wiederholungen', '8'), ('Zeitfaktor', '0')])
                lek(o, '05 Woerter finden', '05 Wörter finden: ' + titel, 'AT_WortFinden',
                    'Die Aufgabe nennt ein Wort in Druckschrift. Suche es in der Zeile darunter, die in Kurzschrift '
                    'geschrieben ist. \\Gehe auf jedes Vorkommen des Wortes und drücke die Leertaste.', 4, 0,
                    [('Lernzeichendateien', kname), ('Gelerntzeichendateien', gelernt), ('Woerterdateien', wname),
                     ('Sperrdruck', '0'), ('Leerzeichen', '1.1'), ('MaxWortAnzahl', '3'), ('MinWortLen', '2'),
                     ('MaxWortLen', str(MAX_WORT)), ('ZeigeNormaltext', '1'), ('Wiederholungen', '8'),
                     ('Zeitfaktor', '0')])
                iname = 'ImWort_%02d.dat' % nr
                irecs = im_wort_records(formen, recs, wrecs)
                if irecs:
                    dat(iname, 'Kürzungen im Wort: ' + titel, 'DT_Lernzeichen',
                        'Die Kürzungen des Bereichs, die im Wort stehen, jede mit ihrem Platz.', irecs)
                    lek(o, '06 Kuerzung im Wort finden', '06 Kürzung im Wort finden: ' + titel,
                        'AT_ZeichenInWortFinden',
                        'Die Aufgabe nennt eine Kürzung und ihren Platz im Wort: am Beginn, in der Mitte oder am '
                        'Ende. Heißt es %s %s, suchst du Wörter wie %s. \\Gehe auf jedes passende Wort und drücke '
                        'die Leertaste.' % im_wort_beispiel(irecs, wrecs), 4, 0,
                        [('Lernzeichendateien', iname), ('Gelerntzeichendateien', gelernt + ' ^ ' + kname),
                         ('Woerterdateien', wname), ('Leerzeichen', '1'), ('MaxWortAnzahl', '3'),
                         ('MinWortLen', '2'), ('MaxWortLen', str(MAX_WORT)), ('ZeigeNormaltext', '1'),
                         ('Wiederholungen', '8'), ('Zeitfaktor', '0')])
                luecken, fehler = luecke_und_fehler(nr, wrecs)
                if luecken:
                    lname = 'Lueckentext_%02d.dat' % nr
                    dat(lname, 'Kürzungen im Wort: ' + titel, 'DT_Lueckentext',
                        'Wörter, in denen eine Kürzung fehlt. \\Getippt wird ihre Zelle.', luecken)
                    lek(o, '06 Luecken fuellen', '06 Kürzungen im Wort tippen: ' + titel, 'AT_Lueckentext',
                        'In jedem Wort fehlt eine Kürzung; die Lücke steht zwischen eckigen Klammern. \\Tippe die '
                        'Zellen der Kürzung hinein. \\%s \\Mit Steuerung und Pfeil nach rechts kommst du zur '
                        'nächsten Lücke. Drücke zum Prüfen die Eingabetaste.' % TASTEN_HILFE, 4, 1,
                        [('Lueckentextdateien', lname), ('Wiederholungen', '8'), ('Zeitfaktor', '0')])
                if fehler:
                    fname = 'Fehlersuche_%02d.dat' % nr
                    dat(fname, 'Falsche Kürzungen: ' + titel, 'DT_Fehlersuche',
                        'In jedem Wort ist eine Kürzung falsch geschrieben. \\Die Druckform nennt das richtige Wort.',
                        fehler)
                    lek(o, '07 Fehler finden', '07 Fehler finden: ' + titel, 'AT_Fehlersuche',
                        'In jedem Wort ist eine Kürzung falsch geschrieben: ausgeschrieben oder als eine andere '
                        'Kürzung. \\Gehe auf die falsche Stelle und drücke die Leertaste.', 5, 0,
                        [('Fehlersuchedateien', fname), ('Wiederholungen', '8'), ('Zeitfaktor', '0')])
            bis_hier = [r for n2 in range(1, nr + 1) for r in saetze[n2]]
            srecs = saetze[nr] if len(saetze[nr]) >= 3 else bis_hier[-12:]
            if srecs:
                sname = 'Saetze_%02d.dat' % nr
                dat(sname, 'Sätze: ' + titel, 'DT_Saetzeliste',
                    'Sätze in Kurzschrift, die nur brauchen, was bis hier gelernt ist.', srecs)
                lek(o, '08 Saetze lesen', '08 Sätze lesen: ' + titel, 'AT_SatzLesen',
                    'Lies den Satz in Kurzschrift, zum Beispiel %s %s \\Drücke die Eingabetaste für den nächsten '
                    'Satz.' % (brl_text(srecs[0][0]), srecs[0][1]), 5, 0,
                    [('Lernzeichendateien', ' ^ '.join(['Basisschrift.dat', 'Vollschrift.dat', 'Satzzeichen.dat']
                                                       + k_files)),
                     ('Saetzedateien', sname), ('CheckBraillezeilenbreite', '1'), ('Wiederholungen', '6'),
                     ('Zeitfaktor', '0')])
            # one-cell words alone, each as it stands alone in a sentence
            in_saetzen = set()
            for b, p, _ in bis_hier:
                for zw, pw in zip(b.split(' '), p.split(' ')):
                    kern = braille._split(pw)[1]
                    in_saetzen.add((kern.lower(), braille.cells(zw.strip('.,?!').lstrip('$'))))
            allein = [(_STANDIN[(k.druck, k.zellen)], k.druck, '%s: %s' % (k.druck, dots(_STANDIN[(k.druck, k.zellen)])))
                      for k in formen if len(k.zellen) == 1 and 'allein' in k.stellung
                      and (k.druck, k.zellen) in in_saetzen and zellen_allein(k.druck) == k.zellen]
            if allein and srecs:
                aname = 'Kurzwoerter_%02d.dat' % nr
                dat(aname, 'Kurzwörter: ' + titel, 'DT_Lernzeichen', 'Wörter in einer Zelle, wenn sie allein stehen.',
                    allein)
                lek(o, '09 Kurzwoerter lesen', '09 Kurzwörter lesen: ' + titel, 'AT_ZeichenLesen',
                    'Jede Zelle der Zeile steht allein, also ist sie ein ganzes Wort. Lies sie und sage dir das Wort '
                    'vor: [%s] %s. \\Drücke die Eingabetaste für die nächste Zeile.' % allein[0][:2], 4, 0,
                    [('Lernzeichendateien', aname), ('Leerzeichen', '2'), ('Wiederholungen', '5'),
                     ('Zeitfaktor', '0')])
                lek(o, '10 Kurzwoerter tippen', '10 Kurzwörter tippen: ' + titel, 'AT_ZeichenTippen',
                    'Tippe das genannte Wort als Kurzwort so oft, wie die Aufgabe sagt, mit der Leertaste '
                    'dazwischen: %s ist [%s]. \\%s \\Drücke zum Prüfen die Eingabetaste.'
                    % (allein[0][1], allein[0][0], TASTEN_HILFE), 5, 1,
                    [('Lernzeichendateien', aname), ('MaxLernzeichenAnzahl', '3'), ('ZeigeNormaltext', '1'),
                     ('Wiederholungen', '8'), ('Zeitfaktor', '0')])
            if nr == REGELN_NACH_STUFE:
                area += 1
                o = '%02d Regeln' % area
                bereiche.append((o, 'Regeln der Kurzschrift',
                                 'Wo eine Kürzung stehen darf, Wortfugen, ich vor Satzzeichen, Großbuchstaben'))
                regel_lektionen(o, dat, lek, k_files)
        texte = [t for t in texte_alle if t[3] == mat_titel]
        if texte:
            area += 1
            o = '%02d Texte' % area
            bereiche.append((o, 'Texte in Kurzschrift', 'Geschichten, Briefe, Nachrichten, Rezepte und Gespräche'))
            for i, (titel, zeilen, stufe, _) in enumerate(texte, 1):
                lek(o, '%02d Text %s' % (i, umlaute_weg(titel)), '%02d Text: %s' % (i, titel), 'AT_Text',
                    'Ein Text in Kurzschrift, der nur braucht, was du bis Stufe %d gelernt hast. \\Lies ihn Zeile '
                    'für Zeile. Mit der Eingabetaste geht es weiter.' % max(stufe, 1),
                    min(6 + len(zeilen) // 4, 9), 0,
                    [('Text', ' \\'.join(['%s in Kurzschrift:' % kurzschrift_texte.ART[titel],
                                           kb(titel)] + [brl_text(b) for b in zeilen]))])
                files['Texte/%s.brl' % umlaute_weg(titel)] = '\ufeff' + ''.join(
                    braille.cells(b).replace('\u2800', ' ') + '\r\n' for b in [stufe_und_brl(titel)[1]] + zeilen)
        ini = ['[HEADER]', 'Titel=' + mat_titel, 'Reihenfolge=%d' % (2 + mat_nr),
               'Beschreibung=%s' % MATERIAL_TEXT[mat_nr - 1], '', '[DIRECTORIES]']
        for i, (ordner, titel, unter) in enumerate(bereiche, 1):
            ini.append('%s=%02d %s ^ %s' % (ordner, i, titel, unter))
        files['Lernmaterial.ini'] = text_file(ini)
        sam = ['[HEADER]', 'Titel=%s erlernen' % mat_titel,
               'Beschreibung=Der ganze Kurs %s in der richtigen Reihenfolge.' % mat_titel, '', '[FILES]']
        sam += ['File=%s\\%s' % (o, f) for o, f in lessons]
        files['Sammellektionen/%s.sam' % mat_titel.replace(' ', '_')] = text_file(sam)
        lesetexte = [(o, f) for o, f in lessons if o.endswith(' Texte')]
        if lesetexte:
            files['Sammellektionen/%s_Lesetexte.sam' % mat_titel.replace(' ', '_')] = text_file(
                ['[HEADER]', 'Titel=%s: Lesetexte' % mat_titel,
                 'Beschreibung=Die Texte von %s zum Lesen, in der Reihenfolge des Kurses.' % mat_titel, '',
                 '[FILES]'] + ['File=%s\\%s' % (o, f) for o, f in lesetexte])
        check_regeln(db)
        check_einzelzellen(lektionen, db)
        check_klammern(lektionen, db)
        out[ordner_name] = (files, db, lektionen)
    check_kurzwoerter(out)
    return out


def zellen_allein(wort):
    return louis_translate(wort)[0]


MATERIAL_TEXT = [
    'Der erste Teil der Kurzschrift nach der Basisschrift und der Vollschrift. \\Die häufigsten Wörter in einer '
    'Zelle, die Lautgruppen, doppelte Mitlaute, Vorsilben und Nachsilben, die Regeln der Kurzschrift und häufige '
    'Kurzwörter in zwei Zellen. '
    '\\Großbuchstaben bekommen wie in der Basisschrift das Großschreibzeichen, auch vor einer Kürzung.',
    'Der zweite Teil der Kurzschrift. \\Kurzwörter im Wort mit Punkt 2, weitere Vorsilben und Nachsilben, '
    'Wortstämme und Kurzwörter in zwei Zellen.',
    'Der dritte Teil der Kurzschrift. \\Die Wortstämme, ihre Umlautformen mit Punkt 5 und die selteneren Stämme: '
    'danach kennst du alle Kürzungen.',
]


def build_einfuehrung():
    """The introduction of the first material: what Kurzschrift is, the
    Vollschrift groups and the letter sign, before the first contraction."""
    db = {}
    leks = []

    def dat(name, titel, typ, beschreibung, records):
        db[name] = (titel, typ, beschreibung, records)

    def lek(*args):
        leks.append(args)

    bz_lern, bz_luecken, bz_fehler = buchstabenzeichen_records()
    dat('Buchstabenzeichen.dat', 'Wörter mit dem Buchstabenzeichen', 'DT_Lernzeichen',
        'Wörter mit c, q, x, y oder ß: vor diesen Buchstaben steht in der Kurzschrift immer das '
        'Buchstabenzeichen, Punkt 6.', bz_lern)
    dat('Lueckentext_Buchstabenzeichen.dat', 'Buchstabenzeichen einsetzen', 'DT_Lueckentext',
        'In jeder Zeile fehlt ein Buchstabe mit seinem Buchstabenzeichen; \\getippt werden Punkt 6 und der '
        'Buchstabe.', bz_luecken)
    dat('Fehlersuche_Buchstabenzeichen.dat', 'Fehlendes Buchstabenzeichen', 'DT_Fehlersuche',
        'In jeder Zeile fehlt einem Buchstaben das Buchstabenzeichen. \\Die Druckform nennt die richtige Zeile.',
        bz_fehler)

    o = '01 Einfuehrung'
    lek(o, '01 Willkommen', '01 Willkommen zur Kurzschrift', 'AT_Text',
        'Eine Einführung in den Kurs. \\Lies den Text Zeile für Zeile. Mit der Eingabetaste geht es weiter.', 1, 0,
        [('Text', 'Willkommen zur Kurzschrift! \\Die Kurzschrift ist die Blindenschrift, in der die meisten Bücher '
          'und Zeitschriften gedruckt werden. Sie spart Platz: häufige Buchstabenfolgen, Silben und Wörter '
          'stehen in einer einzigen Zelle. \\Du kennst schon die Basisschrift und die Lautgruppen der Vollschrift. '
          'Die Lautgruppen au, eu, ei, äu, ie, ch, sch und st behalten ihre Zelle, und vor einem großen '
          'Anfangsbuchstaben steht das Großschreibzeichen. \\Aber die Kurzschrift ist nicht einfach Vollschrift '
          'mit Kürzungen dazu: Die Zellen von c, q, x, y und ß sind hier Kürzungen. Als Buchstaben bekommen sie '
          'darum immer das Buchstabenzeichen, Punkt 6, davor, und ebenso jeder Buchstabe, der allein steht. '
          'Das lernst du gleich in dieser Einführung. \\Der Kurs lehrt die ganze Kurzschrift in 22 Stufen und '
          'drei Teilen. Kurzschrift 1 beginnt mit den häufigsten Wörtern in einer Zelle wie und, das und ist, '
          'dann folgen Lautgruppen wie er und en, doppelte Mitlaute wie ll und ss, Vorsilben und Nachsilben wie '
          'be- und -ung und die Regeln, wo eine Kürzung stehen darf. Kurzschrift 2 und 3 bringen die Kurzwörter '
          'und Wortstämme. \\Jedes Wort und jeder Satz braucht nur, was du bis dahin gelernt hast. '
          '\\Viele Kürzungen haben die Zelle eines Buchstabens oder Satzzeichens. Welche Bedeutung '
          'gilt, zeigt der Platz: mitten im Wort, am Wortanfang, am Wortende oder allein.')])
    lek(o, '02 Vollschrift wiederholen', '02 Die Lautgruppen der Vollschrift wiederholen', 'AT_Schnellkurs',
        'Zur Wiederholung die acht Lautgruppen der Vollschrift: [&] au, [%] eu, [@] ei, [=] äu, [<] ie, [*] ch, '
        '[_] sch und [>] st. Sie gelten in der Kurzschrift weiter. \\Lies die Tabelle Zeile für Zeile und '
        'drücke dann die Eingabetaste.', 1, 0,
        [('Lernzeichendateien', 'Vollschrift.dat'), ('Datenzufall', '1'), ('Wiederholungen', '1')])
    taxi, fuss = bz_lern[0], bz_lern[1]
    lek(o, '03 Buchstabenzeichen', '03 Das Buchstabenzeichen', 'AT_Text',
        'Warum c, q, x, y und ß und ein Buchstabe allein in der Kurzschrift Punkt 6 davor bekommen. \\Lies den '
        'Text Zeile für Zeile. Mit der Eingabetaste geht es weiter.', 1, 0,
        [('Text', 'In der Basisschrift hat jeder Buchstabe seine Zelle, und eine Zelle ist immer ein Buchstabe. In '
          'der Kurzschrift gilt das nicht mehr. \\Die Zellen von c, q, x, y und ß sind hier Kürzungen: [c] '
          'ist en, [q] ist ll, [x] ist mm, [y] ist el und [ß] ist ss. Du lernst sie in den nächsten Bereichen. '
          '\\Meinst du den Buchstaben, setzt du das Buchstabenzeichen davor: Punkt 6, die Taste L. Es steht '
          'vor c, q, x, y und ß in jedem Wort: Taxi schreibst du %s, Fuß %s, Baby %s und Quiz %s. \\Nur in '
          'ch, sch und ck ist das c Teil einer Lautgruppe oder Kürzung und bekommt kein Buchstabenzeichen: '
          '%s Kuchen. Ebenso in vier Kürzungen, die du später lernst: der Vorsilbe ex- und den Wortstämmen '
          'groß, größ und schließ; dort gehört der Buchstabe zur Kürzung. \\Auch ein Buchstabe, der allein steht, bekommt das Buchstabenzeichen, denn eine Zelle '
          'allein ist in der Kurzschrift ein ganzes Wort: [u] allein heißt und, %s ist der Buchstabe u. Die '
          'Buchstaben u, x und a allein schreibst du %s. \\Ein großer Buchstabe allein hat wie in der '
          'Basisschrift die Punkte 4 und 5 davor; ist es c, q, x oder y, folgt das Buchstabenzeichen: '
          'Typ C ist %s.'
          % (brl_text(taxi[0]), brl_text(fuss[0]), kb('Baby'), kb('Quiz'), kb('Kuchen'), kb('u'),
             kb('u, x, a'), kb('Typ C')))])
    lek(o, '04 Buchstabenzeichen lesen', '04 Wörter mit Buchstabenzeichen lesen', 'AT_ZeichenLesen',
        'Lies die Wörter mit c, q, x, y und ß. Vor jedem dieser Buchstaben steht Punkt 6, zum Beispiel %s %s '
        'und %s %s. \\Drücke die Eingabetaste für die nächste Zeile.'
        % (brl_text(taxi[0]), taxi[1], brl_text(fuss[0]), fuss[1]), 2, 0,
        [('Lernzeichendateien', 'Buchstabenzeichen.dat'), ('Leerzeichen', '2'), ('Wiederholungen', '5'),
         ('Zeitfaktor', '0')])
    lek(o, '05 Buchstabenzeichen tippen', '05 Wörter mit Buchstabenzeichen tippen', 'AT_ZeichenTippen',
        'Tippe das genannte Wort in Kurzschrift, mit Punkt 6 vor c, q, x, y und ß: %s schreibst du %s. '
        'Vor einen großen Anfangsbuchstaben setzt du das Großschreibzeichen: J und L. \\%s \\Drücke zum '
        'Prüfen die Eingabetaste.' % (taxi[1], brl_text(taxi[0]), TASTEN_HILFE), 3, 1,
        [('Lernzeichendateien', 'Buchstabenzeichen.dat'), ('MaxLernzeichenAnzahl', '1'), ('ZeigeNormaltext', '1'),
         ('Wiederholungen', '8'), ('Zeitfaktor', '0')])
    lek(o, '06 Buchstabenzeichen einsetzen', '06 Buchstabenzeichen einsetzen', 'AT_Lueckentext',
        'In jeder Zeile fehlt einem Wort ein Buchstabe mit seinem Buchstabenzeichen; die Lücke steht zwischen '
        'eckigen Klammern. \\Tippe Punkt 6 und dann den Buchstaben hinein: fehlt in Taxi das x, tippst du '
        '%s, erst L, dann F, S, J und L. \\Mit Steuerung und Pfeil nach rechts kommst du zur nächsten Lücke. '
        'Drücke zum Prüfen die Eingabetaste.' % kb('x'), 3, 1,
        [('Lueckentextdateien', 'Lueckentext_Buchstabenzeichen.dat'), ('Wiederholungen', '6'),
         ('Zeitfaktor', '0')])
    lek(o, '07 Buchstabenzeichen fehlt', '07 Fehlendes Buchstabenzeichen finden', 'AT_Fehlersuche',
        'In jeder Zeile fehlt einem Buchstaben das Buchstabenzeichen, wie in [$taxi] statt %s Taxi: ohne '
        'Punkt 6 wäre das x die Kürzung mm. \\Gehe auf die falsche Stelle und drücke die Leertaste.'
        % brl_text(taxi[0]), 3, 0,
        [('Fehlersuchedateien', 'Fehlersuche_Buchstabenzeichen.dat'), ('Wiederholungen', '6'),
         ('Zeitfaktor', '0')])

    return {'db': db, 'lek': leks}

def check_regeln(db):
    """The German rules that do not rest on liblouis (braille.deutsche_regeln_pruefen)
    and the letter sign of Kurzschrift (braille.buchstabenzeichen_pruefen) on
    every record: words, sentences, gap texts as filled in, the right form of
    every error-search line, and every learning character written in more
    than one cell (a word). A learning character of one cell is a sign whose
    print form is its name or meaning."""
    fehler = []
    for name, recs in sorted(db.items()):
        for b, p, _ in recs:
            if name.startswith('Fehlersuche'):
                b = stufe_und_brl(p)[1]
            b = b.replace('^', '')
            zellen = braille.cells(b)
            if name.startswith(('Woerter', 'Saetze', 'Lueckentext', 'Fehlersuche')):
                f = braille.deutsche_regeln_pruefen(p, zellen) + braille.buchstabenzeichen_pruefen(p, zellen)
            elif len(zellen) > 1:
                f = braille.buchstabenzeichen_pruefen(p, zellen)
            else:
                f = []
            fehler += ['%s: %s ^ %s: %s' % (name, b, p, x) for x in f]
    if fehler:
        raise Fehler('Gegen die deutschen Regeln:\n' + '\n'.join(fehler))


# Drills that show the cells of their learning characters one by one.
EINZELZELLEN_TYPEN = ('AT_ZeichenLesen', 'AT_ZeichenTippen', 'AT_ZeichenFinden', 'AT_VerstecktesZeichen')


def check_einzelzellen(lektionen, db):
    """A cell standing alone is a word. Every learning character of one cell
    that a drill shows alone must be the word liblouis writes with that one
    cell (und u, not en ń), and no cell is drilled alone with two meanings.
    A drill that finds a contraction in words names it in print
    (ZeigeNormaltext=1), so that its cell is not shown alone either. And
    each word drilled alone stands in a sentence of the course, written with
    that one cell."""
    bedeutung = {}
    in_saetzen = set()  # (word, its cells without a capital sign) of every sentence
    for name in sorted(n for n in db if n.startswith('Saetze')):
        for b, p, _ in db[name]:
            for zw, pw in zip(braille.cells(b).split('\u2800'), p.split(' ')):
                vorn, kern, hinten = braille._split(pw)
                z = zw[len(vorn):len(zw) - len(hinten)]
                in_saetzen.add((kern.lower(), z[1:] if z.startswith(CAPITAL) else z))
    for datei, typ, _, settings in lektionen:
        if typ == 'AT_ZeichenInWortFinden' and settings.get('ZeigeNormaltext') != '1':
            raise Fehler('%s: zeigt die gesuchte Kürzung als Zelle allein; ZeigeNormaltext=1 fehlt' % datei)
        if typ not in EINZELZELLEN_TYPEN:
            continue
        for name in settings['Lernzeichendateien'].split(' ^ '):
            for b, p, _ in db[name]:
                zelle = braille.cells(b)
                if len(zelle) != 1:
                    continue
                if louis_translate(p)[0] != zelle:
                    raise Fehler('%s: %s allein ist nicht das Wort %r (liblouis: %s)'
                                 % (datei, zelle, p, louis_translate(p)[0]))
                if (p.lower(), zelle) not in in_saetzen:
                    raise Fehler('%s: das Wort %r steht in keinem Satz als %s allein' % (datei, p, zelle))
                if bedeutung.setdefault(zelle, p) != p:
                    raise Fehler('%s: %s allein heißt hier %r, anderswo %r' % (datei, zelle, p, bedeutung[zelle]))


def kurzwort_allein(b, p):
    """The short words standing alone in a sentence record: (letters, cells)
    of every form whose characters make a whole word of the braille form."""
    out = set()
    for bw, pw in zip(b.split(' '), p.split(' ')):
        kern = braille._split(pw)[1].lower()
        zeichen = bw.strip('.,?!').lstrip('$')
        for form in _KURZWORT_FORMEN.get(kern, ()):
            if _STANDIN[form] == zeichen:
                out.add(form)
    return out


def check_kurzwoerter(alle):
    """Every short word the course teaches stands alone in at least
    KURZWORT_SAETZE_MIN sentences of the sentence lists, and no sentence of
    a step before the one that teaches it holds the word at all."""
    saetze = {}   # print -> (step of its list, braille form)
    for ordner, (_, db, _) in sorted(alle.items()):
        for name, recs in db.items():
            if name.startswith('Saetze_'):
                nr = int(name[len('Saetze_'):len('Saetze_') + 2])
                for b, p, _ in recs:
                    saetze.setdefault(p, (nr, b))
    zahl = collections.Counter()
    fehler = []
    for p, (nr, b) in sorted(saetze.items()):
        zahl.update(kurzwort_allein(b, p))
        for pw in p.split(' '):
            for form in _KURZWORT_FORMEN.get(braille._split(pw)[1].lower(), ()):
                if _STUFE_VON[form] > nr:
                    fehler.append('%r steht in Saetze_%02d.dat, gelehrt wird es in Stufe %d: %s'
                                  % (form[0], nr, _STUFE_VON[form], p))
    for form in sorted(_KURZWORT_FORMEN_ALLE, key=lambda f: (_STUFE_VON[f], f)):
        if zahl[form] < KURZWORT_SAETZE_MIN:
            fehler.append('%r (Stufe %d) steht in %d Sätzen allein, verlangt sind %d'
                          % (form[0], _STUFE_VON[form], zahl[form], KURZWORT_SAETZE_MIN))
    if fehler:
        raise Fehler('Kurzwörter in den Sätzen:\n' + '\n'.join(fehler))


# Braille in lesson texts that is wrong on purpose, with the reason.
FALSCH_GEZEIGT = {
    '$wassŕ': 'die ausgeschriebene Fassung, die das Fehlersuchen zeigt',
    '$taxi': 'Taxi ohne Buchstabenzeichen, wie es das Fehlersuchen zeigt',
    '$plā': 'Plan mit an am Wortende, wie es das Fehlersuchen der Regel zeigt',
    '$seńot': 'Seenot mit en über die Wortfuge, wie es das Fehlersuchen der Regel zeigt',
}


def check_klammern(lektionen, db):
    """Every braille word in square brackets of a description or text that is
    longer than one sign is one that stufe_und_brl made, so liblouis has
    checked it: a word written letter by letter (gemacht with the cell of en
    for c) cannot slip into a text."""
    import re
    bekannt = set(GEPRUEFT) | set(FALSCH_GEZEIGT)
    for recs in db.values():
        for b, _, _ in recs:
            if '^' not in b:
                bekannt.update(b.split(' '))
    for datei, _, beschreibung, settings in lektionen:
        for text in (beschreibung, settings.get('Text', '')):
            for m in re.finditer(r'\[((?:[^\[\]]|\[\[|\]\])*)\]', text.replace('[[', '\x01').replace(']]', '\x02')):
                for wort in m.group(1).split(' '):
                    if len(wort) > 1 and wort not in bekannt:
                        raise Fehler('%s: [%s] ist keine geprüfte Kurzschrift' % (datei, wort))


def umlaute_weg(t):
    for a, b in (('ä', 'ae'), ('ö', 'oe'), ('ü', 'ue'), ('ß', 'ss'), ('Ä', 'Ae'), ('Ö', 'Oe'), ('Ü', 'Ue')):
        t = t.replace(a, b)
    return t


def check_liblouis(db):
    """Every word and sentence, gap text and error-search line (through its
    right form) once more through lou_translate, the program liblouis ships."""
    pairs = []
    for name, recs in db.items():
        for b, p, _ in recs:
            if name.startswith(('Woerter', 'Saetze')):
                pairs.append((b, p))
            elif name.startswith('Lueckentext'):
                pairs.append((b.replace('^', ''), p))
            elif name.startswith('Fehlersuche'):
                pairs.append((stufe_und_brl(p)[1], p))
    louis = braille.liblouis([p for _, p in pairs], LIBLOUIS_TABLE)
    bad = ['%s ^ %s: %s / %s' % (b, p, braille.cells(b), l) for (b, p), l in zip(pairs, louis)
           if braille.cells(b) != nach_regel(p, l)]
    if bad:
        raise Fehler('Brailleformen weichen von liblouis ab:\n' + '\n'.join(bad))
    return len(pairs)



def main(argv):
    pruefen = '--pruefen' in argv[1:]
    ziel_wurzel = os.environ.get('TASTWERK_KURZSCHRIFT_ZIEL', ZIEL_WURZEL)
    try:
        alle = build_alle()
        n = sum(check_liblouis(db) for _, db, _ in alle.values())
    except (Fehler, braille.BrailleError) as e:
        print('Fehler: %s' % e, file=sys.stderr)
        return 1
    differ = []
    for ordner, (files, db, _) in sorted(alle.items()):
        ziel = os.path.join(ziel_wurzel, ordner)
        for rel, content in sorted(files.items()):
            path = os.path.join(ziel, rel)
            data = content.encode('utf-8')
            if pruefen:
                try:
                    with open(path, 'rb') as f:
                        if f.read() != data:
                            differ.append(ordner + '/' + rel)
                except FileNotFoundError:
                    differ.append(ordner + '/' + rel)
            else:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'wb') as f:
                    f.write(data)
        # Lessons and data files of an older build that this one no longer
        # makes would still be loaded by the program.
        alt = []
        for wurzel, _, namen in os.walk(ziel):
            for datei in namen:
                rel = os.path.relpath(os.path.join(wurzel, datei), ziel).replace(os.sep, '/')
                if rel.endswith(('.lek', '.dat', '.sam')) and rel not in files:
                    alt.append(rel)
        for rel in sorted(alt):
            if pruefen:
                differ.append(ordner + '/' + rel + ' (nicht mehr erzeugt)')
            else:
                os.remove(os.path.join(ziel, rel))
        if not pruefen:
            for wurzel, unter, namen in sorted(os.walk(ziel, topdown=False)):
                if not os.listdir(wurzel):
                    os.rmdir(wurzel)
    if differ:
        print('Anders als auf der Platte: %s' % ', '.join(differ), file=sys.stderr)
        return 1
    for ordner, (files, db, _) in sorted(alle.items()):
        lek = sum(1 for r in files if r.endswith('.lek'))
        w = sum(len(v) for k, v in db.items() if k.startswith('Woerter'))
        s = sum(len(v) for k, v in db.items() if k.startswith('Saetze'))
        print('%s: %d Dateien, %d Lektionen, %d Wörter, %d Sätze.' % (ordner, len(files), lek, w, s))
    print('%d Brailleformen wie liblouis (%s).' % (n, LIBLOUIS_TABLE))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
