/*
 * Form1 holds every control as a member built with the form as owner, so the controls come up in
 * declaration order and go with the form. Each submenu names an earlier menu as its container,
 * which makes the menus a tree under three top-level entries: fichier, gfhj and mnuHis. The
 * private handlers are each named after a control and one of its events. The declared layout puts
 * the picture buttons in a strip across the top and the title picture just under it, with the
 * planet hotspots, the credit line and the exit door all inside the title picture.
 */
#pragma once
// The main window: the strip of picture buttons, the title picture and the
// menus from which every other part of Lumivex is opened; also the credit
// line's spaceship, the exit door and the shrinking farewell.
#include "runtime/program.h"

// Passes its own type to FormOf, and final closes it to further derivation.
class Form1 final : public rt::FormOf<Form1> {
public:
    // Front-most first. The buttons are windowed, so they lie above the pictures.
    rt::Timer Timer1{this, {.name = "Timer1", .enabled = false, .interval = 50}};
    // The tab order runs Command1, Command2, Command5, Command4, so the help button comes before
    // the about button although it lies to its right.
    rt::CommandButton Command5{this, {.name = "Command5", .left = 4560, .top = 0, .width = 1470, .height = 855,
                                      .caption = "Fichier d'aide", .picture = "form1.helpButton",
                                      .tabIndex = 3, .graphical = true}};
    rt::CommandButton Command4{this, {.name = "Command4", .left = 3120, .top = 0, .width = 1455, .height = 855,
                                      .caption = "A propos de...", .picture = "form1.infoButton",
                                      .tabIndex = 4, .graphical = true}};
    rt::CommandButton Command2{this, {.name = "Command2", .left = 1560, .top = 0, .width = 1575, .height = 855,
                                      .caption = "Expériences sidérales", .picture = "form1.boltButton",
                                      .tabIndex = 2, .graphical = true}};
    // Each visible button overlaps its neighbour by 15: Command1 ends at 1575 while Command2
    // starts at 1560. Command5 ends at 4560 + 1470 = 6030, the title picture's width.
    rt::CommandButton Command1{this, {.name = "Command1", .left = 0, .top = 0, .width = 1575, .height = 855,
                                      .caption = "Théorie de Lorentz", .picture = "form1.personaButton",
                                      .tabIndex = 1, .graphical = true}};
    // Never seen: it sits behind Command1 and opens the tab order.
    rt::CommandButton Command3{this, {.name = "Command3", .left = 720, .top = 360, .width = 255, .height = 255,
                                      .caption = "Command3", .tabIndex = 0}};
    // Hotspots over the planets of the title picture.
    rt::Label Label3{this, {.name = "Label3", .left = 4560, .top = 3480, .width = 495, .height = 495,
                            .tabIndex = 7, .transparent = true, .toolTip = "Mars"}};
    // With no caption and a transparent back, only the tooltip shows. This box runs from 120 to
    // 615 across and from 960 to 1335 down, inside the title picture that starts at 840.
    rt::Label Label2{this, {.name = "Label2", .left = 120, .top = 960, .width = 495, .height = 375,
                            .tabIndex = 6, .transparent = true, .toolTip = "Vénus"}};
    // Tab indexes 5 to 7 put the hotspots right after the buttons, in the order Terre, Vénus,
    // Mars.
    rt::Label Label1{this, {.name = "Label1", .left = 240, .top = 3120, .width = 615, .height = 495,
                            .tabIndex = 5, .transparent = true, .toolTip = "Terre"}};
    // The spaceship waits far off to the left until the credit line sends it.
    rt::Image Image6{this, {.name = "Image6", .left = -10000, .top = 2040, .width = 975, .height = 225,
                            .picture = "form1.ship"}};
    // Same place and size as DorvRouge below, but hidden. Because it is declared first it lies in
    // front, so showing it covers the red line without moving anything.
    rt::Image DorvJaune{this, {.name = "DorvJaune", .left = 2160, .top = 3360, .width = 2400, .height = 195,
                               .picture = "form1.creditYellow", .visible = false, .toolTip = "Programmeur"}};
    // The credit line seen at start; DorvRouge_MouseDown and DorvRouge_MouseUp are named for its
    // press and release.
    rt::Image DorvRouge{this, {.name = "DorvRouge", .left = 2160, .top = 3360, .width = 2400, .height = 195,
                               .picture = "form1.creditRed", .toolTip = "Programmeur"}};
    // Image2 lies in front of Image5 on the same 540 by 540 square, so the raised door shows while
    // both are visible. Only Image2 has handlers declared for it.
    rt::Image Image2{this, {.name = "Image2", .left = 5400, .top = 3480, .width = 540, .height = 540,
                            .picture = "form1.doorRaised", .toolTip = "Quitter"}};
    rt::Image Image5{this, {.name = "Image5", .left = 5400, .top = 3480, .width = 540, .height = 540,
                            .picture = "form1.doorPressed"}};
    // Declared last, so it lies behind everything. It starts at 840, which is 15 above the bottom
    // of the 855-high button strip.
    rt::Image Image1{this, {.name = "Image1", .left = 0, .top = 840, .width = 6030, .height = 3300,
                            .picture = "form1.title"}};

