#pragma once
// The machine an endurance run plays on: a private copy of the program's run
// directory (tip file, sounds, help text), a clock that moves only when told,
// recorders for sound, settings and the help viewer, and the real message
// boxes so that their own event loops are part of the run.
#include "tests/support/fakes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <random>

namespace endurance {

class Playground {
public:
    // Copies the data files of `runDir` and the tip file; false on failure.
    bool prepare(const QString& runDir, const QString& tipFile);
    QString dir() const { return dir_.path(); }
    const QByteArray& tipBytes() const { return tipBytes_; }

    // A fresh start of the program, as its entry point does, on a machine
    // whose date, first-run marker and help viewer the dice choose.
    void startProgram(std::mt19937& dice);
    // Ends the use of the machine: forgets the program, puts the real services back.
    void leave();

    fakes::Clock& clock() { return *clock_; }
    int starts() const { return starts_; }

private:
    QTemporaryDir dir_;
    QByteArray tipBytes_;
    std::shared_ptr<fakes::Clock> clock_ = std::make_shared<fakes::Clock>();
    std::shared_ptr<fakes::Sound> sound_ = std::make_shared<fakes::Sound>();
    std::shared_ptr<fakes::Settings> settings_ = std::make_shared<fakes::Settings>();
    std::shared_ptr<fakes::Launcher> launcher_ = std::make_shared<fakes::Launcher>();
    int starts_ = 0;
};

} // namespace endurance
