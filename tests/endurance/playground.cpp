#include "tests/endurance/playground.h"

#include "app/every_window.h"
#include "app/wiring.h"
#include "runtime/disk_files.h"
#include "runtime/prepare_ahead.h"
#include "runtime/program.h"
#include "shell/frmTip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace endurance {
namespace {

class RunDirectory final : public rt::DiskFiles {
public:
    explicit RunDirectory(QString d) : dir_(std::move(d)) {}
    QString programDir() const override { return dir_; }
    QString currentDir() const override { return dir_; }

private:
    QString dir_;
};

// Dates that lead the countdown and the clock-driven windows into each of
// their states: long before, just before, during and after the eclipse, and
// midnight, whose time of day reads as false.
const QDateTime kStartTimes[] = {
    {QDate(1999, 8, 11), QTime(12, 29, 40)},
    {QDate(1999, 8, 11), QTime(12, 30, 0)},
    {QDate(1999, 8, 11), QTime(12, 31, 5)},
    {QDate(1999, 8, 10), QTime(23, 59, 55)},
    {QDate(1999, 1, 1), QTime(0, 0, 0)},
    {QDate(1998, 6, 15), QTime(9, 15, 30)},
    {QDate(2024, 3, 3), QTime(23, 59, 59)},
};

} // namespace

bool Playground::prepare(const QString& runDir, const QString& tipFile)
{
    QFile tips(tipFile);
    if (!dir_.isValid() || !tips.open(QIODevice::ReadOnly))
        return false;
    tipBytes_ = tips.readAll();
    // The data files only, and the tip file as it is shipped, whatever name
    // the run directory's own copy was parked under.
    const QDir from(runDir);
    for (const QFileInfo& f : from.entryInfoList(QDir::Files)) {
        if (f.isExecutable() || f.fileName().endsWith(QLatin1String(".Qel")))
            continue;
        if (!QFile::copy(f.absoluteFilePath(), QDir(dir()).filePath(f.fileName())))
            return false;
    }
    if (!QFile::copy(tipFile, QDir(dir()).filePath(QStringLiteral("TIPOFDAY.Qel"))))
        return false;
    rt::Services s;
    s.clock = clock_;
    s.sound = sound_;
    s.settings = settings_;
    s.launcher = launcher_;
    s.files = std::make_shared<RunDirectory>(dir());
    // Random numbers and message boxes stay real: the numbers are seeded from
    // the fake clock, and the boxes run their own event loops.
    rt::installServices(s);
    wireLumivex();
    rt::Program& p = rt::Program::instance();
    p.setClockDrivesTimers(false);
    p.setEndHandler({});
    return true;
}

void Playground::startProgram(std::mt19937& dice)
{
    ++starts_;
    clock_->time = kStartTimes[dice() % std::size(kStartTimes)].addMSecs(qint64(dice() % 5000));
    launcher_->succeed = dice() % 4 != 0;
    if (dice() % 6 == 0) {
        QFile marker(QDir(dir()).filePath(QStringLiteral("tip.qel")));
        if (marker.open(QIODevice::WriteOnly))
            marker.write("x");
    }
    // What the recorders hold is of no use here and would only grow.
    sound_->played.clear();
    settings_->writes.clear();
    launcher_->started.clear();

    rt::Program& p = rt::Program::instance();
    p.reset();
    p.dispatch([] { frmTip::get().Show(); });
    // As the program does, the other windows get ready while the user plays:
    // at once here, so that it runs between the random user's events.
    if (!p.ended())
        rt::prepareWhileIdle(everyWindow, std::chrono::milliseconds(0));
}

void Playground::leave()
{
    rt::Program::instance().reset();
    rt::installServices(rt::realServices());
}

} // namespace endurance
