#include "runtime/view.h"

#include "runtime/program.h"
#include "runtime/router.h"
#include "runtime/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <qdrawutil.h>
#include <algorithm>
#include <limits>
#include <utility>

namespace rt {

// ---------------------------------------------------------------- label text

namespace {

// The width of a text when it fits in `limit` pixels, else some width over
// the limit. A long text is judged by a prefix first: no character is
// narrower than a pixel, so a prefix of limit + 1 characters that overflows
// means the whole does, and measuring a megabyte-long word takes a tenth of a
// second.
int widthWithin(const QFontMetrics& fm, const QString& text, int limit)
{
    const qsizetype prefix = qsizetype(std::max(limit, 0)) + 1;
    if (text.size() > prefix) {
        const int w = fm.horizontalAdvance(text.left(prefix));
        if (w > limit)
            return w;
    }
    return fm.horizontalAdvance(text);
}

// The line being filled and bounds of its width. Whether a piece (a blank or
// a word) still fits is first judged from the piece's own width: joining two
// texts changes the sum of their widths by rounding and kerning at the joint
// only, never by more than kJoint pixels. Only a close call measures the
// whole line, so laying out a paragraph shapes each word about once.
class FillingLine {
public:
    explicit FillingLine(const QFontMetrics& fm) : fm_(fm) {}

    bool isEmpty() const { return text_.isEmpty(); }

    // Adds the piece if the line is empty or the piece fits within `limit`.
    bool add(QStringView piece, int limit)
    {
        const qsizetype room = 2 * (qsizetype(std::max(limit, 0)) + 1);
        const bool shortPiece = piece.size() <= room;
        const int w = shortPiece ? fm_.horizontalAdvance(piece.toString()) : 0;
        if (text_.isEmpty()) {
            text_ = piece.toString();
            lo_ = shortPiece ? w : 0;
            hi_ = shortPiece ? w : kUnknown;
            return true;
        }
        if (shortPiece && hi_ != kUnknown && hi_ + w + kJoint <= limit) {
            text_ += piece;
            lo_ += w - kJoint;
            hi_ += w + kJoint;
            return true;
        }
        if (shortPiece && lo_ + w - kJoint > limit)
            return false;
        QString joined = text_;
        joined += piece;
        const int exact = widthWithin(fm_, joined, limit);
        if (exact > limit)
            return false;
        text_ = std::move(joined);
        lo_ = hi_ = exact;
        return true;
    }

