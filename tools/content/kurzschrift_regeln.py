"""The rules of Kurzschrift that belong to no single contraction, for the
area "Regeln der Kurzschrift" of the first material (after step 6, when
every contraction the rules speak of is known): where in a word a
contraction may stand, no contraction across the parts of a compound,
"ich" before a punctuation mark, and capital letters.

The letter sign has its lessons in the introduction (kurzschrift.py,
build_einfuehrung). Capital letters: many books in Kurzschrift leave them
unmarked, and the reader knows nouns and names from the sense. This course
marks them as the Basisschrift does, and as liblouis's de-g2-detailed.ctb
writes them: the capital sign before every capital letter, also before a
contraction and a word of one cell at the beginning of a sentence; a word
in capitals takes dots 4 5. braille.deutsche_regeln_pruefen holds every
record to it (kurzschrift.check_regeln), and so does tst_GermanRules.

Only words and sentences are listed here; kurzschrift.py writes them through
liblouis and refuses any that needs more than the steps before the area.
"""

# Where a contraction may stand. an al ar be or never end a word, ach ck eh
# ig never begin one (eh stands only inside a word): each word pairs with
# one where the same letters stand at a place that allows the contraction.
STELLUNG_ERLAUBT = ['Anfang', 'Antwort', 'Alter', 'Album', 'Arm', 'Arzt', 'Besuch', 'Bett', 'Ordnung',
                    'Orgel', 'Dach', 'Bach', 'Mehl', 'Lehrer', 'Honig', 'König', 'ruhig', 'Ecke', 'lecker']
# (word, the letters written out, the contraction a careless writer would put there)
STELLUNG_AUSGESCHRIEBEN = [
    ('Plan', 'an', 'ā'), ('Kran', 'an', 'ā'), ('Kanal', 'al', 'à'), ('Schal', 'al', 'à'),
    ('Pedal', 'al', 'à'), ('klar', 'ar', 'â'), ('Bar', 'ar', 'â'), ('Star', 'ar', 'â'),
    ('Farbe', 'be', 'ḃ'), ('Liebe', 'be', 'ḃ'), ('Gabe', 'be', 'ḃ'), ('Tor', 'or', 'ô'),
    ('Chor', 'or', 'ô'), ('Motor', 'or', 'ô'), ('Humor', 'or', 'ô'), ('Acht', 'a*', 'á'),
    ('Achtung', 'a*', 'á'), ('Igel', 'ig', 'ï'), ('Ehre', 'eh', 'ê'), ('Ehe', 'eh', 'ê'),
    ('ehrlich', 'eh', 'ê'), ('Reh', 'eh', 'ê'),
]

# Compounds: no contraction reaches across the joint (See|not, not Se-en-ot).
# Seeigel is left out: liblouis writes ig at the start of its second part
# (See-ig-el), where Igel alone is spelled out.
# (word, the letters on both sides of the joint, the contraction across it)
FUGE = [
    ('Seenot', 'en', 'ń'), ('Schneeregen', 'er', 'ŕ'), ('Seelöwe', 'el', 'ĺ'), ('Teesieb', 'es', 'ś'),
    ('Seehund', 'eh', 'ê'), ('Seemann', 'em', 'ḿ'), ('Sofarand', 'ar', 'â'), ('Kameralinse', 'al', 'à'),
    ('Teillieferung', 'll', 'ľ'), ('Raummiete', 'mm', 'ṁ'), ('Haussegen', 'ss', 'š'), ('Aussicht', 'ss', 'š'),
    ('Zeltecke', 'te', 'ť'), ('Teeraum', 'er', 'ŕ'), ('Kaffeerunde', 'er', 'ŕ'),
]
# Compounds whose parts keep their own contractions, to read beside them.
FUGE_LESEN = ['Kinderarzt', 'Blumenerde', 'Weinernte', 'Schneeeule', 'Zooeingang', 'Tagesende', 'Bauernhof']

# "ich" is one cell alone and before a full stop; before a comma, question
# or exclamation mark it is written out, i and ch (those cells after the
# cell of ich would read as a number).
ICH_SAETZE = [
    'Das glaube ich.', 'Ja, das bin ich.', 'Am Abend lese ich.', 'Das Lied kenne ich.',
    'Wo bin ich?', 'Bin ich zu spät?', 'Wer, ich?', 'Darf ich?', 'Da bin ich!',
    'Heute koche ich, morgen du.', 'Das bin ich, ruft sie.', 'Das glaube ich nicht.',
    'Moment, ich suche.', 'Das lese ich heute.',
]
# (sentence, True: written out and wrongly given the one cell; False: the one cell wrongly written out)
ICH_FEHLER = [
    ('Wo bin ich?', True), ('Darf ich?', True), ('Wer, ich?', True), ('Da bin ich!', True),
    ('Heute koche ich, morgen du.', True), ('Das bin ich, ruft sie.', True),
    ('Das glaube ich.', False), ('Am Abend lese ich.', False), ('Das Lied kenne ich.', False),
]

# Capital letters: nouns, names, and a word of one cell at the start of a sentence.
GROSS_WOERTER = ['Anfang', 'Ordnung', 'Besuch', 'Lehrer', 'König', 'Garten', 'Kinder', 'Achtung',
                 'Berlin', 'Anna', 'Ecke', 'Alter']
# Sentences to type with their capital signs: at the start of a sentence
# (also before a word of one cell), before nouns and names.
GROSS_SAETZE = ['Das Kind lacht.', 'Der Lehrer ist da.', 'Die Ordnung ist gut.', 'Und dann kam der Regen.',
                'Anna liest ein Buch.', 'Ist der Garten schön?', 'Es ist Winter.', 'Nicht so, Anna!',
                'Ich besuche Tante Erna.']
