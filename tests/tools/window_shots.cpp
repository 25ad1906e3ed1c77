// Developer tool: loads every window of the program offscreen and writes each
// to <dir>/<name>.png at its defined size, so all windows can be seen at once.
// Sounds, settings and the help viewer are silenced; files stay untouched.
#include "app/every_window.h"
#include "runtime/view.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

bool shoot(rt::Form& w, const QString& dir)
{
    w.Show();
    if (!w.isLoaded() || !w.window()) {
        std::fprintf(stderr, "%s: not shown\n", qPrintable(w.name()));
        return false;
    }
    QApplication::processEvents();
    return w.window()->grab().save(dir + QLatin1Char('/') + w.name() + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::applyClassicLook();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window-png");
    QDir().mkpath(dir);

    // A fake machine: the tip file and sounds of the run directory are not needed.
    fakes::Session session;
    // Some tips, so the tip window has something to say.
    {
        QFile f(session.machine.files->programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel")));
        if (f.open(QIODevice::WriteOnly))
            f.write("La lumi\xE8re met environ 8 minutes et 20 secondes pour nous parvenir du Soleil.\r\n");
    }
    session.machine.random->fallback = 0.0f;

    bool ok = true;
    for (rt::Form* w : everyWindow())
        ok &= shoot(*w, dir);
    return ok ? 0 : 1;
}