    QString take()
    {
        lo_ = hi_ = 0;
        return std::exchange(text_, QString());
    }

private:
    static constexpr int kJoint = 3;
    static constexpr int kUnknown = std::numeric_limits<int>::max() / 2;
    const QFontMetrics& fm_;
    QString text_;
    int lo_ = 0, hi_ = 0;
};

// Lays out one paragraph (no line ends in it), appending its lines to `out`
// until `out` holds `maxLines` lines (all of them when maxLines < 0).
void wrapParagraph(QStringView para, const QFontMetrics& fm, int width, int maxLines, QStringList& out)
{
    const auto full = [&] { return maxLines >= 0 && out.size() >= maxLines; };
    FillingLine line(fm);
    qsizetype i = 0;
    const qsizetype n = para.size();
    bool any = false;
    while (i < n && !full()) {
        if (para[i] == QLatin1Char(' ')) {
            // The blank that does not fit ends the line; the run goes on below.
            if (!line.add(para.mid(i, 1), width))
                out << line.take();
            ++i;
            continue;
        }
        qsizetype j = para.indexOf(QLatin1Char(' '), i);
        if (j < 0)
            j = n;
        const QStringView word = para.mid(i, j - i);
        // After a run of blanks, laid out to push the next words onto a
        // line of their own, a word needs a blank's width to spare: the
        // stand-in font is not the old one to the pixel.
        const bool afterRun = i >= 2 && para[i - 1] == QLatin1Char(' ') && para[i - 2] == QLatin1Char(' ');
        const int spare = afterRun ? fm.horizontalAdvance(QLatin1Char(' ')) : 0;
        if (!line.add(word, width - spare)) {
            out << line.take();
            // A word wider than the label keeps a line of its own and is clipped there.
            line.add(word, width);
        }
        i = j;
        any = true;
    }
    if ((!line.isEmpty() || !any) && !full())
        out << line.take();
}

// The part of a laid-out line that can show in `width` pixels with the given
// alignment: a word much wider than the label is drawn only where it shows.
QString visiblePart(const QString& line, const QFontMetrics& fm, int width, Align alignment)
{
    const qsizetype room = qsizetype(std::max(width, 0)) + 1;
    if (line.size() <= 2 * room)
        return line;
    if (alignment == Align::Center)
        return line.mid(line.size() / 2 - room, 2 * room);
    const QString part = alignment == Align::Right ? line.right(room) : line.left(room);
    return fm.horizontalAdvance(part) > width ? part : line;
}

} // namespace

QStringList wrapLabelText(const QString& text, const QFontMetrics& fm, int width, int maxLines)
{
    QStringList out;
    // Paragraphs end at CR LF, CR or LF.
    const QStringView all(text);
    qsizetype start = 0;
    for (;;) {
        qsizetype end = all.size();
        for (const QLatin1Char lineEnd : {QLatin1Char('\n'), QLatin1Char('\r')})
            if (const qsizetype at = all.indexOf(lineEnd, start); at >= 0 && at < end)
                end = at;
        wrapParagraph(all.mid(start, end - start), fm, width, maxLines, out);
        if (end >= all.size() || (maxLines >= 0 && out.size() >= maxLines))
            break;
        start = end + (all[end] == QLatin1Char('\r') && end + 1 < all.size() && all[end + 1] == QLatin1Char('\n') ? 2 : 1);
    }
    return out;
}

namespace {

const char* kControlProperty = "rtControl";

QFont fontFor(const Form* form, const Control* c)
{
    if (c && c->state().font.name)
        return toQFont(c->state().font);
    if (form->def().font.name)
        return toQFont(form->def().font);
    return defaultFont();
}

QColor colorOr(uint32_t stored, uint32_t fallback)
{
    return toQColor(stored == kNoColor ? fallback : stored);
}

QCursor cursorFor(const Control& c)
{
    const QImage img = loadPicture(c.state().mouseIcon)->image();
    return QCursor(QPixmap::fromImage(img), c.state().hotX, c.state().hotY);
}

// A label's lines as last laid out. A window repaints every label it holds
// whenever one of its labels or pictures changes, and most have not.
const QStringList& laidOut(const Control* label, const QString& text, const QFont& font, int width, int maxLines)
{
    struct Layout {
        QString text;
        QFont font;
        int width = -1;
        int maxLines = -1;
        QStringList lines;
    };
    static QHash<const Control*, Layout> layouts;
    Layout& l = layouts[label];
    if (l.width != width || l.maxLines != maxLines || l.font != font || l.text != text)
        l = {text, font, width, maxLines, wrapLabelText(text, QFontMetrics(font), width, maxLines)};
    return l.lines;
}

// Where a label writes and what: its text area, font and lines.
struct LabelText {
    QRect area;
    QFont font;
    const QStringList& lines;
};

LabelText labelText(const Form* form, const Control& c)
{
    const ControlDef& s = c.state();
    const QRect r = c.pixelRect();
    const QRect area = s.border.value_or(false) ? r.adjusted(2, 1, -2, -1) : r;
    const QFont font = fontFor(form, &c);
    const QString text = isSymbolFont(s.font) ? symbolText(s.caption) : plainCaption(s.caption);
    // Only the lines that show are laid out: what does not fit is cut off.
    const int lineHeight = QFontMetrics(font).height();
    const int shown = (area.height() + lineHeight - 1) / lineHeight;
    return {area, font, laidOut(&c, text, font, area.width(), shown)};
}

void paintLabel(QPainter& p, const Form* form, const Control& c)
{
    const ControlDef& s = c.state();
    const QRect r = c.pixelRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setClipRect(r);
    if (!s.transparent)
        p.fillRect(r, colorOr(s.backColor, kButtonFace));
    if (s.border.value_or(false))
        qDrawShadePanel(&p, r, QPalette(QColor(192, 192, 192)), true, 1);
    const LabelText t = labelText(form, c);
    p.setFont(t.font);
    p.setPen(colorOr(s.foreColor, kButtonText));
    const QFontMetrics fm(t.font);
    int y = t.area.top();
    const int flags = s.alignment == Align::Right ? Qt::AlignRight
                    : s.alignment == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    for (const QString& line : t.lines) {
        p.drawText(QRect(t.area.left(), y, t.area.width(), fm.height()), flags | Qt::AlignTop | Qt::TextSingleLine,
                   visiblePart(line, fm, t.area.width(), s.alignment));
        y += fm.height();
    }
    p.restore();
}

void paintImage(QPainter& p, const Control& c)
{
    const Picture pic = c.currentPicture();
    if (!pic || pic->image().isNull()) {
        if (c.state().border.value_or(false))
            qDrawWinPanel(&p, c.pixelRect(), QPalette(QColor(192, 192, 192)), true);
        return;
    }
    QRect r = c.pixelRect();
    p.save();
    if (c.state().border.value_or(false)) {
        // A bordered image sits inside a sunken edge.
        qDrawWinPanel(&p, r, QPalette(QColor(192, 192, 192)), true);
        r = r.adjusted(2, 2, -2, -2);
    }
    p.setClipRect(r);
    if (c.state().stretch)
        p.drawImage(r, pic->image());
    else
        p.drawImage(r.topLeft(), pic->image());
    p.restore();
}

void paintShape(QPainter& p, const Control& c)
{
    const ControlDef& s = c.state();
    const QRect r = c.pixelRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setPen(QPen(colorOr(s.borderColor, kWindowText), 1));
    p.setBrush(s.filled ? QBrush(toQColor(s.fillColor)) : Qt::NoBrush);
    const QRect inner = r.adjusted(0, 0, -1, -1);
    if (s.shape == ShapeKind::Oval)
        p.drawEllipse(inner);
    else
        p.drawRect(inner);
    p.restore();
}

void paintLine(QPainter& p, const Control& c)
{
    const ControlDef& s = c.state();
    p.save();
    p.setPen(QPen(colorOr(s.borderColor, kWindowText), 1));
    p.drawLine(QPoint(toPx(s.x1), toPx(s.y1)), QPoint(toPx(s.x2), toPx(s.y2)));
    p.restore();
}

} // namespace

// ---------------------------------------------------------------- container

ContainerWidget::ContainerWidget(Form* form, Control* owner, QWidget* parent)
    : QWidget(parent), form_(form), owner_(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, owner == nullptr);
    if (owner)
        setProperty(kControlProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(owner)));
}

