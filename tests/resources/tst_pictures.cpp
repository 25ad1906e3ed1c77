// The pictures built into the program: every name a window uses is there,
// they are the drawings pixel for pixel, and on a screen with two device
// pixels per pixel the windows show the sharper pictures drawn for it.
#include "app/every_window.h"
#include "resources/art/art.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "shell/frmTip.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTest>

namespace {

QString nameOf(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

QImage builtIn(const QString& name, bool twice)
{
    return QImage(QStringLiteral(":/pictures/") + name + (twice ? QStringLiteral("@2x.png") : QStringLiteral(".png")))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Mean difference per channel (0-255) between a picture and its sharper
// twin brought back to the same size, each pixel the mean of four.
double meanDifference(const QImage& small, const QImage& twice)
{
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = small.pixel(x, y);
            const QRgb q[4] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y), twice.pixel(2 * x, 2 * y + 1),
                               twice.pixel(2 * x + 1, 2 * y + 1)};
            using Channel = int (*)(QRgb);
            for (Channel channel : {Channel(qRed), Channel(qGreen), Channel(qBlue), Channel(qAlpha)}) {
                const double mean = (channel(q[0]) + channel(q[1]) + channel(q[2]) + channel(q[3])) / 4.0;
                sum += std::abs(mean - channel(a));
            }
        }
    return sum / (4.0 * small.width() * small.height());
}

// Runs one test function of this program again in a child process, with
// `variable` set in its environment (and `more`), and returns what it printed.
QByteArray runInChild(const char* function, const char* variable, const QStringList& more = {},
                      QProcess::ExitStatus* status = nullptr, int* code = nullptr)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    for (const QString& assignment : more)
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    if (!child.waitForFinished(120000))
        return "<the child did not end>";
    if (status)
        *status = child.exitStatus();
    if (code)
        *code = child.exitCode();
    return child.readAll();
}

// The heading cell of the velocity table's second column, found by its
// lines: right of the column's black rule, above the heading's black rule.
QRect velocityHeadingCell(const QImage& table)
{
    auto black = [&](int x, int y) { return qGray(table.pixel(x, y)) < 40; };
    const int probe = 12;
    int split = 20;
    while (split < table.width() - 20 && !black(split, probe))
        ++split;
    const int inside = split + 8;
    int top = 0;
    while (top < probe && table.pixel(inside, top) != table.pixel(inside, probe))
        ++top;
    int bottom = probe;
    while (bottom < table.height() && !black(inside, bottom))
        ++bottom;
    int right = inside;
    while (right < table.width() && table.pixel(right, probe) == table.pixel(inside, probe))
        ++right;
    return QRect(QPoint(split + 1, top), QPoint(right - 1, bottom - 1));
}
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyNameEveryWindowUsesIsBuiltIn();
    void builtInPicturesAreTheDrawingsPixelForPixel();
    void sharperPicturesShowTheSame();
    void onlyPicturesThatShowAreDecoded();
    void windowsShowTheSharperPictures();
    void anUnknownNameIsALoudError();
    void theVelocityHeadingReadsAtItsOwnSize();
};

