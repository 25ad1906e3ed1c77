// How labels lay out their captions: word wrap with blanks that wrap like
// text, words never split, and only as many lines as show.
#include "fixture_forms.h"
#include "runtime/look.h"
#include "runtime/label_layout.h"
#include "runtime/view.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// A megabyte of French words.
QString megabyteOfWords()
{
    const QString sentence = QStringLiteral("La lumière parcourt près de trois cent mille kilomètres par seconde. ");
    QString text;
    text.reserve((1 << 20) + sentence.size());
    while (text.size() < (1 << 20))
        text += sentence;
    return text;
}

// Rows of the label's area holding any pixel darker than the grey ground.
QList<int> inkedRows(const QImage& img)
{
    QList<int> rows;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 96) {
                rows << y;
                break;
            }
    return rows;
}

} // namespace

class LabelLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void blanksWrapLikeText();
    void aWordWiderThanTheLabelKeepsALineOfItsOwn_data();
    void aWordWiderThanTheLabelKeepsALineOfItsOwn();
    void aWordWiderThanTheLabelIsClippedOnScreen();
    void layoutStopsAtTheLinesThatShow_data();
    void layoutStopsAtTheLinesThatShow();
};

void LabelLayoutTest::blanksWrapLikeText()
{
    const QFontMetrics fm(rt::defaultFont());
    const int width = fm.horizontalAdvance(QStringLiteral("Formule de Lorentz :")) + 10;
    const QStringList lines = rt::wrapLabelText(QStringLiteral("Formule de Lorentz :") + QString(41, ' ') +
                                                    QStringLiteral("Vitesse :"), fm, width);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("Formule de Lorentz :"));
    QVERIFY(lines[1].trimmed().isEmpty());   // the run of blanks makes its own line
    QCOMPARE(lines[2], QStringLiteral("Vitesse :"));
}

void LabelLayoutTest::aWordWiderThanTheLabelKeepsALineOfItsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("alone") << QStringLiteral("1,00353168E+15") << QStringList{"1,00353168E+15"};
    QTest::newRow("between words") << QStringLiteral("Temps 1,00353168E+15 fin")
                                   << QStringList{"Temps ", "1,00353168E+15", "fin"};
    QTest::newRow("on its own paragraph") << QStringLiteral("Temps\r\n1,00353168E+15\nfin")
                                          << QStringList{"Temps", "1,00353168E+15", "fin"};
}

void LabelLayoutTest::aWordWiderThanTheLabelKeepsALineOfItsOwn()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const QFontMetrics fm(rt::defaultFont());
    // Room for "Temps " but not for the number.
    const int width = fm.horizontalAdvance(QStringLiteral("Temps "));
    QVERIFY(fm.horizontalAdvance(QStringLiteral("1,00353168E+15")) > width);
    QCOMPARE(rt::wrapLabelText(text, fm, width), lines);
}

void LabelLayoutTest::aWordWiderThanTheLabelIsClippedOnScreen()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    // Tall enough for three lines, narrower than the number, clear of the other controls.
    f.Label1.move(1920, 120, 600, 900);
    f.Label1.setCaption(QStringLiteral("1,00353168E+15"));
    const QRect area = f.Label1.pixelRect();
    const QImage shown = f.window()->client()->grab(area).toImage();
    const QList<int> rows = inkedRows(shown);
    const int lineHeight = QFontMetrics(rt::defaultFont()).height();
    QVERIFY(!rows.isEmpty());
    QVERIFY2(rows.last() < lineHeight, "the number went on below its first line");
    // Cut at the right edge: ink right up to it.
    bool atEdge = false;
    for (int y : rows)
        atEdge = atEdge || qGray(shown.pixel(shown.width() - 1, y)) < 96 || qGray(shown.pixel(shown.width() - 2, y)) < 96;
    QVERIFY(atEdge);
}

void LabelLayoutTest::layoutStopsAtTheLinesThatShow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("lines");
    // The lines that show are those the start of the text gives.
    const QFontMetrics fm(rt::defaultFont());
    const QString words = megabyteOfWords();
    const QString blanks(1 << 20, QLatin1Char(' '));
    const QString word(1 << 20, QLatin1Char('x'));
    QTest::newRow("a megabyte of words") << words << 7 << rt::wrapLabelText(words.left(2000), fm, 250).mid(0, 7);
    QTest::newRow("a megabyte of blanks") << blanks << 4 << rt::wrapLabelText(blanks.left(2000), fm, 250).mid(0, 4);
    QTest::newRow("a one-megabyte word") << word << 3 << QStringList{word};
}

void LabelLayoutTest::layoutStopsAtTheLinesThatShow()
{
    QFETCH(QString, text);
    QFETCH(int, shown);
    QFETCH(QStringList, lines);
    QCOMPARE(rt::wrapLabelText(text, QFontMetrics(rt::defaultFont()), 250, shown), lines);
}

QTEST_MAIN(LabelLayoutTest)
#include "tst_label_layout.moc"