std::vector<Control*> ContainerWidget::lightweightChildren() const
{
    std::vector<Control*> out;
    if (!form_)
        return out;
    for (Control* c : form_->controls())
        if (c->container() == owner_ && c->isLightweight())
            out.push_back(c);
    return out;
}

Control* ContainerWidget::hitTest(const QPoint& pt) const
{
    for (Control* c : lightweightChildren())
        if (c->state().visible && c->takesMouse() && c->pixelRect().contains(pt))
            return c;
    return nullptr;
}

void ContainerWidget::addTransientLine(const DrawnLine& l)
{
    transient_.push_back(l);
    transientShown_ = false;
    update();
}

void ContainerWidget::paintEvent(QPaintEvent* e)
{
    if (!form_)
        return;
    // A full repaint after the lines were seen erases them, as on the old desktop.
    if (transientShown_ && e->rect().contains(rect()))
        transient_.clear();

    QPainter p(this);
    if (!owner_) {
        p.fillRect(rect(), toQColor(form_->def().backColor));
        if (form_->def().picture)
            p.drawImage(QPoint(0, 0), loadPicture(form_->def().picture)->image());
    } else {
        const ControlDef& s = owner_->state();
        p.fillRect(rect(), colorOr(s.backColor, kButtonFace));
        if (owner_->kind() == Kind::PictureBox) {
            if (Picture pic = owner_->currentPicture(); pic)
                p.drawImage(QPoint(0, 0), pic->image());
            if (s.border.value_or(true))
                qDrawWinPanel(&p, rect(), palette(), true);
        } else if (owner_->kind() == Kind::Frame) {
            const QFont font = fontFor(form_, owner_);
            const QFontMetrics fm(font);
            const int top = fm.height() / 2;
            qDrawShadeRect(&p, QRect(0, top, width(), height() - top), palette(), true, 1, 0);
            const QString caption = plainCaption(s.caption);
            if (!caption.isEmpty()) {
                p.setFont(font);
                const QRect tr(7, 0, fm.horizontalAdvance(caption) + 4, fm.height());
                p.fillRect(tr, colorOr(s.backColor, kButtonFace));
                p.setPen(colorOr(s.foreColor, kButtonText));
                p.drawText(tr, Qt::AlignCenter, caption);
            }
        }
    }

    if (!transient_.empty()) {
        for (const DrawnLine& l : transient_) {
            p.setPen(QPen(toQColor(l.color), 1));
            p.drawLine(QPointF(l.x1 / kTwipsPerPixel, l.y1 / kTwipsPerPixel),
                       QPointF(l.x2 / kTwipsPerPixel, l.y2 / kTwipsPerPixel));
        }
        transientShown_ = true;
    }

    const std::vector<Control*> children = lightweightChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Control& c = **it;
        if (!c.state().visible)
            continue;
        switch (c.kind()) {
        case Kind::Label: paintLabel(p, form_, c); break;
        case Kind::Image: paintImage(p, c); break;
        case Kind::Shape: paintShape(p, c); break;
        case Kind::Line: paintLine(p, c); break;
        default: break;
        }
    }
}