void PicturesTest::everyNameEveryWindowUsesIsBuiltIn()
{
    fakes::Session s;
    QStringList missing;
    int names = 0;
    const auto check = [&](const char* name, const QString& where) {
        if (!name)
            return;
        ++names;
        if (!rt::pictureExists(QString::fromUtf8(name)))
            missing << where + QStringLiteral(": ") + QString::fromUtf8(name);
    };
    for (rt::Form* window : everyWindow()) {
        check(window->def().icon, window->name());
        check(window->def().picture, window->name());
        for (const rt::Control* c : window->controls()) {
            check(c->stored().picture, window->name() + QLatin1Char('.') + c->name());
            check(c->stored().mouseIcon, window->name() + QLatin1Char('.') + c->name());
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QVERIFY(names >= int(art::names().size()));
}

void PicturesTest::builtInPicturesAreTheDrawingsPixelForPixel()
{
    fakes::Session s;   // drawn under the program's desktop font, as the build draws them
    QStringList differ;
    for (std::string_view name : art::names()) {
        const QImage drawn = art::image(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (builtIn(nameOf(name), false) != drawn)
            differ << nameOf(name);
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

void PicturesTest::sharperPicturesShowTheSame()
{
    QStringList differ;
    for (std::string_view name : art::names()) {
        const QImage small = builtIn(nameOf(name), false);
        const QImage twice = builtIn(nameOf(name), true);
        if (twice.size() != 2 * small.size())
            differ << nameOf(name) + QStringLiteral(" (size)");
        else if (const double d = meanDifference(small, twice); d >= 12.0)
            differ << QStringLiteral("%1 (by %2)").arg(nameOf(name)).arg(d, 0, 'f', 1);
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

// The tip window's portraits take turns: only the one on screen is decoded,
// and a tip window that leaves at once for want of tips decodes none.
void PicturesTest::onlyPicturesThatShowAreDecoded()
{
    for (const bool withTips : {false, true}) {
        fakes::Session s;
        if (withTips) {
            QFile tips(s.machine.files->programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel")));
            QVERIFY(tips.open(QIODevice::WriteOnly));
            tips.write("Un photon n'a pas d'\xE2ge.\r\n");
        }
        drive::run([] { frmTip::get().Show(); });
        frmTip& tip = frmTip::get();
        QCOMPARE(tip.isLoaded(), withTips);
        if (withTips)
            tip.window()->client()->grab();
        QCOMPARE(tip.Image1.currentPicture()->decoded(), withTips);     // the bubble
        QCOMPARE(tip.Lorentz1.currentPicture()->decoded(), withTips);   // the portrait on screen
        QVERIFY(!tip.Lorentz2.currentPicture()->decoded());             // hidden twins
        QVERIFY(!tip.Lorentz3.currentPicture()->decoded());
        QVERIFY(!tip.Image2.currentPicture()->decoded());
    }
}

// On a screen scaled twice (in a child process: the scale is the process's).
void PicturesTest::windowsShowTheSharperPictures()
{
    if (!qEnvironmentVariableIsSet("LUMIVEX_SCALED_SCREEN")) {
        const QByteArray out = runInChild("windowsShowTheSharperPictures", "LUMIVEX_SCALED_SCREEN",
                                          {QStringLiteral("QT_SCALE_FACTOR=2")});
        QVERIFY2(out.contains("PASS   : PicturesTest::windowsShowTheSharperPictures()"), out.constData());
        return;
    }
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    fakes::Session s;
    Form1& main = Form1::get();
    drive::run([&] { main.Show(); });
    const rt::Picture title = main.Image1.picture();
    QCOMPARE(title->size(), QSize(402, 220));
    QCOMPARE(title->image().devicePixelRatio(), 2.0);

    // A part of the title that no other control covers, in the title's own pixels.
    const QRect part(100, 10, 200, 90);
    QImage shown = main.window()->client()->grab(part.translated(main.Image1.pixelRect().topLeft())).toImage();
    QCOMPARE(shown.size(), 2 * part.size());
    shown.setDevicePixelRatio(1.0);
    const QImage expected = builtIn(QStringLiteral("form1.title"), true).copy(QRect(2 * part.topLeft(), 2 * part.size()));
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

// A debug build stops there, others warn and show nothing (in a child process).
// At 1x the heading's bold letters stay apart, as smoothed text draws them:
// "km/s" does not read "kmVs". The same words drawn smoothed into the same
// cell match the picture's.
void PicturesTest::theVelocityHeadingReadsAtItsOwnSize()
{
    const QImage table = art::image("infos.table", 1).convertToFormat(QImage::Format_RGB32);
    const QRect cell = velocityHeadingCell(table);
    QVERIFY2(cell.width() > 100 && cell.height() > 15, qPrintable(QStringLiteral("%1x%2").arg(cell.width()).arg(cell.height())));
    const QImage drawn = table.copy(cell);
    QImage smoothed(cell.size(), QImage::Format_RGB32);
    smoothed.fill(drawn.pixel(2, 2));
    {
        QPainter p(&smoothed);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(smoothed.rect(), Qt::AlignCenter, QStringLiteral("Vitesse en km/s"));
    }
    double sum = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            sum += std::abs(qGray(drawn.pixel(x, y)) - qGray(smoothed.pixel(x, y)));
    const double mean = sum / (drawn.width() * drawn.height());
    QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
}

void PicturesTest::anUnknownNameIsALoudError()
{
    if (qEnvironmentVariableIsSet("LUMIVEX_UNKNOWN_PICTURE")) {
        const rt::Picture p = rt::loadPicture("form1.titel");
        std::printf("shows nothing: %d\n", p && p->image().isNull() ? 1 : 0);
        return;
    }
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
    const QByteArray out = runInChild("anUnknownNameIsALoudError", "LUMIVEX_UNKNOWN_PICTURE", {}, &status, &code);
    QVERIFY2(out.contains("no picture is named \"form1.titel\""), out.constData());
#ifndef QT_NO_DEBUG
    QVERIFY2(status == QProcess::CrashExit || code != 0, out.constData());
#else
    QVERIFY2(out.contains("shows nothing: 1"), out.constData());
#endif
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
