#include "runtime/prepare_ahead.h"

#include "runtime/program.h"

#include <QCoreApplication>
#include <QTimer>

namespace rt {

namespace {

int underWay = 0;

// Lives as a child of the application, as long as there is work left.
class Preparation : public QObject {
public:
    Preparation(std::function<std::vector<Form*>()> windows, std::chrono::milliseconds startAfter)
        : QObject(QCoreApplication::instance()), windows_(std::move(windows)), run_(Program::instance().run())
    {
        ++underWay;
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &Preparation::step);
        timer_.start(startAfter);
    }
    ~Preparation() override { --underWay; }
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

private:
    void step()
    {
        const Program& program = Program::instance();
        if (program.ended() || program.run() != run_)
            return deleteLater();
        if (!listed_) {
            forms_ = windows_();
            listed_ = true;
        }
        if (const Control* c = nextControl()) {
            c->view().prepareAhead();
            timer_.start(0);   // the next one once pending events are handled
        } else {
            deleteLater();
        }
    }

    // The next control of a window that is not loaded, if any is left. A
    // loaded window gets ready for its paints itself.
    const Control* nextControl()
    {
        for (; form_ < forms_.size(); ++form_, control_ = 0) {
            const Form* f = forms_[form_];
            if (f->isLoaded())
                continue;
            const std::vector<Control*>& controls = f->controls();
            while (control_ < controls.size()) {
                const Control* c = controls[control_++];
                if (c->shownOnScreen())
                    return c;
            }
        }
        return nullptr;
    }

    std::function<std::vector<Form*>()> windows_;
    unsigned run_;
    bool listed_ = false;
    std::vector<Form*> forms_;
    std::size_t form_ = 0;
    std::size_t control_ = 0;
    QTimer timer_;
};

} // namespace

void prepareWhileIdle(std::function<std::vector<Form*>()> windows, std::chrono::milliseconds startAfter)
{
    if (QCoreApplication::instance())
        new Preparation(std::move(windows), startAfter);
}

bool preparingAhead() { return underWay > 0; }

} // namespace rt
