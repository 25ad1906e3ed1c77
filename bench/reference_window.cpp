// The yardstick: a bare Qt main window of the main window's size, 400 x 313
// pixels, with a menu bar and a 400 x 200 picture. It reports when its first
// paint is on screen; with "second" it then opens a second window of the
// same kind and reports how long that took to come up.
#include "bench/probe.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace {

QPixmap picture()
{
    QImage img(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 400, 200);
    sky.setColorAt(0.0, QColor(0, 0, 60));
    sky.setColorAt(1.0, QColor(255, 200, 0));
    p.fillRect(img.rect(), sky);
    return QPixmap::fromImage(img);
}

// The bare window: 400 x 313 pixels, a menu bar and a 400 x 200 picture.
QMainWindow* bareWindow(const QString& name)
{
    auto* w = new QMainWindow;
    w->setObjectName(name);
    w->setWindowTitle(name);
    for (const char* title : {"&Fichier", "&Eclipse", "&Conférences"}) {
        QMenu* menu = w->menuBar()->addMenu(QString::fromUtf8(title));
        menu->addAction(QStringLiteral("&Ouvrir..."));
        menu->addAction(QStringLiteral("&Quitter"));
    }
    auto* label = new QLabel(w);
    label->setPixmap(picture());
    w->setCentralWidget(label);
    w->setFixedSize(400, 313);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool second = argc > 1 && qstrcmp(argv[1], "second") == 0;

    bench::whenPainted({QStringLiteral("main")}, [second] {
        bench::report("start_ms", bench::sinceStart());
        bench::report("rss_kb", double(bench::residentKb()));
        if (!second)
            bench::finish();
        bench::afterSettling([] {
            bench::report("rss_settled_kb", double(bench::residentKb()));
            const qint64 t0 = bench::now();
            bench::whenPainted({QStringLiteral("second")}, [t0] {
                bench::report("open_ms", double(bench::now() - t0) / 1e6);
                bench::report("rss_all_kb", double(bench::residentKb()));
                bench::finish();
            });
            bareWindow(QStringLiteral("second"))->show();
        });
    });
    bareWindow(QStringLiteral("main"))->show();
    return app.exec();
}
