#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

// Big cells for learners with low vision and for a sighted helper: the cell
// at the caret of a text pane and its neighbours on the same line, drawn as
// large dot patterns (raised dots filled, the others as rings, the dot
// numbers beside them, the print form under each cell) in the program's
// colours and at a size that grows with the text panes' font. It follows
// the caret. The screen reader does not see it: the text pane is what it
// reads and brailles.
class TZellenlupe : public QWidget
{
    Q_OBJECT

public:
    // Cells shown on each side of the caret's cell.
    static constexpr int Nachbarn = 3;

    explicit TZellenlupe(QWidget *Parent);

    // Follows the caret and the text of Pane (null: shows nothing).
    void Follow(QPlainTextEdit *Pane);
    // Takes the line and caret of the pane now.
    void Update();

    // What is drawn: the characters around the caret and which of them is
    // the caret's (-1 for an empty line).
    const QString &Zeichen() const { return FZeichen; }
    int CaretIndex() const { return FCaretIndex; }
    // The print form under a cell: its name in the braille table, the
    // character itself for print; empty for a blank.
    static QString Druckform(QChar C);
    // The raised dots (1..8) of a braille cell; none for other characters.
    static QList<int> Punkte(QChar C);

    // The height it needs at the current pane font.
    int NeededHeight() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *E) override;

private:
    // Edge length of one dot position, from the pane font.
    int Einheit() const;

    QPointer<QPlainTextEdit> FPane;
    QString FZeichen;
    int FCaretIndex = -1;
};

// Flips the setting that shows the big cells and says the new state
// ("Zellenlupe ein" / "Zellenlupe aus") with the program's voice or the
// screen reader. The window shows or hides its own and lays itself out.
bool ToggleZellenlupe();
