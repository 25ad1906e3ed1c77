#define QTEST_QPA_MOUSE_HANDLING
#include "fixture_forms.h"
#include "runtime/look.h"
#include "runtime/message_box.h"
#include "runtime/services.h"
#include "runtime/view.h"
#include "tests/support/box_over.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

// The message boxes as they come up on screen.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { rt::applyClassicLook(); }   // the program's own small font
    void wideEnoughForItsTitle_data();
    void wideEnoughForItsTitle();
    void windowsTakeNoInputWhileABoxIsUp();
};

// Every box the windows raise, each with its own title, beside the shortest
// prompt it comes with: the title bar shows the title whole.
void MessageBoxTest::wideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("title");
    const QString units = QStringLiteral("Vitesse de la lumière :\n\r300 000 km/s\n\r\n\rVitesse du son :\n\r340 m/s"
                                         "\n\r\n\rPerimètre moyen de la Terre :\n\r40 000 km");
    QTest::newRow("units") << units << 64 << QStringLiteral("Information de unitées");
    QTest::newRow("how to") << QStringLiteral("Commencez par définir un milieu de propagation (Vide, Air...), puis "
                                              "s'inscrit la vitesse de propagation de la lumière dans le milieu choisi.")
                            << 0 << QStringLiteral("Marche à suivre");
    QTest::newRow("no medium") << QStringLiteral("Vous devez d'abord définir un milieu (Vide, Air, Eau, Verre ou Diamant)")
                               << 0 << QStringLiteral("Erreur");
    QTest::newRow("help viewer") << QStringLiteral("Le fichier d'aide ne peut pas être affiché : le programme d'aide "
                                                   "n'a pas pu être lancé.")
                                 << 16 << QStringLiteral("Erreur");
    QTest::newRow("a lecture is up") << QStringLiteral("Vous devez d'abord quitter la fenêtre") << 16
                                     << QStringLiteral("Attention");
    QTest::newRow("lab warning") << QStringLiteral("La vitesse du vaisseau n'est pas un nombre valable !") << 0
                                 << QStringLiteral("Attention");
    QTest::newRow("no time yet") << QStringLiteral("Veuillez d'abord calculer l'espace de temps séparant la vision "
                                                   "et le bruit de l'éclair, à l'aide du bouton situé ci-dessus")
                                 << 0 << QStringLiteral("Attention");
    QTest::newRow("hidden tip") << QStringLiteral("Bravo ! Vous avez trouvez une astuce ...") << 0
                                << QStringLiteral("Tips");
    QTest::newRow("tips not restored") << QStringLiteral("Impossible de réactiver les trucs du jour : le fichier n'a "
                                                         "pas pu être copié.")
                                       << 16 << QStringLiteral("Erreur");
}

void MessageBoxTest::wideEnoughForItsTitle()
{
    QFETCH(QString, prompt);
    QFETCH(int, buttons);
    QFETCH(QString, title);
    const std::unique_ptr<QMessageBox> box = rt::makeMessageBox(prompt, buttons, title, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->windowTitle(), title);
    // The title in a bold desktop face no smaller than 10 points, and room
    // beside it for the bar's icon and three buttons, each at least as wide
    // as the text is high.
    QFont bold(QStringLiteral("Sans Serif"));
    bold.setBold(true);
    bold.setPointSizeF(std::max(QApplication::font().pointSizeF(), 10.0));
    const QFontMetrics fm(bold);
    const int needed = fm.horizontalAdvance(title) + 4 * fm.height();
    QVERIFY2(box->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(needed)));
}

// A box is modal: the clicks and keys a user gives another window while it
// is up reach no procedure, then or after.
void MessageBoxTest::windowsTakeNoInputWhileABoxIsUp()
{
    fakes::Session s;
    rt::services().messages = rt::realServices().messages;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    QWidget* window = f.window();
    bool aMessageBox = false;
    QStringList seenWhileUp;
    QVERIFY(drive::withBoxOver(f, [&](QWidget* box) {
        aMessageBox = qobject_cast<QMessageBox*>(box);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, drive::pointOf(f.CmdOK));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, drive::pointOf(f.Image1));
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        seenWhileUp = f.log;
    }));
    QCoreApplication::processEvents();
    QVERIFY(aMessageBox);
    QCOMPARE(seenWhileUp, QStringList());
    QCOMPARE(f.log, QStringList());
    QVERIFY(f.Image1.visible());
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