bool ContainerWidget::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && form_) {
        auto* he = static_cast<QHelpEvent*>(e);
        Control* c = hitTest(he->pos());
        const QString tip = c ? c->state().toolTip : (owner_ ? owner_->state().toolTip : QString());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), tip, this, c ? c->pixelRect() : QRect());
        return true;
    }
    if (e->type() == QEvent::MouseMove && form_) {
        auto* me = static_cast<QMouseEvent*>(e);
        Control* c = hitTest(me->position().toPoint());
        if (c && c->state().mouseIcon)
            setCursor(cursorFor(*c));
        else if (owner_ && owner_->state().mouseIcon)
            setCursor(cursorFor(*owner_));
        else
            unsetCursor();
    }
    return QWidget::event(e);
}

// ---------------------------------------------------------------- window

FormWindow::FormWindow(Form* form) : QWidget(nullptr), form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(form->name());
}

FormWindow::~FormWindow() = default;

Control* FormWindow::controlOf(const QObject* o)
{
    for (; o; o = o->parent()) {
        if (qobject_cast<const FormWindow*>(o))
            return nullptr;
        const QVariant v = o->property(kControlProperty);
        if (v.isValid())
            return reinterpret_cast<Control*>(v.value<quintptr>());
    }
    return nullptr;
}

ContainerWidget* FormWindow::containerOf(const QObject* o)
{
    return qobject_cast<ContainerWidget*>(const_cast<QObject*>(o));
}

FormWindow* FormWindow::windowOf(const QObject* o)
{
    for (; o; o = o->parent())
        if (auto* w = qobject_cast<FormWindow*>(const_cast<QObject*>(o)))
            return w->dismantled_ ? nullptr : w;
    return nullptr;
}

