#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmRebours.h"
#include "runtime/convert.h"
#include "runtime/services.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

// The countdown's arithmetic and its states, read from the window's labels
// the way the user sees them: the clock is set by hand and the timer ticked
// by hand.

namespace {

const QString kSecondes = QStringLiteral("secondes");
const QString kEnCours = QStringLiteral("en cours");
const QString kTerminee = QStringLiteral("terminée");
const QString kEclipse = QStringLiteral("Eclipse");

void setClock(fakes::Session& s, QDate d, QTime t) { s.machine.clock->time = QDateTime(d, t); }

void open() { drive::run([] { FrmRebours::get().Show(); }); }

void tick() { FrmRebours::get().Timer1.tick(); }

QDate eclipseDay() { return QDate(1999, 8, 11); }

} // namespace

class ReboursCountTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void loadWritesTheCountWithoutTheStates();
    void daysBeforeEachMonth_data();
    void daysBeforeEachMonth();
    void statesAroundTheInstant_data();
    void statesAroundTheInstant();
    void clockSetBackKeepsTheStateWord();
    void midnightSecondRefreshesNothing();
    void farDatesNeitherWrapNorFail_data();
    void farDatesNeitherWrapNorFail();
    void timerStartsWithTheLoadOnly();
};

// Each example as this system shows it, a comma system or a point system; the
// point keeps the fraction of the clock seconds, the comma cuts it off.
void ReboursCountTest::workedExamples_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("secondCount");   // Label3
    QTest::addColumn<QString>("left");          // Label4
    QTest::addColumn<QString>("word");          // Label8

    struct Example {
        QDate date;
        QTime time;
        const char* commaCount;
        const char* commaLeft;
        const char* commaWord;
        const char* pointCount;
        const char* pointLeft;
        const char* pointWord;
    };
    const Example examples[] = {
        {QDate(1997, 1, 1), QTime(0, 0, 10), "10", "82297790", "secondes", "10", "82297790", "secondes"},
        {QDate(1998, 7, 15), QTime(8, 0, 0), "48412800", "33885000", "secondes", "48412800", "33885000",
         "secondes"},
        {QDate(1999, 8, 10), QTime(12, 30, 0), "82211400", "86400", "secondes", "82211400", "86400", "secondes"},
        // The fraction read back with a point leaves the double's own rounding in view.
        {eclipseDay(), QTime(12, 29, 0, 400), "82297740", "60", "secondes", "82297740.4", "59.5999999940395",
         "secondes"},
        // With a point, seven tenths past the instant is already under way.
        {eclipseDay(), QTime(12, 30, 0, 700), "82297800", "0", "secondes", "82297800.7", "Eclipse", "en cours"},
        {eclipseDay(), QTime(12, 30, 30), "82297830", "Eclipse", "en cours", "82297830", "Eclipse", "en cours"},
        {eclipseDay(), QTime(12, 31, 11), "82297871", "Eclipse", "terminée", "82297871", "Eclipse", "terminée"},
        {eclipseDay(), QTime(12, 29, 59, 500), "82297799", "1", "secondes", "82297799.5", "0.5", "secondes"},
    };
    const QChar sep = rt::decimalSeparator();
    const bool comma = sep == QChar(',');
    for (const Example& e : examples) {
        QTest::addRow("%s %s [%c]", qPrintable(e.date.toString(Qt::ISODate)),
                      qPrintable(e.time.toString(QStringLiteral("HH:mm:ss.zzz"))), char(sep.unicode()))
            << e.date << e.time << QString::fromUtf8(comma ? e.commaCount : e.pointCount)
            << QString::fromUtf8(comma ? e.commaLeft : e.pointLeft)
            << QString::fromUtf8(comma ? e.commaWord : e.pointWord);
    }
}

void ReboursCountTest::workedExamples()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, secondCount);
    QFETCH(QString, left);
    QFETCH(QString, word);

    fakes::Session s;
    setClock(s, date.addDays(-3), QTime(9, 0, 0));
    open();
    setClock(s, date, time);
    tick();
    FrmRebours& w = FrmRebours::get();
    QCOMPARE(w.Label1.caption(), rt::dateText(date));
    QCOMPARE(w.Label2.caption(), time.toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(w.Label3.caption(), secondCount);
    QCOMPARE(w.Label4.caption(), left);
    QCOMPARE(w.Label8.caption(), word);
    QVERIFY(!s.ended());
}

