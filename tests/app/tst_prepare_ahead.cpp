// Windows got ready while the program waits: none of them loads or changes,
// each opens looking exactly as it would have without, and the preparation
// stops with the program it was begun for.
#include "app/every_window.h"
#include "runtime/prepare_ahead.h"
#include "runtime/view.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// A tip to show, so that the tip window opens too.
bool writeTip(const fakes::Session& session)
{
    return fakes::writeFile(session.machine.files->programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel")),
                            "La lumi\xE8re met environ 8 minutes et 20 secondes pour nous parvenir du Soleil.\r\n");
}

// The window as it came up, or a null image when it did not.
QImage open(rt::Form& w)
{
    drive::run([&w] { w.Show(); });
    QCoreApplication::processEvents();
    return w.isLoaded() && w.window() && w.window()->isVisible() ? w.window()->grab().toImage() : QImage();
}

} // namespace

class TestPrepareAhead : public QObject {
    Q_OBJECT
private slots:
    void windowsOpenAsTheyWouldHave()
    {
        const std::size_t count = [] {
            fakes::Session session;
            return everyWindow().size();
        }();
        for (std::size_t i = 0; i < count; ++i) {
            QImage unprepared;
            QString name;
            {
                fakes::Session session;
                QVERIFY(writeTip(session));
                rt::Form& w = *everyWindow()[i];
                name = w.name();
                unprepared = open(w);
            }
            fakes::Session session;
            QVERIFY(writeTip(session));
            const std::vector<rt::Form*> windows = everyWindow();
            rt::prepareWhileIdle(everyWindow, 0ms);
            QTRY_VERIFY_WITH_TIMEOUT(!rt::preparingAhead(), 20000);
            for (const rt::Form* f : windows)
                QVERIFY2(!f->isLoaded(), qPrintable(f->name()));
            const QImage prepared = open(*windows[i]);
            QVERIFY2(!prepared.isNull(), qPrintable(name));
            QVERIFY2(prepared == unprepared, qPrintable(name));
        }
    }

    void stopsWithItsProgram_data()
    {
        QTest::addColumn<bool>("byReset");
        QTest::newRow("program started afresh") << true;
        QTest::newRow("program ended") << false;
    }

    void stopsWithItsProgram()
    {
        QFETCH(bool, byReset);
        {
            fakes::Session first;
            rt::prepareWhileIdle(everyWindow, 0ms);
            // Under way: the windows are listed, some controls prepared.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(rt::preparingAhead());
            QVERIFY(!rt::Program::instance().forms().empty());
            if (!byReset) {
                drive::run([] { rt::End(); });
                QTRY_VERIFY(!rt::preparingAhead());
                return;
            }
        }
        // The first program's windows are gone; nothing of them is touched.
        fakes::Session second;
        QTRY_VERIFY(!rt::preparingAhead());
        QVERIFY(rt::Program::instance().forms().empty());
    }
};

QTEST_MAIN(TestPrepareAhead)
#include "tst_prepare_ahead.moc"
