#pragma once

#include <QString>

struct TArbeitsblatt;

// Writes the sheet for the sighted teacher as a PDF on A4, whole or not at
// all: every braille line drawn as its dots, as they stand on paper, with the
// print under it, a page for each page of the sheet, the pages of the answer
// key ("Lösungen") last, each page numbered. The print is text a PDF reader
// can find and copy. Why says what went wrong.
bool WriteArbeitsblattPdf(const TArbeitsblatt &Blatt, const QString &FileName, QString *Why = nullptr);
