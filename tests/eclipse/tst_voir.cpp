/*
 * Qt Test suite for the advice window frmVoir, which is reached only through the main window's
 * menu and then the map's Image6 glasses button, as openAdvice does. Each test builds its own
 * fakes::Session, opens the advice, then drives clicks, keys or the close box through the drive
 * helpers. It checks the result through window state (visibleNow, isLoaded, enabledNow), keyboard
 * focus, and s.ended(), which reports whether the program stopped. The tests cover the stored
 * texts and pictures, the tab order, each way of closing, keys that must not close it, and the
 * advice as the last open window.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmVoir.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

namespace {

// The main window, the map from its menu, then the advice from the map's glasses.
[[nodiscard]] bool openAdvice()
{
    drive::run([] { Form1::get().Show(); });
    HELPER_VERIFY(form1test::choose(Form1::get().gh));
    // The advice has no other way in here, so this click must load and show frmVoir or the helper
    // fails.
    drive::click(FrmTrajec::get().Image6);
    HELPER_VERIFY(frmVoir::get().visibleNow());
    return true;
}

// Each value selects one branch of the switch in everyWayOutUnloadsOnlyTheAdvice; CloseBox is the
// only one that closes the window directly instead of sending input.
enum class Closing { Click, Enter, KeypadEnter, Space, AltK, CloseBox };

} // namespace

// Lets QTest::addColumn<Closing> and QFETCH carry the enum in test data rows.
Q_DECLARE_METATYPE(Closing)

class VoirTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsDefinitionAndOkFocused();
    void okIsTheOnlyStopOfTheTabOrder();
    void everyWayOutUnloadsOnlyTheAdvice_data();
    void everyWayOutUnloadsOnlyTheAdvice();
    void otherKeysLeaveItOpen_data();
    void otherKeysLeaveItOpen();
    void theAdviceAloneEndsTheProgramWhenClosed();
};

void VoirTest::opensWithItsDefinitionAndOkFocused()
{
    fakes::Session s;
    QVERIFY(openAdvice());
    frmVoir& v = frmVoir::get();
    QCOMPARE(v.caption(), QStringLiteral("Regarder sans risque les éclipses"));
    QCOMPARE(v.scaleWidth(), 5310.0f);
    QCOMPARE(v.scaleHeight(), 4215.0f);
    const Qt::WindowFlags flags = v.window()->windowFlags();
    QVERIFY(flags & Qt::Tool);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    // The texts, blanks and slips included.
    const std::pair<rt::Label*, const char*> texts[] = {
        {&v.Label7, "Il ne faut pas prendre a la légère la sécurité de vos yeux, cela peut causer de grands "
                    "dommages  ."},
        {&v.Label6, "N'héssayez pas de vous en fabriquer, achetez en, ou procurez les vous par de organismes "
                    "officiels."},
        {&v.Label5, "Pour pouvoir apprécier totalement les éclipses de soleil, il faut protéger ses yeux par des "
                    "lunettes."},
        {&v.Label4, "OU"},
        {&v.Label3, "Les diapos sont a proscrire !!"},
        {&v.Label2, "Elastique"},
        {&v.Label1, "Utilisez des lunettes officielles        "},
    };
    for (const auto& [label, text] : texts)
        QCOMPARE(label->caption(), QString::fromUtf8(text));
    QCOMPARE(v.Command1.caption(), QStringLiteral("O&K"));
    QCOMPARE(v.Image1.picture()->image().size(), QSize(224, 139));
    // The drawing's ground is the window grey, so the pointer lines run on.
    QCOMPARE(v.Image1.picture()->image().pixel(0, 0), qRgb(192, 192, 192));
    QCOMPARE(v.Line1.stored().borderColor, 0x00000000u);
    QCOMPARE(drive::focused(v), &v.Command1);
    // The map stays usable under it.
    QVERIFY(FrmTrajec::get().enabledNow());
    QVERIFY(FrmTrajec::get().visibleNow());
}

void VoirTest::okIsTheOnlyStopOfTheTabOrder()
{
    fakes::Session s;
    QVERIFY(openAdvice());
    frmVoir& v = frmVoir::get();
    // With Command1 as the only focus stop, Tab, Backtab and Tab again must each land back on it.
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab}) {
        drive::key(v, k);
        QCOMPARE(drive::focused(v), &v.Command1);
    }
}

void VoirTest::everyWayOutUnloadsOnlyTheAdvice_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("click") << Closing::Click;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("keypad Enter") << Closing::KeypadEnter;
    QTest::newRow("Space") << Closing::Space;
    QTest::newRow("Alt+K") << Closing::AltK;
    QTest::newRow("close box") << Closing::CloseBox;
}

void VoirTest::everyWayOutUnloadsOnlyTheAdvice()
{
    QFETCH(Closing, closing);
    fakes::Session s;
    QVERIFY(openAdvice());
    frmVoir& v = frmVoir::get();
    switch (closing) {
    case Closing::Click: drive::click(v.Command1); break;
    case Closing::Enter: drive::key(v, Qt::Key_Return); break;
    // The keypad Enter needs KeypadModifier to differ from the Return key sent in the previous
    // branch.
    case Closing::KeypadEnter: drive::key(v, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Closing::Space: drive::key(v, Qt::Key_Space); break;
    // Alt+K matches the mnemonic in the caption "O&K", where the ampersand marks K.
    case Closing::AltK: drive::key(v, Qt::Key_K, Qt::AltModifier); break;
    case Closing::CloseBox: v.window()->close(); break;
    }
    QVERIFY(!v.isLoaded());
    FrmTrajec& m = FrmTrajec::get();
    QVERIFY(m.visibleNow() && m.enabledNow());
    QVERIFY(Form1::get().visibleNow() && Form1::get().enabledNow());
    QVERIFY(!s.ended());
    // The next opening is the same page again, "O&K" focused.
    drive::activate(m);
    drive::click(m.Image6);
    QVERIFY(v.visibleNow());
    QCOMPARE(drive::focused(v), &v.Command1);
}

void VoirTest::otherKeysLeaveItOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Escape, K without Alt, and Alt+O all differ from the closing inputs above; in particular O
    // is not the mnemonic letter, so Alt+O must leave the advice open.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("K alone") << int(Qt::Key_K) << int(Qt::NoModifier);
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
}

void VoirTest::otherKeysLeaveItOpen()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    fakes::Session s;
    QVERIFY(openAdvice());
    frmVoir& v = frmVoir::get();
    drive::key(v, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(v.visibleNow());
}

void VoirTest::theAdviceAloneEndsTheProgramWhenClosed()
{
    fakes::Session s;
    QVERIFY(openAdvice());
    // The map and the main window went first; the advice is the last window.
    drive::click(FrmTrajec::get().Image3);
    Form1::get().window()->close();
    QVERIFY(!s.ended());
    drive::activate(frmVoir::get());
    drive::click(frmVoir::get().Command1);
    QVERIFY(s.ended());
}

QTEST_MAIN(VoirTest)
#include "tst_voir.moc"
