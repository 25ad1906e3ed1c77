/*
 * Puts up a real message box over a form and polls every 5 ms for the active modal widget while
 * the box's procedure blocks. The first poll that finds a box runs the callback, and every later
 * poll closes it with done(0).
 */
#include "tests/support/box_over.h"

#include "runtime/services.h"
#include "tests/support/driver.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace drive {

bool withBoxOver(rt::Form& f, const std::function<void(QWidget* box)>& whileUp)
{
    activate(f);
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (!seen) {
            seen = true;
            whileUp(box);
            return;
        }
        static_cast<QDialog*>(box)->done(0);
    });
    poll.start();
    run([] { rt::msgBox(QStringLiteral("La vitesse est vide."), 0, QStringLiteral("Attention")); });
    return seen;
}

} // namespace drive
