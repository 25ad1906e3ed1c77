#pragma once
// What must hold after every event of an endurance run.
#include <QByteArray>
#include <QString>

namespace endurance {

class Rules {
public:
    Rules(QString programDir, QByteArray tipBytes);

    // The first rule broken, or an empty text. `settled`: no procedure is
    // running (no message box is up), so the program is between events.
    QString check(bool settled) const;

private:
    QString tipFileRule(bool settled) const;
    QString endRule() const;
    QString screenRule() const;
    QString lockRule() const;

    QString dir_;
    QByteArray tipBytes_;
};

// The message boxes on screen.
int openMessageBoxes();

} // namespace endurance
