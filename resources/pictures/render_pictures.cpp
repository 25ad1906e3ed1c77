// Build step: draws every picture once, at 1 and 2 device pixels per picture
// pixel, into <dir>/<name>.png and <dir>/<name>@2x.png, and lists them in
// <dir>/pictures.qrc and <dir>/pictures@2x.qrc for Qt's resource compiler. The program then only
// decodes the pictures it shows.
#include "resources/art/art.h"
#include "runtime/look.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSaveFile>
#include <cstdio>

namespace {

// The smallest lossless form: no alpha channel when every pixel is opaque,
// a palette when there are few colours.
QImage compact(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> colours;
    bool opaque = true;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            opaque = opaque && qAlpha(line[x]) == 255;
            if (colours.size() <= 256)
                colours.insert(line[x], 0);
        }
    }
    if (colours.size() <= 256) {
        QList<QRgb> table = colours.keys();
        std::sort(table.begin(), table.end());
        for (int i = 0; i < table.size(); ++i)
            colours[table[i]] = i;
        QImage indexed(argb.size(), QImage::Format_Indexed8);
        indexed.setColorTable(table);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uchar* to = indexed.scanLine(y);
            for (int x = 0; x < argb.width(); ++x)
                to[x] = uchar(colours.value(from[x]));
        }
        return indexed;
    }
    return opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb;
}

bool writePng(const QImage& img, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && compact(img).save(&file, "PNG", 0) && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures <dir>\n");
        return 2;
    }
    // Drawing text needs fonts, hence an application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The pictures' texts take what their own fonts leave open (the narrower
    // width among them) from the desktop font the program runs with.
    QGuiApplication::setFont(rt::defaultFont());
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    // One list per scale: the program reads only the pictures for its
    // screens, and they lie together in the program file.
    QByteArray qrc[2] = {"<RCC>\n  <qresource prefix=\"/pictures\">\n", "<RCC>\n  <qresource prefix=\"/pictures\">\n"};
    int failures = 0;
    for (std::string_view name : art::names()) {
        const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
        for (const int scale : {1, 2}) {
            const QString file = n + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
            const QImage img = art::image(name, scale);
            if (img.isNull() || !writePng(img, dir.filePath(file))) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(file));
                ++failures;
                continue;
            }
            qrc[scale - 1] += "    <file>" + file.toUtf8() + "</file>\n";
        }
    }
    for (const int scale : {1, 2}) {
        const QByteArray list = qrc[scale - 1] + "  </qresource>\n</RCC>\n";
        QSaveFile file(dir.filePath(scale == 1 ? QStringLiteral("pictures.qrc") : QStringLiteral("pictures@2x.qrc")));
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size() || !file.commit()) {
            std::fprintf(stderr, "render_pictures: cannot write the list of pictures\n");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
