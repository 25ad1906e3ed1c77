// Developer tool: writes every picture of the program to <dir>/<name>.png,
// drawn at 1 or 2 device pixels per picture pixel, so the artwork can be
// looked at, and compared with an earlier build, without starting the program.
#include "resources/art/art.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("art-png");
    const int scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    if (scale != 1 && scale != 2) {
        std::fprintf(stderr, "usage: art_dump [dir] [1|2]\n");
        return 2;
    }
    QDir().mkpath(dir);
    int failures = 0;
    for (std::string_view name : art::names()) {
        const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const QImage img = art::image(name, scale);
        if (img.isNull() || !img.save(dir + QLatin1Char('/') + n + QStringLiteral(".png"))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(n));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
