/*
 * Checks the runtime's number conversions: the locale's decimal separator, a lenient reader that
 * always takes the point, number-to-text in double and single precision, truncation to a number of
 * decimals, and a strict reader that keeps to the system separator. Data-driven slots fill a table
 * in their _data twin; the slot of the same name then runs once per row. Rows that depend on the
 * separator set it with rt::ScopedDecimalSeparator for the duration of the check.
 */
#include "runtime/convert.h"

#include <QTest>
#include <clocale>
#include <cmath>

class ConvertTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void systemSeparatorFollowsTheLocale();
    void lenientReader_data();
    void lenientReader();
    void numberToText_data();
    void numberToText();
    void singleToText();
    void truncation();
    void strictConversion_data();
    void strictConversion();
};

// The C library runs in the user's locale, as in the program (Qt sets it so
// at start): the readers must not care that a French one stops strtod at ".".
void ConvertTest::initTestCase() { std::setlocale(LC_ALL, ""); }

// Only meaningful under a known locale. Any other LC_ALL skips the test rather than guess the
// separator.
void ConvertTest::systemSeparatorFollowsTheLocale()
{
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("fr_FR")) {
        QCOMPARE(rt::decimalSeparator(), QChar(','));
        QCOMPARE(std::localeconv()->decimal_point, ",");   // a real French C library underneath
    } else if (locale.startsWith("C")) {
        QCOMPARE(rt::decimalSeparator(), QChar('.'));
    } else {
        QSKIP("run under LC_ALL=fr_FR.UTF-8 or C.UTF-8");
    }
}

void ConvertTest::lenientReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // The comma is not a decimal point here: reading stops at it and keeps the whole part, so
    // "299792,458" gives 299792.
    QTest::newRow("comma stops the reading") << "299792,458" << 299792.0;
    QTest::newRow("point is the decimal point") << "14.1" << 14.1;
    QTest::newRow("stored caption") << "Label4" << 0.0;
    QTest::newRow("letters") << "gjklkllk" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("negative") << "-10" << -10.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("leading comma") << ",5" << 0.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("beyond light") << "300000,9" << 300000.0;
    // Unlike strtod, which skips leading blanks, this reader returns 0 when the text opens with
    // one.
    QTest::newRow("blank first") << " 5" << 0.0;
    // A 1 followed by 400 zeros is 10^400, above the largest double (about 1.8e308), so the
    // reading saturates to HUGE_VAL.
    QTest::newRow("past the largest double") << "1" + QString(400, '0') << HUGE_VAL;
    // This fraction is 1e-401, below the smallest subnormal double, so it underflows to 0 rather
    // than failing.
    QTest::newRow("long fraction") << "0." + QString(400, '0') + "1" << 0.0;
    QTest::newRow("leading zeros") << "000014.10" << 14.1;
}

void ConvertTest::lenientReader()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(rt::val(text), value);
}

void ConvertTest::numberToText_data()
{
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Every row is added twice, once per separator. The lambda rewrites the comma in the expected
    // text, and the tag keeps the row names distinct.
    for (QChar sep : {QChar(','), QChar('.')}) {
        const auto s = [sep](QString t) { return t.replace(QChar(','), sep); };
        const QByteArray tag = sep == QChar(',') ? "comma " : "point ";
        // 9.46728e12 × 106 = 1.00353168e15 reaches 10^15 and switches to E notation. The row
        // below, × 105 = 9.940644e14, stays in plain digits.
        QTest::newRow(tag + "E notation from 10^15") << sep << 9.46728e12 * 106 << s("1,00353168E+15");
        QTest::newRow(tag + "just below 10^15") << sep << 9.46728e12 * 105 << s("994064400000000");
        QTest::newRow(tag + "four decimals") << sep << 2.5603 << s("2,5603");
        QTest::newRow(tag + "zero before separator") << sep << 0.866 << s("0,866");
        QTest::newRow(tag + "negative") << sep << -9.4281 << s("-9,4281");
        QTest::newRow(tag + "whole") << sep << 10.0 << s("10");
        QTest::newRow(tag + "zero") << sep << 0.0 << s("0");
        QTest::newRow(tag + "tiny") << sep << 0.00001 << s("1E-05");
        // The double sum is 0.30000000000000004; at fifteen significant digits it prints as 0.3.
        QTest::newRow(tag + "fifteen digits") << sep << 0.1 + 0.2 << s("0,3");
    }
}