QWidget* FormWindow::containerWidgetFor(const Control* container) const
{
    if (!container)
        return client_;
    return container->widget();
}

void FormWindow::build()
{
    Router::install();
    const FormDef& d = form_->def();
    Qt::WindowFlags flags = Qt::Window;
    if (!d.showInTaskbar || d.border == Border::FixedToolWindow)
        flags = Qt::Tool;
    if (d.border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint;
        if (d.controlBox || !d.caption.isEmpty())
            flags |= Qt::WindowTitleHint;
        if (d.controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(form_->caption());
    setFont(fontFor(form_, nullptr));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(d.backColor));
    setPalette(pal);

    if (form_->hasMenu())
        buildMenus();
    client_ = new ContainerWidget(form_, nullptr, this);

    for (Control* c : form_->controls())
        if (!c->isLightweight())
            createWidget(*c);
    for (Control* c : form_->controls())
        sync(*c);
    restack();
    setTabOrder();
    applyGeometry();
}

QWidget* FormWindow::createWidget(Control& c)
{
    if (c.widget() || c.kind() == Kind::Menu)
        return c.widget();
    if (c.kind() == Kind::Timer) {
        auto* t = new QTimer(this);
        timers_.insert(&c, t);
        auto* timer = static_cast<Timer*>(&c);
        connect(t, &QTimer::timeout, this, [timer] {
            if (timer->running() && timer->Tick)
                Program::instance().dispatchTick(timer->Tick);
        });
        return nullptr;
    }
    QWidget* parent = client_;
    if (c.container()) {
        parent = createWidget(*c.container());
        if (!parent)
            parent = client_;
    }
    QWidget* w = nullptr;
    Control* ctl = &c;
    switch (c.kind()) {
    case Kind::CommandButton: {
        auto* b = new ButtonWidget(ctl, parent);
        connect(b, &QPushButton::clicked, this, [ctl] { Program::instance().dispatch(ctl->Click); });
        w = b;
        break;
    }
    case Kind::TextBox: {
        auto* e = new QLineEdit(parent);
        connect(e, &QLineEdit::textChanged, this, [ctl](const QString& t) { ctl->state().caption = t; });
        w = e;
        break;
    }
    case Kind::ComboBox: {
        auto* cb = new QComboBox(parent);
        cb->setEditable(true);
        cb->setLineEdit(new ComboLineEdit(cb));
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->addItems(c.state().items);
        cb->setCurrentIndex(-1);
        connect(cb, &QComboBox::editTextChanged, this, [ctl](const QString& t) { ctl->state().caption = t; });
        connect(cb, &QComboBox::activated, this, [ctl, cb](int i) {
            ctl->state().caption = cb->itemText(i);
            Program::instance().dispatch(ctl->Click);
        });
        w = cb;
        break;
    }
    case Kind::ListBox: {
        auto* lw = new ListWidget(parent);
        lw->addItems(c.state().items);
        lw->setSelectionMode(QAbstractItemView::SingleSelection);
        lw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(lw, &QListWidget::itemSelectionChanged, this, [this, ctl, lw] {
            const QList<QListWidgetItem*> sel = lw->selectedItems();
            const int row = sel.isEmpty() ? -1 : lw->row(sel.front());
            if (!form_ || row < 0 || ctl->state().value == row + 1)
                return;
            ctl->state().value = row + 1;
            Program::instance().dispatch(ctl->Click);
        });
        w = lw;
        break;
    }
    case Kind::CheckBox: {
        auto* cb = new CheckWidget(parent);
        connect(cb, &QCheckBox::clicked, this, [ctl](bool on) {
            ctl->state().value = on ? 1 : 0;
            Program::instance().dispatch(ctl->Click);
        });
        w = cb;
        break;
    }
    case Kind::OptionButton: {
        auto* rb = new OptionWidget(parent);
        connect(rb, &QRadioButton::toggled, this, [ctl](bool on) { ctl->state().value = on ? 1 : 0; });
        connect(rb, &QRadioButton::clicked, this, [ctl](bool on) {
            if (on)
                Program::instance().dispatch(ctl->Click);
        });
        w = rb;
        break;
    }
    case Kind::Frame:
    case Kind::PictureBox: {
        auto* cw = new ContainerWidget(form_, ctl, parent);
        cw->setFocusPolicy(c.kind() == Kind::PictureBox ? Qt::StrongFocus : Qt::NoFocus);
        w = cw;
        break;
    }
    case Kind::TabStrip: {
        auto* ts = new TabStripWidget(parent);
        for (const QString& t : c.state().items)
            ts->tabBar()->addTab(t);
        connect(ts->tabBar(), &QTabBar::currentChanged, this, [ctl](int i) {
            if (ctl->state().value == i)
                return;
            ctl->state().value = i;
            Program::instance().dispatch(ctl->Click);
        });
        w = ts;
        break;
    }
    case Kind::Slider: {
        auto* s = new QSlider(Qt::Vertical, parent);
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
        s->setTickPosition(QSlider::TicksBothSides);
        s->setTickInterval(10);
        s->setFocusPolicy(Qt::StrongFocus);
        auto* slider = static_cast<Slider*>(ctl);
        connect(s, &QSlider::valueChanged, this, [slider](int v) {
            if (slider->state().value == v)
                return;
            slider->state().value = v;
            Program::instance().dispatch(slider->Scroll);
        });
        w = s;
        break;
    }
    default:
        break;
    }
    if (w) {
        if (c.state().mouseIcon)
            w->setCursor(cursorFor(c));
        w->setProperty(kControlProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(ctl)));
        w->setMouseTracking(true);
        c.setWidget(w);
    }
    return w;
}

