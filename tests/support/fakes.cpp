#include "tests/support/fakes.h"

#include "app/wiring.h"
#include "runtime/look.h"
#include "runtime/program.h"
#include "tests/support/checks.h"

#include <QFile>

namespace fakes {

namespace {

// The windows under test wear the classic style, palette and font that users
// see; the whole test program keeps them once they are set.
void wearTheClassicLook()
{
    static const bool worn = [] {
        rt::applyClassicLook();
        return true;
    }();
    (void)worn;
}

} // namespace

void Machine::install() const
{
    rt::Services s;
    s.clock = clock;
    s.random = random;
    s.sound = sound;
    s.settings = settings;
    s.messages = messages;
    s.launcher = launcher;
    s.files = files;
    rt::installServices(s);
}

Session::Session()
{
    wearTheClassicLook();
    wireLumivex();
    rt::Program& p = rt::Program::instance();
    p.reset();
    p.setClockDrivesTimers(false);
    p.setEndHandler([this] { ++ends; });
    machine.install();
}

Session::~Session()
{
    rt::Program& p = rt::Program::instance();
    p.reset();
    p.setEndHandler({});
    rt::installServices(rt::realServices());
}

bool Session::ended() const { return rt::Program::instance().ended(); }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    HELPER_VERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    HELPER_COMPARE(f.write(bytes), bytes.size());
    return true;
}

} // namespace fakes