// The load writes the raw count even past the instant; the first tick
// brings the state word.
void ReboursCountTest::loadWritesTheCountWithoutTheStates()
{
    fakes::Session s;
    setClock(s, eclipseDay(), QTime(13, 0, 0));
    open();
    FrmRebours& w = FrmRebours::get();
    QVERIFY(w.visibleNow());
    QCOMPARE(w.Label2.caption(), QStringLiteral("13:00:00"));
    QCOMPARE(w.Label3.caption(), QStringLiteral("82299600"));
    QCOMPARE(w.Label4.caption(), QStringLiteral("-1800"));
    QCOMPARE(w.Label8.caption(), kSecondes);
    tick();
    QCOMPARE(w.Label4.caption(), kEclipse);
    QCOMPARE(w.Label8.caption(), kTerminee);
    // Nothing else is touched.
    QCOMPARE(w.Label5.caption(), QStringLiteral("Label5"));
    QCOMPARE(w.Label9.caption(),
             QStringLiteral("Eclipse totale de soleil du 11 août 1999, visible dans le Nord de la france vers 12h30"));
}

// The first of each month of 1997 at midnight: the second count is the days
// before that month times a day's seconds. The load counts at midnight too.
void ReboursCountTest::daysBeforeEachMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("daysBefore");
    const int days[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("month %d", m) << m << days[m - 1];
}

void ReboursCountTest::daysBeforeEachMonth()
{
    QFETCH(int, month);
    QFETCH(int, daysBefore);
    fakes::Session s;
    setClock(s, QDate(1997, month, 1), QTime(0, 0, 0));
    open();
    FrmRebours& w = FrmRebours::get();
    QCOMPARE(w.Label3.caption(), QString::number(qint64(daysBefore) * 86400));
    QCOMPARE(w.Label4.caption(), QString::number(82297800 - qint64(daysBefore) * 86400));
}

// The count row second by second around the instant, on this system.
void ReboursCountTest::statesAroundTheInstant_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("word");
    struct Moment {
        QTime time;
        const char* commaLeft;
        const char* commaWord;
        const char* pointLeft;
        const char* pointWord;
    };
    const Moment moments[] = {
        {QTime(12, 29, 59), "1", "secondes", "1", "secondes"},
        {QTime(12, 30, 0), "0", "secondes", "0", "secondes"},
        {QTime(12, 30, 0, 500), "0", "secondes", "Eclipse", "en cours"},
        {QTime(12, 30, 1), "Eclipse", "en cours", "Eclipse", "en cours"},
        {QTime(12, 31, 10), "Eclipse", "en cours", "Eclipse", "en cours"},
        {QTime(12, 31, 10, 500), "Eclipse", "en cours", "Eclipse", "en cours"},
        {QTime(12, 31, 11), "Eclipse", "terminée", "Eclipse", "terminée"},
        {QTime(18, 0, 0), "Eclipse", "terminée", "Eclipse", "terminée"},
    };
    const QChar sep = rt::decimalSeparator();
    const bool comma = sep == QChar(',');
    for (const Moment& m : moments)
        QTest::addRow("%s [%c]", qPrintable(m.time.toString(QStringLiteral("HH:mm:ss.zzz"))), char(sep.unicode()))
            << m.time << QString::fromUtf8(comma ? m.commaLeft : m.pointLeft)
            << QString::fromUtf8(comma ? m.commaWord : m.pointWord);
}

void ReboursCountTest::statesAroundTheInstant()
{
    QFETCH(QTime, time);
    QFETCH(QString, left);
    QFETCH(QString, word);
    fakes::Session s;
    setClock(s, eclipseDay(), QTime(12, 0, 0));
    open();
    setClock(s, eclipseDay(), time);
    tick();
    QCOMPARE(FrmRebours::get().Label4.caption(), left);
    QCOMPARE(FrmRebours::get().Label8.caption(), word);
}

// Nothing writes "secondes" back while the window stays loaded; the
// totality's 71 seconds turn "terminée" into "en cours" again.
void ReboursCountTest::clockSetBackKeepsTheStateWord()
{
    fakes::Session s;
    setClock(s, eclipseDay(), QTime(12, 40, 0));
    open();
    tick();
    FrmRebours& w = FrmRebours::get();
    QCOMPARE(w.Label8.caption(), kTerminee);

    setClock(s, eclipseDay(), QTime(12, 0, 0));
    tick();
    QCOMPARE(w.Label4.caption(), QStringLiteral("1800"));
    QCOMPARE(w.Label8.caption(), kTerminee);

    setClock(s, eclipseDay(), QTime(12, 30, 30));
    tick();
    QCOMPARE(w.Label4.caption(), kEclipse);
    QCOMPARE(w.Label8.caption(), kEnCours);

    // A fresh load starts from the stored word again.
    drive::run([&] {
        w.Unload();
        w.Show();
    });
    QCOMPARE(w.Label8.caption(), kSecondes);
    QCOMPARE(w.Label4.caption(), QStringLiteral("-30"));
}