    // Top-level: it has no container.
    rt::Menu fichier{this, {.name = "fichier", .caption = "&Fichier"}};
    rt::Menu loren{this, {.name = "loren", .container = &fichier, .caption = "La théorie de &Lorentz"}};
    // The shortcut letter is given apart from the & letter of the caption; for App both are A.
    rt::Menu App{this, {.name = "App", .container = &loren, .caption = "&Application...", .shortcut = 'A'}};
    rt::Menu Expl{this, {.name = "Expl", .container = &loren, .caption = "&Explication...", .shortcut = 'E'}};
    rt::Menu jgkm{this, {.name = "jgkm", .container = &loren, .caption = "Ai&de approfondi"}};
    rt::Menu h{this, {.name = "h", .container = &fichier, .caption = "&Expériences sidérales..."}};
    rt::Menu MnuEc{this, {.name = "MnuEc", .container = &h, .caption = "&Distance des éclairs...", .shortcut = 'D'}};
    rt::Menu MnuOm{this, {.name = "MnuOm", .container = &h, .caption = "&Plus rapide que son ombre", .shortcut = 'P'}};
    rt::Menu gj{this, {.name = "gj", .container = &h, .caption = "&Conversion sidérale", .shortcut = 'C'}};
    rt::Menu jkg{this, {.name = "jkg", .container = &h, .caption = "Compte à &rebours", .shortcut = 'R'}};
    rt::Menu mnuLum{this, {.name = "mnuLum", .container = &fichier, .caption = "&Infos sur la lumière"}};
    rt::Menu dg{this, {.name = "dg", .container = &fichier, .caption = "-"}};
    // Greyed while there is no parked tip file to bring back; the tip window
    // turns it on when it parks the file.
    rt::Menu mnuTips{this, {.name = "mnuTips", .container = &fichier,
                            .caption = "Réactiver \"Truc du jour\" au démarrage", .enabled = false}};
    rt::Menu lmj{this, {.name = "lmj", .container = &fichier, .caption = "-"}};
    rt::Menu fj{this, {.name = "fj", .container = &fichier, .caption = "&A propos de ..."}};
    rt::Menu hgk{this, {.name = "hgk", .container = &fichier, .caption = "-"}};
    rt::Menu fdf{this, {.name = "fdf", .container = &fichier, .caption = "&Quitter"}};
    rt::Menu gfhj{this, {.name = "gfhj", .caption = "&Eclipse"}};
    rt::Menu fd{this, {.name = "fd", .container = &gfhj, .caption = "&Compte à rebours"}};
    rt::Menu gh{this, {.name = "gh", .container = &gfhj, .caption = "&Trajectoire de l'éclipse"}};
    rt::Menu kgj{this, {.name = "kgj", .container = &gfhj, .caption = "&Aperçu de l'éclipse"}};
    rt::Menu mnuHis{this, {.name = "mnuHis", .caption = "&Conférences"}};
    rt::Menu mnubig{this, {.name = "mnubig", .container = &mnuHis, .caption = "&du Big-Bang à nos jours..."}};
    // The member is mnua but its .name is "mnuà", so anything that looks this menu up by name
    // needs the accented spelling.
    rt::Menu mnua{this, {.name = "mnuà", .container = &mnuHis, .caption = "de nos &jours à..."}};

    Form1();

private:
    void Form_Load();
    // Opening the other windows.
    void Command1_Click();
    void App_Click();
    void Expl_Click();
    void Command2_Click();
    void MnuEc_Click();
    void MnuOm_Click();
    void gj_Click();
    void jkg_Click();
    void fd_Click();
    void mnuLum_Click();
    void gh_Click();
    void kgj_Click();
    void Command4_Click();
    void fj_Click();
    void mnubig_Click();
    void mnua_Click();
    void Command3_Click();
    // The help viewer and the tips of the day.
    void Command5_Click();
    void jgkm_Click();
    void mnuTips_Click();
    // Spaceship, exit door and the quit.
    void DorvRouge_MouseDown(int button, int shift, float x, float y);
    void DorvRouge_MouseUp(int button, int shift, float x, float y);
    void Timer1_Timer();
    // Image5, with the pressed door, waits under Image2 for the press and release handled here.
    void Image2_MouseDown(int button, int shift, float x, float y);
    void Image2_MouseUp(int button, int shift, float x, float y);
    void fdf_Click();
};