void FormWindow::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    // The bar is grey right across, whatever the window's own colour.
    QPalette barPalette = menuBar_->palette();
    barPalette.setColor(QPalette::Window, toQColor(kButtonFace));
    barPalette.setColor(QPalette::Button, toQColor(kButtonFace));
    menuBar_->setPalette(barPalette);
    menuBar_->setAutoFillBackground(true);
    // Menus speak the desktop's font, not the window's.
    menuBar_->setFont(defaultFont());
    QHash<Control*, QMenu*> menus;
    for (Control* c : form_->controls()) {
        if (c->kind() != Kind::Menu)
            continue;
        // A menu item with items of its own is a submenu.
        bool hasChildren = false;
        for (Control* k : form_->controls())
            if (k->kind() == Kind::Menu && k->container() == c)
                hasChildren = true;
        QAction* action = nullptr;
        auto* item = static_cast<Menu*>(c);
        if (hasChildren) {
            auto* m = new QMenu(plainCaption(c->state().caption).isEmpty() ? QString() : c->state().caption, this);
            menus.insert(c, m);
            if (c->container() && menus.contains(c->container()))
                action = menus[c->container()]->addMenu(m);
            else
                action = menuBar_->addMenu(m);
        } else if (item->isSeparator()) {
            if (c->container() && menus.contains(c->container()))
                action = menus[c->container()]->addSeparator();
        } else {
            action = new QAction(this);
            if (c->container() && menus.contains(c->container()))
                menus[c->container()]->addAction(action);
            else
                menuBar_->addAction(action);
            connect(action, &QAction::triggered, this, [this, c] {
                if (form_ && form_->enabledNow() && c->state().enabled)
                    Program::instance().dispatch(c->Click);
            });
        }
        if (action)
            actions_.insert(c, action);
    }
}

void FormWindow::syncMenu(Control& c)
{
    QAction* a = actions_.value(&c);
    if (!a)
        return;
    const ControlDef& s = c.state();
    if (!static_cast<Menu&>(c).isSeparator()) {
        QString text = s.caption;
        if (s.shortcut)
            text += QStringLiteral("\tCtrl+") + QChar(QLatin1Char(s.shortcut)).toUpper();
        a->setText(text);
    }
    a->setVisible(s.visible);
    a->setEnabled(s.enabled);
    a->setCheckable(s.checked);
    a->setChecked(s.checked);
}

