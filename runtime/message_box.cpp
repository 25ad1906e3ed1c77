#include "runtime/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <algorithm>
#include <QMessageBox>

namespace rt {

QFont titleBarFont()
{
    // The window manager draws the title in a bold face of the desktop's
    // own, mostly larger than the program's small classic font.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSizeF(std::max(QApplication::font().pointSizeF(), 10.0));
    return font;
}

int widthForTitle(const QString& title)
{
    const QFontMetrics fm(titleBarFont());
    // Beside the title and its padding, a bar holds an icon and up to three
    // buttons, each about as wide as the bar is high.
    const int bar = fm.height() + 6;
    return fm.horizontalAdvance(title) + 5 * bar;
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& prompt, int buttons, const QString& title,
                                            QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    // A CR beside an LF is one line break on screen; the prompt keeps both.
    QString shown = prompt;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1String("\n\r"), QLatin1String("\n"));
    box->setText(shown);
    box->setStandardButtons(QMessageBox::Ok);
    switch (buttons & 0x70) {
    case 16: box->setIcon(QMessageBox::Critical); break;
    case 64: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    // The box sizes itself to its prompt; a strut across its whole width
    // keeps it from being narrower than its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(widthForTitle(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

} // namespace rt
