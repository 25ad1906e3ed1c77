// lumivex-help: the program's help viewer. The main window starts it as
// "lumivex-help LORENTZ.hlp" and goes on at once, so it is a program of its own.
//
// The help file is UTF-8 text with a light markup: a line starting with "# " is
// a title, "## " a subtitle; any other line belongs to a paragraph, paragraphs
// being separated by blank lines. Lines of one paragraph keep their line breaks,
// so that a formula and its legend can be written one item a line.
#include "runtime/startup.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

const QString kTitle = QStringLiteral("Aide de Lumivex");
const QString kDefaultFile = QStringLiteral("LORENTZ.hlp");

// French typesetting: a line must not break inside a number ("300 000"),
// between a number and its unit, before ":", ";", "!", "?", "»" or after "«".
QString keepTogether(QString text)
{
    static const QRegularExpression rules[] = {
        QRegularExpression(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d))")),
        QRegularExpression(QStringLiteral("(?<=\\d) (?=(km/s|km|m|cm|%|ans|années|min)(?!\\w))")),
        QRegularExpression(QStringLiteral(" (?=[:;!?»])")),
        QRegularExpression(QStringLiteral("(?<=«) ")),
    };
    for (const auto& rule : rules)
        text.replace(rule, QStringLiteral("\u00A0"));
    return text;
}

QString renderLine(const QString& line)
{
    return keepTogether(line.trimmed().toHtmlEscaped());
}

QString helpToHtml(const QString& source)
{
    QString html;
    QStringList paragraph;
    const auto flush = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>") + paragraph.join(QStringLiteral("<br>")) + QStringLiteral("</p>\n");
        paragraph.clear();
    };

    for (QString line : source.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty()) {
            flush();
        } else if (line.startsWith(QStringLiteral("## "))) {
            flush();
            html += QStringLiteral("<p class=\"subtitle\">") + renderLine(line.mid(3)) + QStringLiteral("</p>\n");
        } else if (line.startsWith(QStringLiteral("# "))) {
            flush();
            // A title heads its topic on a tinted band, as help windows of the time did.
            html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\" class=\"band\">"
                                   "<tr><td bgcolor=\"#e4e4f0\"><p class=\"title\">")
                    + renderLine(line.mid(2)) + QStringLiteral("</p></td></tr></table>\n");
        } else {
            paragraph << renderLine(line);
        }
    }
    flush();
    return html;
}

// The same picture as the main window's help button: a white speech bubble
// holding a blue question mark.
QIcon helpIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2.5, 3.5, 27, 20), 8, 8);
    QPainterPath tail;
    tail.moveTo(9, 21);
    tail.lineTo(7, 29.5);
    tail.lineTo(16, 22);
    bubble = bubble.united(tail);
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(bubble);

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(19);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRectF(2.5, 3, 27, 21), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pixmap);
}

// Pixel sizes, like the rest of the program: the layout must not follow the
// screen's dpi claims.
const char* const kStyleSheet = R"(
table.band  { margin-top: 12px; margin-bottom: 4px; }
p           { margin-top: 3px; margin-bottom: 8px; }
p.title     { font-size: 18px; font-weight: bold; color: #000080; margin: 0px; }
p.subtitle  { font-size: 15px; font-weight: bold; color: #006060; margin-top: 10px; margin-bottom: 2px; }
)";

QFont classicFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The classic grey desktop scheme the other windows of the program use.
void useClassicLook(QApplication& app)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QPalette palette(QColor(192, 192, 192));
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::Button, QColor(192, 192, 192));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    QApplication::setPalette(palette);
    app.setFont(classicFont(11));
}

const QSize kViewerSize(640, 520);

// The viewer at its size where the screen's free area holds it, frame and
// all; otherwise as large as the area holds, centred in it.
QRect fitted(QSize wanted, QRect available, QMargins frame)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(QSize(1, 1));
    return {available.x() + frame.left() + (room.width() - size.width()) / 2,
            available.y() + frame.top() + (room.height() - size.height()) / 2, size.width(), size.height()};
}

// Fits the window to its screen before it maps, guessing the frame the
// window manager gives it, and again with the real frame once it shows.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget& window) : window_(window)
    {
        const QRect available = window.screen()->availableGeometry();
        // A title bar and thin borders: what window managers commonly draw.
        const QMargins guess(6, 32, 6, 6);
        if (kViewerSize.boundedTo(available.size().shrunkBy(guess)) == kViewerSize)
            window.resize(kViewerSize);
        else
            window.setGeometry(fitted(kViewerSize, available, guess));
    }
    void watch() { window_.windowHandle()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Expose || !window_.windowHandle()->isExposed())
            return false;
        o->removeEventFilter(this);
        const QRect available = window_.screen()->availableGeometry();
        const QRect frame = window_.frameGeometry();
        if (!available.contains(frame)) {
            const QRect inside = window_.geometry();
            const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                                   frame.right() - inside.right(), frame.bottom() - inside.bottom());
            window_.setGeometry(fitted(kViewerSize, available, margins));
        }
        return false;
    }

private:
    QWidget& window_;
};

void showMissing(const QString& name)
{
    QMessageBox box(QMessageBox::Warning, kTitle,
                    QStringLiteral("Le fichier d'aide « %1 » est introuvable.").arg(name),
                    QMessageBox::Ok);
    box.setWindowIcon(helpIcon());
    box.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // On the same platform as the program that starts it, by the same rule.
    const std::unique_ptr<QApplication> app = rt::startApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivex"));
    useClassicLook(*app);

    const QStringList args = QApplication::arguments();
    const QString name = args.size() > 1 ? args.at(1) : kDefaultFile;

    // Relative names are taken from the current directory, as the main window
    // starts us from the program's own directory.
    QFile file(name);
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) {
        showMissing(name);
        return 1;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QWidget window;
    window.setWindowTitle(kTitle);
    window.setWindowIcon(helpIcon());
    window.winId();
    ScreenFit fit(window);

    auto* browser = new QTextBrowser(&window);
    browser->document()->setDefaultFont(classicFont(13));
    browser->document()->setDefaultStyleSheet(QString::fromUtf8(kStyleSheet));
    browser->document()->setDocumentMargin(14);
    browser->setHtml(helpToHtml(text));

    auto* close = new QPushButton(QStringLiteral("Fermer"), &window);
    close->setMinimumWidth(88);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(browser);
    layout->addLayout(buttons);

    fit.watch();
    window.show();
    window.raise();
    window.activateWindow();
    browser->setFocus();
    return QApplication::exec();
}
