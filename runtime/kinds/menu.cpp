#include "runtime/kinds/menu.h"

#include "runtime/caption.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rt {

QString Menu::caption() { touch(); return state().caption; }
void Menu::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }
bool Menu::checked() { touch(); return state().checked; }
void Menu::setChecked(bool c) { touch(); state().checked = c; refresh(); }

bool Menu::answersShortcut(QChar letter) const
{
    return stored().shortcut && QChar(QLatin1Char(stored().shortcut)).toLower() == letter;
}

void Menu::buildView(FormWindow& window)
{
    submenu_ = nullptr;
    action_ = nullptr;
    // Only a menu item holds menu items; one that comes later in the table
    // has not been built into this window yet, and its item goes on the bar.
    const auto* parentItem = dynamic_cast<const Menu*>(container());
    QMenu* parentMenu = parentItem ? parentItem->submenu_.data() : nullptr;
    if (parentMenu && parentMenu->parent() != &window)
        parentMenu = nullptr;
    bool hasItems = false;
    for (const Control* k : form().controls())
        if (k->container() == this)
            hasItems = true;
    if (hasItems) {
        submenu_ = new QMenu(plainCaption(state().caption).isEmpty() ? QString() : state().caption, &window);
        action_ = parentMenu ? parentMenu->addMenu(submenu_) : window.menuBar()->addMenu(submenu_);
    } else if (isSeparator()) {
        if (parentMenu)
            action_ = parentMenu->addSeparator();
    } else {
        action_ = new QAction(&window);
        if (parentMenu)
            parentMenu->addAction(action_);
        else
            window.menuBar()->addAction(action_);
        QObject::connect(action_, &QAction::triggered, &window, [&window, this] {
            if (window.form() && window.form()->enabledNow() && state().enabled)
                Program::instance().dispatch(Click);
        });
    }
}

void Menu::syncView(FormWindow&)
{
    if (!action_)
        return;
    const ControlState& s = state();
    if (!isSeparator()) {
        QString text = s.caption;
        if (const char key = stored().shortcut)
            text += QStringLiteral("\tCtrl+") + QChar(QLatin1Char(key)).toUpper();
        action_->setText(text);
    }
    action_->setVisible(s.visible);
    action_->setEnabled(s.enabled);
    action_->setCheckable(s.checked);
    action_->setChecked(s.checked);
}

} // namespace rt
