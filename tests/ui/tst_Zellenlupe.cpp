#include "app/SettingsC.h"
#include "braille/BrlUniCharC.h"
#include "ui/common/AccessibilityC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/ZellenlupeC.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QtTest>

// The big cells: what they show around the caret as it moves, the dots they
// draw, that the screen reader does not see them, and the braille font of
// the text panes.
class tst_Zellenlupe : public QObject
{
    Q_OBJECT

    TBrlUniChar FTable;

    // "haus baum" in cells.
    static inline const QString Text = QStringLiteral("⠓⠁⠥⠎ ⠃⠁⠥⠍\n⠁");

    static void SetCaret(QPlainTextEdit &Pane, int Pos)
    {
        QTextCursor C = Pane.textCursor();
        C.setPosition(Pos);
        Pane.setTextCursor(C);
    }

private slots:
    void initTestCase()
    {
        InstallAccessibilityMends();
        QVERIFY(FTable.LoadFile(QStringLiteral(TASTWERK_SHARE "/Data/BrlUniChar.txt")));
        BrlUniChar = &FTable;
        AktBackColor = 0xFFFFFF;
        AktFont.Color = 0;
    }
    void cleanupTestCase() { BrlUniChar = nullptr; }

    void followsTheCaret_data()
    {
        QTest::addColumn<int>("Caret");
        QTest::addColumn<QString>("Shown");
        QTest::addColumn<int>("Index");
        QTest::newRow("line start") << 0 << QStringLiteral("⠓⠁⠥⠎") << 0;
        QTest::newRow("middle") << 4 << QStringLiteral("⠁⠥⠎ ⠃⠁⠥") << 3;
        QTest::newRow("line end: the last cell") << 9 << QStringLiteral("⠃⠁⠥⠍") << 3;
        QTest::newRow("next line") << 10 << QStringLiteral("⠁") << 0;
    }
    void followsTheCaret()
    {
        QFETCH(int, Caret);
        QPlainTextEdit Pane;
        Pane.setPlainText(Text);
        TZellenlupe Lupe(nullptr);
        Lupe.Follow(&Pane);
        SetCaret(Pane, Caret);
        QTEST(Lupe.Zeichen(), "Shown");
        QTEST(Lupe.CaretIndex(), "Index");
    }

    void dotsAndPrint_data()
    {
        QTest::addColumn<QString>("Cell");
        QTest::addColumn<QList<int>>("Dots");
        QTest::addColumn<QString>("Print");
        QTest::newRow("h") << QStringLiteral("⠓") << QList<int>{1, 2, 5} << QStringLiteral("h");
        QTest::newRow("sch") << QStringLiteral("⠱") << QList<int>{1, 5, 6} << QStringLiteral("sch");
        QTest::newRow("eight dots") << QStringLiteral("⣿") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QString();
        QTest::newRow("print") << QStringLiteral("A") << QList<int>{} << QStringLiteral("A");
        QTest::newRow("blank") << QStringLiteral("⠀") << QList<int>{} << QString();
    }
    void dotsAndPrint()
    {
        QFETCH(QString, Cell);
        QTEST(TZellenlupe::Punkte(Cell[0]), "Dots");
        QTEST(TZellenlupe::Druckform(Cell[0]), "Print");
    }

    // The caret's cell in the middle: set dots filled, the others rings
    // (their centre left blank), in the program's colours.
    void drawsTheDots()
    {
        QWidget Window;
        auto *Pane = new QPlainTextEdit(&Window);
        Pane->setPlainText(QStringLiteral("⠓"));
        auto *Lupe = new TZellenlupe(&Window);
        Lupe->Follow(Pane);
        Lupe->resize(Lupe->sizeHint());
        const QImage Image = Lupe->grab().toImage();
        const int U = qMax(12, QFontMetrics(PaneFont()).height());
        const int X = Lupe->width() / 2 - 2 * U;
        auto Centre = [&](int Column, int Row) {
            return QPoint(X + U + Column * U + U / 2, U / 4 + U / 4 + Row * U + U / 2);
        };
        auto Dark = [&](QPoint P) { return qGray(Image.pixel(P)) < 100; };
        // h: dots 1 2 5 set, 3 4 6 not.
        QVERIFY(Dark(Centre(0, 0)));
        QVERIFY(Dark(Centre(0, 1)));
        QVERIFY(Dark(Centre(1, 1)));
        QVERIFY(!Dark(Centre(0, 2)));
        QVERIFY(!Dark(Centre(1, 0)));
        QVERIFY(!Dark(Centre(1, 2)));
        // The ring of an unset dot is drawn around its centre.
        const QPoint Ring = Centre(0, 2) + QPoint(int(U * 0.36), 0);
        bool RingSeen = false;
        for (int Dx = -2; Dx <= 2; ++Dx)
            RingSeen = RingSeen || Dark(Ring + QPoint(Dx, 0));
        QVERIFY(RingSeen);
        // Larger text, larger cells.
        const int Before = Lupe->NeededHeight();
        BrailleSize = 9;
        QVERIFY(Lupe->NeededHeight() > Before);
        BrailleSize = 0;
    }