void FormWindow::syncTimer(Control& c)
{
    QTimer* t = timers_.value(&c);
    if (!t)
        return;
    auto& timer = static_cast<Timer&>(c);
    if (timer.running() && Program::instance().clockDrivesTimers()) {
        if (!t->isActive() || t->interval() != c.state().interval)
            t->start(c.state().interval);
    } else {
        t->stop();
    }
}

void FormWindow::sync(Control& c)
{
    if (dismantled_)
        return;
    const ControlDef& s = c.state();
    if (c.kind() == Kind::Timer)
        return syncTimer(c);
    if (c.kind() == Kind::Menu)
        return syncMenu(c);
    if (c.isLightweight()) {
        if (QWidget* w = containerWidgetFor(c.container()))
            w->update();
        return;
    }
    QWidget* w = c.widget();
    if (!w)
        return;
    const QSignalBlocker block(w);
    w->setGeometry(c.pixelRect());
    w->setEnabled(s.enabled);
    w->setToolTip(s.toolTip);
    w->setFont(fontFor(form_, &c));
    QPalette pal = w->palette();
    const bool editLike = c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox || c.kind() == Kind::ListBox;
    const uint32_t back = s.backColor != kNoColor ? s.backColor : (editLike ? kWindowBack : kButtonFace);
    const uint32_t fore = s.foreColor != kNoColor ? s.foreColor : (editLike ? kWindowText : kButtonText);
    pal.setColor(editLike ? QPalette::Base : QPalette::Button, toQColor(back));
    pal.setColor(QPalette::Window, toQColor(back));
    pal.setColor(editLike ? QPalette::Text : QPalette::ButtonText, toQColor(fore));
    pal.setColor(QPalette::WindowText, toQColor(fore));
    w->setPalette(pal);

    switch (c.kind()) {
    case Kind::CommandButton: {
        auto* b = static_cast<QPushButton*>(w);
        // The widget paints the caption itself; the text keeps the access key.
        b->setText(isSymbolFont(s.font) ? symbolText(s.caption) : s.caption);
        b->update();
        break;
    }
    case Kind::TextBox: {
        auto* e = static_cast<QLineEdit*>(w);
        if (e->text() != s.caption)
            e->setText(s.caption);
        e->setAlignment(s.alignment == Align::Right ? Qt::AlignRight : s.alignment == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft);
        e->setFrame(s.border.value_or(true));
        break;
    }
    case Kind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        if (cb->currentText() != s.caption)
            cb->setEditText(s.caption);
        break;
    }
    case Kind::ListBox: {
        auto* lw = static_cast<QListWidget*>(w);
        if (s.value <= 0)
            lw->clearSelection();
        else if (lw->currentRow() != s.value - 1)
            lw->setCurrentRow(s.value - 1);
        break;
    }
    case Kind::CheckBox:
        static_cast<QCheckBox*>(w)->setText(s.caption);
        static_cast<QCheckBox*>(w)->setChecked(s.value != 0);
        break;
    case Kind::OptionButton:
        static_cast<QRadioButton*>(w)->setText(s.caption);
        static_cast<QRadioButton*>(w)->setChecked(s.value != 0);
        break;
    case Kind::TabStrip: {
        auto* ts = static_cast<TabStripWidget*>(w);
        const QSignalBlocker blockBar(ts->tabBar());
        ts->tabBar()->setCurrentIndex(s.value);
        break;
    }
    case Kind::Slider: {
        auto* sl = static_cast<QSlider*>(w);
        sl->setRange(s.min, s.max);
        sl->setValue(s.value);
        break;
    }
    default:
        w->update();
        break;
    }
    w->setVisible(s.visible);
}

void FormWindow::restack()
{
    // Front-most first in the table: raise from the back to the front.
    const auto& all = form_->controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (QWidget* w = (*it)->widget())
            w->raise();
}

