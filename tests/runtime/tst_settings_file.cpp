// The real settings file beside a lock that others hold or left behind.
#include "runtime/services.h"
#include "runtime/settings_file.h"
#include "tests/support/settings_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QTest>

namespace {

using namespace std::chrono_literals;

const QByteArray kBefore("[Options]\nShow%20Tips%20at%20Startup=1\n");

// Well past the lock wait, a sanitized build and a busy machine included.
constexpr auto kPrompt = 2s;
// A write still waiting then would never have returned without help.
constexpr auto kHung = 5s;

void writeTheTipsOff()
{
    rt::realServices().settings->save(QStringLiteral("Lumivex"), QStringLiteral("Options"),
                                      QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
}

// The number of a process that has ended.
qint64 endedProcess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void aHeldLockLeavesTheFileAsItWas_data();
    void aHeldLockLeavesTheFileAsItWas();
    void aFreeLockLetsTheSettingIn_data();
    void aFreeLockLetsTheSettingIn();
};

enum class Holder { Folder, LiveProgram };
Q_DECLARE_METATYPE(Holder)

void SettingsFileTest::aHeldLockLeavesTheFileAsItWas_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::newRow("a folder in the lock's place") << Holder::Folder;
    QTest::newRow("a program that keeps the lock") << Holder::LiveProgram;
}

void SettingsFileTest::aHeldLockLeavesTheFileAsItWas()
{
    QFETCH(Holder, holder);
    fakes::SettingsFolder folder;
    QFile file(folder.file());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kBefore) == kBefore.size());
    file.close();
    // This process is as alive as any other holder: a second QLockFile on
    // the same name waits for it as another program's would.
    QLockFile held(folder.lock());
    if (holder == Holder::Folder)
        QVERIFY(QDir().mkdir(folder.lock()));
    else
        QVERIFY(held.tryLock());

    QElapsedTimer took;
    took.start();
    const bool returned = fakes::returnsWithin(kHung, writeTheTipsOff, [&] {
        if (holder == Holder::Folder)
            QDir().rmdir(folder.lock());
        else
            held.unlock();
    });
    const qint64 ms = took.elapsed();
    QVERIFY2(returned, "the write waited for the lock until the lock went");
    QVERIFY2(ms < std::chrono::milliseconds(kPrompt).count(), qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QCOMPARE(folder.content(), kBefore);
}


void SettingsFileTest::aFreeLockLetsTheSettingIn_data()
{
    QTest::addColumn<QByteArray>("leftLock");   // the lock file's content, empty for none
    QTest::newRow("no lock") << QByteArray();
    // A crashed program's lock names a process that has ended: it is stale.
    QTest::newRow("a lock left by a program that ended") << QByteArray::number(endedProcess()) + "\nlumivex\n\n";
}

void SettingsFileTest::aFreeLockLetsTheSettingIn()
{
    QFETCH(QByteArray, leftLock);
    fakes::SettingsFolder folder;
    if (!leftLock.isEmpty()) {
        QFile lock(folder.lock());
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write(leftLock) == leftLock.size());
    }
    QVERIFY(fakes::returnsWithin(kHung, writeTheTipsOff, [&] { QFile::remove(folder.lock()); }));
    QVERIFY2(folder.content().contains("Show%20Tips%20at%20Startup=0"), folder.content().constData());
    QVERIFY(!QFileInfo::exists(folder.lock()));
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
