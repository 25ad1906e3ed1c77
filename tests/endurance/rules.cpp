/*
 * Checks what must hold after each event of an endurance run, using the program directory and the
 * tip bytes given at construction. check always runs the tip-file rule. It runs the end, screen
 * and lock rules only when settled, and returns the first non-empty message. The rules compare
 * what rt::Program's forms report with the top-level widgets QApplication actually shows.
 * openMessageBoxes counts the visible QMessageBox windows among those top-levels.
 */
#include "tests/endurance/rules.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace endurance {
namespace {

// Which windows give a locked window back: the window it opened from its own
// button, whose button enables it again.
const struct {
    // The form that may be disabled, and the form whose visible and enabled presence counts as
    // able to enable it again.
    const char* locked;
    const char* unlocker;
} kLocks[] = {
    {"Form1", "FrmAbout"},
    {"FrmLorentzA", "FrmLorentzE"},
    {"FrmTrajec", "frmSoleil"},
};

// Linear search over the program's forms; the first form with that name wins, and nullptr comes
// back when none matches.
rt::Form* formNamed(const QString& name)
{
    for (rt::Form* f : rt::Program::instance().forms())
        if (f->name() == name)
            return f;
    return nullptr;
}

// True only for a visible widget that casts to rt::FormWindow, so message boxes and other widgets
// are left out.
bool visibleFormWindow(QWidget* w) { return qobject_cast<rt::FormWindow*>(w) && w->isVisible(); }

} // namespace

int openMessageBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            ++n;
    return n;
}

Rules::Rules(QString programDir, QByteArray tipBytes) : dir_(std::move(programDir)), tipBytes_(std::move(tipBytes)) {}

// The tip file is checked even while a procedure runs, because a lost or altered file is never
// allowed. The other rules need the program between events. Each later rule runs only while
// `broken` is still empty.
QString Rules::check(bool settled) const
{
    QString broken = tipFileRule(settled);
    if (broken.isEmpty() && settled)
        broken = endRule();
    if (broken.isEmpty() && settled)
        broken = screenRule();
    if (broken.isEmpty() && settled)
        broken = lockRule();
    return broken;
}

QString Rules::tipFileRule(bool settled) const
{
    // Counts how many of the two names exist. For example, only TIPSOFDAY.Qel with unchanged bytes
    // gives found = 1, and the rule passes.
    int found = 0;
    for (const char* name : {"TIPOFDAY.Qel", "TIPSOFDAY.Qel"}) {
        QFile f(QDir(dir_).filePath(QLatin1String(name)));
        if (!f.exists())
            continue;
        ++found;
        // Every copy that is present must be byte-for-byte tipBytes_: renaming may move the file,
        // but never edit it.
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("the tip file %1 cannot be read").arg(QLatin1String(name));
        if (f.readAll() != tipBytes_)
            return QStringLiteral("the tip file %1 was changed").arg(QLatin1String(name));
    }
    if (found == 0)
        return QStringLiteral("the tip file is lost: neither TIPOFDAY.Qel nor TIPSOFDAY.Qel is there");
    // Between events the file lies under one name only: both would turn the
    // tips on while the menu offers to turn them on again.
    if (found == 2 && settled)
        return QStringLiteral("the tip file lies under both names");
    return {};
}

QString Rules::endRule() const
{
    rt::Program& p = rt::Program::instance();
    // A form that the program believes is visible is enough, whatever its window does; screenRule
    // checks that agreement.
    bool anyShown = false;
    for (rt::Form* f : p.forms())
        anyShown = anyShown || f->visibleNow();
    // Both directions are checked: a running program with nothing shown is stuck, and an ended
    // program may leave neither a form window nor a message box visible.
    if (!p.ended() && !anyShown)
        return QStringLiteral("no window is on screen but the program has not ended");
    if (p.ended()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (visibleFormWindow(w) || (qobject_cast<QMessageBox*>(w) && w->isVisible()))
                return QStringLiteral("the program has ended but %1 is still on screen").arg(w->objectName());
    }
    return {};
}

QString Rules::screenRule() const
{
    // What the program believes is on screen is what is on screen.
    for (rt::Form* f : rt::Program::instance().forms()) {
        // A form with no window counts as not on screen.
        const bool onScreen = f->window() && f->window()->isVisible();
        if (f->visibleNow() != onScreen)
            return QStringLiteral("%1 is %2 but its window is %3")
                .arg(f->name(), f->visibleNow() ? QStringLiteral("visible") : QStringLiteral("not visible"),
                     onScreen ? QStringLiteral("on screen") : QStringLiteral("not on screen"));
    }
    // A second pass over real windows catches a visible form window whose form() is null, which
    // the loop over forms cannot see.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (visibleFormWindow(w) && !static_cast<rt::FormWindow*>(w)->form())
            return QStringLiteral("the window of the unloaded %1 is still on screen").arg(w->objectName());
    return {};
}

QString Rules::lockRule() const
{
    // Only visible, disabled forms are examined. A form listed in kLocks passes when any matching
    // unlocker is visible and enabled; a form not listed fails whenever it is disabled.
    for (rt::Form* f : rt::Program::instance().forms()) {
        if (!f->visibleNow() || f->enabledNow())
            continue;
        bool canBeUnlocked = false;
        for (const auto& lock : kLocks) {
            if (f->name() != QLatin1String(lock.locked))
                continue;
            const rt::Form* u = formNamed(QLatin1String(lock.unlocker));
            canBeUnlocked = canBeUnlocked || (u && u->visibleNow() && u->enabledNow());
        }
        if (!canBeUnlocked)
            return QStringLiteral("%1 is disabled and no window on screen can enable it again").arg(f->name());
    }
    return {};
}

} // namespace endurance