void ConvertTest::numberToText()
{
    QFETCH(QChar, sep);
    QFETCH(double, value);
    QFETCH(QString, text);
    // Both rt::str and the expected text follow the separator set here, not the C locale.
    const rt::ScopedDecimalSeparator system(sep);
    QCOMPARE(rt::str(value), text);
}

void ConvertTest::singleToText()
{
    {
        const rt::ScopedDecimalSeparator comma(QChar(','));
        // The float is printed at single precision, so 45296.78f shows as written rather than as
        // its longer double expansion.
        QCOMPARE(rt::strSingle(45296.78f), QStringLiteral("45296,78"));
        QCOMPARE(rt::strSingle(3600.125f), QStringLiteral("3600,125"));
        QCOMPARE(rt::strSingle(-700.0f), QStringLiteral("-700"));
    }
    // The comma scope has already closed, so this check sees only the point.
    const rt::ScopedDecimalSeparator point(QChar('.'));
    QCOMPARE(rt::strSingle(45296.78f), QStringLiteral("45296.78"));
}

void ConvertTest::truncation()
{
    // Towards minus infinity, never rounded up.
    const double t = -10 * std::sqrt(1 - (1.0 / 3) * (1.0 / 3));
    // t is -10·√(8/9) ≈ -9.428090. Cut at four decimals towards minus infinity, it gives -9.4281,
    // not -9.4280.
    QCOMPARE(rt::truncate(t, 4), -9.4281);
    // Rounding would give 10; truncation keeps 9.9999.
    QCOMPARE(rt::truncate(9.99999999995, 4), 9.9999);
    QCOMPARE(rt::truncate(2.56034, 4), 2.5603);
    QCOMPARE(rt::truncate(2.45999, 2), 2.45);
}

void ConvertTest::strictConversion_data()
{
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma system, comma") << QChar(',') << "299792,458" << true << 299792.458;
    QTest::newRow("comma system, point") << QChar(',') << "299999.5" << false << 0.0;
    QTest::newRow("point system, point") << QChar('.') << "299999.5" << true << 299999.5;
    QTest::newRow("point system, comma") << QChar('.') << "299792,458" << false << 0.0;
    QTest::newRow("letters after digits") << QChar(',') << "12abc" << false << 0.0;
    QTest::newRow("empty") << QChar(',') << "" << false << 0.0;
    // The whole text must be a number, though surrounding blanks are allowed, unlike the lenient
    // reader.
    QTest::newRow("blanks around") << QChar(',') << " 12 " << true << 12.0;
    QTest::newRow("negative") << QChar('.') << "-100000" << true << -100000.0;
    QTest::newRow("exponent") << QChar(',') << "1,5E+3" << true << 1500.0;
    // Overflow is rejected with no value, while underflow (the row below) is accepted as 0.
    QTest::newRow("out of range") << QChar('.') << "1e999" << false << 0.0;
    QTest::newRow("below the smallest double") << QChar(',') << "1e-999" << true << 0.0;
    QTest::newRow("negative out of range") << QChar(',') << "-1" + QString(400, '0') << false << 0.0;
    QTest::newRow("plus sign") << QChar(',') << "+14,1" << true << 14.1;
    QTest::newRow("fraction, comma system") << QChar(',') << "14,1" << true << 14.1;
    QTest::newRow("fraction, point system") << QChar('.') << "14.1" << true << 14.1;
}

void ConvertTest::strictConversion()
{
    QFETCH(QChar, sep);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const rt::ScopedDecimalSeparator system(sep);
    const auto v = rt::toDouble(text);
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, value);
}

// No QApplication is created; these conversions need none.
QTEST_APPLESS_MAIN(ConvertTest)
#include "tst_convert.moc"