void FormWindow::setTabOrder()
{
    std::vector<Control*> order;
    for (Control* c : form_->controls())
        if (c->widget() && c->widget()->focusPolicy() != Qt::NoFocus)
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) {
        const int ia = a->state().tabIndex < 0 ? 1 << 20 : a->state().tabIndex;
        const int ib = b->state().tabIndex < 0 ? 1 << 20 : b->state().tabIndex;
        return ia < ib;
    });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void FormWindow::applyGeometry()
{
    const Form::Extents e = form_->extents();
    const int menuPx = menuBar_ ? kMenuBarPx : 0;
    const int cw = std::max(0, toPx(form_->outerWidth() - e.left - e.right));
    const int ch = std::max(0, toPx(form_->outerHeight() - e.top - e.bottom));
    const int w = std::max(1, cw);
    const int h = std::max(1, ch + menuPx);
    if (form_->def().border == Border::Sizable) {
        setMinimumSize(1, 1);
        resize(w, h);
    } else {
        setFixedSize(w, h);
    }
    move(toPx(form_->outerLeft()), toPx(form_->outerTop()));
    if (menuBar_)
        menuBar_->setGeometry(0, 0, w, menuPx);
    client_->setGeometry(0, menuPx, std::max(cw, toPx(form_->def().clientWidth)),
                         std::max(ch, toPx(form_->def().clientHeight)));
}

void FormWindow::present(bool firstTime)
{
    // The pictures that will show are decoded while the window comes up; the
    // icon only for a window that comes on screen.
    for (const Control* c : form_->controls())
        if (const Picture pic = c->currentPicture(); pic && c->shownOnScreen())
            pic->prefetch();
    if (const char* icon = form_->def().icon; icon && windowIcon().isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(loadPicture(icon)->image())));
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
    // While the window system maps the window, the fonts of what shows are
    // loaded and its labels laid out, ready for the first paint.
    for (const Control* c : form_->controls()) {
        if (!c->shownOnScreen() || !c->pixelRect().isValid())
            continue;
        const ControlDef& s = c->state();
        if (c->kind() == Kind::Label)
            labelText(form_, *c);
        else if (const QWidget* w = c->widget())
            QFontMetrics(w->font()).horizontalAdvance(isSymbolFont(s.font) ? symbolText(s.caption) : plainCaption(s.caption));
    }
    if (!firstTime)
        return;
    Control* best = nullptr;
    for (Control* c : form_->controls())
        if (c->widget() && c->canTakeFocus() &&
            (!best || (c->state().tabIndex >= 0 &&
                       (best->state().tabIndex < 0 || c->state().tabIndex < best->state().tabIndex))))
            best = c;
    if (best)
        focusControl(*best);
}

void FormWindow::focusControl(Control& c)
{
    if (QWidget* w = c.widget())
        w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::drawTransientLine(const DrawnLine& l) { client_->addTransientLine(l); }

void FormWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (dismantled_ || !form_)
        return;
    if (!form_->enabledNow())
        return;
    Form* f = form_;
    // The close box runs no procedure of the window: it only unloads it.
    Program::instance().dispatch([f] {
        f->Unload();
        if (f->AfterCloseBox)
            f->AfterCloseBox();
    });
}

void FormWindow::dismantle()
{
    dismantled_ = true;
    for (QTimer* t : std::as_const(timers_))
        t->stop();
    // Nothing a dying widget signals may reach the model any more.
    for (QObject* o : findChildren<QObject*>())
        o->disconnect(this);
    if (client_)
        client_->detach();
    const auto kids = findChildren<ContainerWidget*>();
    for (ContainerWidget* k : kids)
        k->detach();
    for (auto* b : findChildren<ButtonWidget*>())
        b->detach();
    Router::releaseCaptureOfUnloaded();
    hide();
    form_ = nullptr;
    deleteLater();
}

} // namespace rt