    // Not among what the screen reader is shown of the window.
    void hiddenFromTheScreenReader()
    {
        QWidget Window;
        auto *Pane = new QPlainTextEdit(&Window);
        auto *Lupe = new TZellenlupe(&Window);
        Window.show();
        QAccessibleInterface *I = QAccessible::queryAccessibleInterface(&Window);
        QVERIFY(I);
        QList<QObject *> Children;
        for (int C = 0; C < I->childCount(); ++C)
            Children << I->child(C)->object();
        QVERIFY(Children.contains(Pane));
        QVERIFY(!Children.contains(Lupe));
        QCOMPARE(Lupe->focusPolicy(), Qt::NoFocus);
    }

    // The panes' cells come from the shipped braille font, print from the
    // settings' font after it.
    void brailleFont()
    {
        QVERIFY(LoadBrailleFont(QStringLiteral(TASTWERK_SHARE)));
        QCOMPARE(BrailleFontFamily(), QStringLiteral("Tastwerk Braille"));
        const QFont F = PaneFont();
        QCOMPARE(F.families().value(0), QStringLiteral("Tastwerk Braille"));
        QCOMPARE(F.families().value(1), ToQFont(AktFont).family());
        // Lists, tables and labels too; edits and buttons keep the plain font.
        QWidget Window;
        auto *List = new QListWidget(&Window);
        auto *Label = new QLabel(&Window);
        auto *Button = new QPushButton(&Window);
        ApplyDisplaySettings(&Window);
        QCOMPARE(List->font().families().value(0), QStringLiteral("Tastwerk Braille"));
        QCOMPARE(Label->font().families().value(0), QStringLiteral("Tastwerk Braille"));
        QCOMPARE(Label->font().pointSize(), ToQFont(AktFont).pointSize());
        QCOMPARE(Button->font().families().value(0), ToQFont(AktFont).family());
        QFont Braille(QStringLiteral("Tastwerk Braille"));
        Braille.setPointSize(F.pointSize());
        QVERIFY(QRawFont::fromFont(Braille).supportsCharacter(0x2813));
        // A cell's dots fill the line: taller than the desktop font draws
        // them, and at least as tall as a capital.
        QFont Plain = ToQFont(AktFont);
        Plain.setPointSize(F.pointSize());
        const int Cell = QFontMetrics(F).boundingRect(QChar(0x283F)).height();
        QVERIFY2(Cell > QFontMetrics(Plain).boundingRect(QChar(0x283F)).height(), qPrintable(QString::number(Cell)));
        QVERIFY(Cell >= QFontMetrics(Plain).boundingRect(QChar(u'H')).height());
        // And so a pane draws them.
        auto Ink = [](const QFont &Font) {
            QPlainTextEdit Pane;
            Pane.setFont(Font);
            Pane.setPlainText(QStringLiteral("⠿⠿ x"));
            Pane.resize(300, 120);
            const QImage Image = Pane.viewport()->grab().toImage();
            int Top = Image.height(), Bottom = -1;
            for (int Y = 0; Y < Image.height(); ++Y)
                for (int X = 0; X < 40; ++X)
                    if (qGray(Image.pixel(X, Y)) < 128) {
                        Top = qMin(Top, Y);
                        Bottom = qMax(Bottom, Y);
                    }
            return Bottom - Top;
        };
        const int InPane = Ink(F), Before = Ink(Plain);
        QVERIFY2(InPane > Before * 5 / 4, qPrintable(QStringLiteral("%1 %2").arg(InPane).arg(Before)));
    }
};

QTEST_MAIN(tst_Zellenlupe)
#include "tst_Zellenlupe.moc"