// During the second of midnight the ticks refresh nothing: the old date and
// 23:59:59 stay until 00:00:01 of the new day.
void ReboursCountTest::midnightSecondRefreshesNothing()
{
    fakes::Session s;
    const QDate before(1999, 3, 31);
    const QDate after(1999, 4, 1);
    setClock(s, before, QTime(23, 59, 59));
    open();
    tick();
    FrmRebours& w = FrmRebours::get();
    const QString count = w.Label3.caption();
    QCOMPARE(count, QStringLiteral("70847999"));

    for (const int ms : {0, 100, 900}) {
        setClock(s, after, QTime(0, 0, 0, ms));
        tick();
        QCOMPARE(w.Label1.caption(), rt::dateText(before));
        QCOMPARE(w.Label2.caption(), QStringLiteral("23:59:59"));
        QCOMPARE(w.Label3.caption(), count);
    }
    setClock(s, after, QTime(0, 0, 1));
    tick();
    QCOMPARE(w.Label1.caption(), rt::dateText(after));
    QCOMPARE(w.Label2.caption(), QStringLiteral("00:00:01"));
    // The new day carries on from the old one: two seconds later.
    QCOMPARE(w.Label3.caption(), QStringLiteral("70848001"));
}

// Leap days are never counted, years before 1997 count backwards, and the
// far future stays exact in the count.
void ReboursCountTest::farDatesNeitherWrapNorFail_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("secondCount");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("word");
    QTest::newRow("1 January 1996") << QDate(1996, 1, 1) << QTime(0, 0, 1) << "-31535999" << "113833799"
                                    << "secondes";
    // 29 February and 1 March 2000 fall on the same count.
    QTest::newRow("29 February 2000") << QDate(2000, 2, 29) << QTime(12, 0, 0) << "99748800" << "Eclipse"
                                      << "terminée";
    QTest::newRow("1 March 2000") << QDate(2000, 3, 1) << QTime(12, 0, 0) << "99748800" << "Eclipse"
                                  << "terminée";
    QTest::newRow("1 February 2065") << QDate(2065, 2, 1) << QTime(0, 0, 1) << "2147126401" << "Eclipse"
                                   << "terminée";
    QTest::newRow("1 March 2065 (past 32 bits)") << QDate(2065, 3, 1) << QTime(0, 0, 1) << "2149545601" << "Eclipse"
                                << "terminée";
    QTest::newRow("31 December 9999") << QDate(9999, 12, 31) << QTime(23, 59, 59) << "252382607999"
                                      << "Eclipse" << "terminée";
    QTest::newRow("1 January 100") << QDate(100, 1, 1) << QTime(0, 0, 1) << "-59823791999"
                                   << "59906089799" << "secondes";
}

void ReboursCountTest::farDatesNeitherWrapNorFail()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, secondCount);
    QFETCH(QString, left);
    QFETCH(QString, word);
    fakes::Session s;
    setClock(s, date, time);
    open();
    tick();
    QCOMPARE(FrmRebours::get().Label3.caption(), secondCount);
    QCOMPARE(FrmRebours::get().Label4.caption(), left);
    QCOMPARE(FrmRebours::get().Label8.caption(), word);
    QVERIFY(!s.ended());
}

// The timer has no interval of its own: the load gives it 100 ms. Without a
// tick the labels keep what the load wrote.
void ReboursCountTest::timerStartsWithTheLoadOnly()
{
    fakes::Session s;
    FrmRebours& w = FrmRebours::get();
    QCOMPARE(w.Timer1.stored().interval, 0);
    setClock(s, eclipseDay(), QTime(10, 0, 0));
    open();
    QCOMPARE(w.Timer1.interval(), 100);
    QVERIFY(w.Timer1.running());
    setClock(s, eclipseDay(), QTime(10, 0, 5));
    QCOMPARE(w.Label2.caption(), QStringLiteral("10:00:00"));
    tick();
    QCOMPARE(w.Label2.caption(), QStringLiteral("10:00:05"));
    QCOMPARE(w.Label4.caption(), QStringLiteral("8995"));
}

QTEST_MAIN(ReboursCountTest)
#include "tst_rebours.moc"
