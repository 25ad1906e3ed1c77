#include "light/FrmConv.h"
#include "lorentz/FrmLorentzA.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

// On a French keyboard the digits are on the shifted level and the keypad's
// decimal key gives a point: the number boxes read such keys as they read
// the keys of a US keyboard.
namespace {

using BoxOf = rt::TextBox& (*)();
rt::TextBox& velocity() { return FrmLorentzA::get().TxtVit; }
rt::TextBox& earthTime() { return FrmLorentzA::get().TxtTerre; }
rt::TextBox& shipTime() { return FrmLorentzA::get().TxtVaisseau; }
rt::TextBox& lightYears() { return FrmConv::get().TxtAL; }

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The key that gives each character of `text` on either keyboard.
Key keyFor(QChar ch, bool french)
{
    if (ch.isDigit())
        return {Qt::Key(Qt::Key_0 + ch.digitValue()), french ? Qt::ShiftModifier : Qt::NoModifier};
    if (ch == QLatin1Char('.'))
        return {Qt::Key_Period, french ? Qt::KeypadModifier : Qt::NoModifier};
    return {Qt::Key_Minus, Qt::NoModifier};
}

QString typedOn(BoxOf boxOf, const QString& text, bool french)
{
    fakes::Session s;
    rt::TextBox& box = boxOf();
    drive::run([&] { box.form().Show(); });
    box.setFocus();
    QWidget* target = box.widget();
    for (QChar ch : text) {
        const Key k = keyFor(ch, french);
        QTest::sendKeyEvent(QTest::Press, target, k.key, QString(ch), k.modifiers);
        QTest::sendKeyEvent(QTest::Release, target, k.key, QString(ch), k.modifiers);
    }
    return box.text();
}

} // namespace

Q_DECLARE_METATYPE(BoxOf)

class FrenchKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void shiftedDigitsAndTheKeypadPoint_data();
    void shiftedDigitsAndTheKeypadPoint();
};

void FrenchKeyboardTest::shiftedDigitsAndTheKeypadPoint_data()
{
    QTest::addColumn<BoxOf>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lab velocity, every digit") << BoxOf(velocity) << QStringLiteral("1234567890")
                                               << QStringLiteral("1234567890");
    // The velocity box's own key filter turns the point into a comma.
    QTest::newRow("lab velocity, keypad point") << BoxOf(velocity) << QStringLiteral("-150000.5")
                                                << QStringLiteral("-150000,5");
    QTest::newRow("lab time on Earth") << BoxOf(earthTime) << QStringLiteral("12.75") << QStringLiteral("12.75");
    QTest::newRow("lab time on board") << BoxOf(shipTime) << QStringLiteral("0.5") << QStringLiteral("0.5");
    QTest::newRow("light-years") << BoxOf(lightYears) << QStringLiteral("4.22") << QStringLiteral("4.22");
}

void FrenchKeyboardTest::shiftedDigitsAndTheKeypadPoint()
{
    QFETCH(BoxOf, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const QString us = typedOn(box, typed, false);
    QCOMPARE(us, shown);
    QCOMPARE(typedOn(box, typed, true), us);
}

QTEST_MAIN(FrenchKeyboardTest)
#include "tst_french_keyboard.moc"
