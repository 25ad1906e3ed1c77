/*
 * Declares three test windows built on rt::FormOf: FrmFixture with one control of most kinds,
 * FrmOther with a single label, and FrmChoices with the list and choice controls. Each control is
 * a member whose definition gives its name, position, size and starting state. Each constructor
 * then attaches lambdas to the window's and controls' events, and these lambdas append to the
 * window's log, moves or counters. Tests run the window and then compare those records, so they
 * see which procedures ran and in what order.
 */
#pragma once
// Small windows that exercise the runtime the way the program's windows do.
#include "runtime/program.h"

#include <QStringList>

// A window with one control of most kinds; it records what its procedures saw.
class FrmFixture final : public rt::FormOf<FrmFixture> {
public:
    // The Tick handler swaps the interval between 200 and 500 on each tick, so a test can tell
    // successive ticks apart by the interval they leave.
    rt::Timer Timer1{this, {.name = "Timer1", .interval = 200}};
    // Tab indices run CmdHidden 0, Text1 1, CmdOK 2, CmdCancel 3. The control first in that order
    // starts invisible.
    rt::CommandButton CmdOK{this, {.name = "CmdOK", .left = 3000, .top = 120, .width = 1200, .height = 375,
                                   .caption = "&OK", .tabIndex = 2, .isDefault = true}};
    rt::CommandButton CmdCancel{this, {.name = "CmdCancel", .left = 3000, .top = 600, .width = 1200, .height = 375,
                                       .caption = "Annuler", .tabIndex = 3, .cancel = true}};
    rt::CommandButton CmdHidden{this, {.name = "CmdHidden", .left = 3000, .top = 1080, .width = 1200, .height = 375,
                                       .caption = "Caché", .visible = false, .tabIndex = 0}};
    rt::TextBox Text1{this, {.name = "Text1", .left = 120, .top = 120, .width = 1500, .height = 285, .tabIndex = 1}};
    rt::Label Label1{this, {.name = "Label1", .left = 120, .top = 600, .width = 1500, .height = 255,
                            .caption = "Label1", .transparent = true}};
    // Image1 and Image2 are given the same picture name.
    rt::Image Image1{this, {.name = "Image1", .left = 120, .top = 1080, .width = 480, .height = 480,
                            .picture = "form1.icon"}};
    rt::Image Image2{this, {.name = "Image2", .left = 720, .top = 1080, .width = 480, .height = 480,
                            .picture = "form1.icon"}};
    rt::Shape Shape1{this, {.name = "Shape1", .left = 1320, .top = 1080, .width = 480, .height = 480}};
    rt::Menu mnuFile{this, {.name = "mnuFile", .caption = "&Fichier"}};
    // mnuGo sits inside mnuFile through its container and carries the shortcut 'A'.
    rt::Menu mnuGo{this, {.name = "mnuGo", .container = &mnuFile, .caption = "&Aller", .shortcut = 'A'}};

    FrmFixture()
        : FormOf({.name = "FrmFixture", .caption = "Fixture", .border = rt::Border::FixedSingle,
                  .clientWidth = 4500, .clientHeight = 2400})
    {
        Load = [this] { ++loads; };
        CmdOK.Click = [this] { log << "OK"; };
        CmdCancel.Click = [this] { log << "Cancel"; };
        CmdHidden.Click = [this] { log << "Hidden"; };
        // The press hides Image1 inside its own handler. Whether "Image1 up" is logged then shows
        // where the release goes once the pressed control is gone.
        Image1.MouseDown = [this](int b, int, float, float) {
            log << QStringLiteral("Image1 down %1").arg(b);
            Image1.setVisible(false);
        };
        Image1.MouseUp = [this](int b, int, float, float) { log << QStringLiteral("Image1 up %1").arg(b); };
        // Pointer moves go to moves rather than log, so tests of clicks and keys can compare log
        // exactly however the pointer travelled.
        Label1.MouseMove = [this](int, int, float, float) { moves << "Label1 move"; };
        MouseMove = [this](int, int, float x, float y) { moves << QStringLiteral("Form move %1 %2").arg(x).arg(y); };
        // The key code is taken by reference. Writing ',' into it replaces a typed '.' with a
        // comma before the runtime goes on with the key.
        Text1.KeyPress = [](int& k) {
            if (k == '.')
                k = ',';
        };
        Timer1.Tick = [this] {
            ++ticks;
            Timer1.setInterval(Timer1.interval() == 200 ? 500 : 200);
        };
        mnuGo.Click = [this] { log << "Aller"; };
    }

    // loads counts runs of Load, so a test can check it ran once per loading.
    int loads = 0;        // window-level variables
    int ticks = 0;
    QStringList log;
    QStringList moves;    // pointer movements, apart from the rest
};

// A second window, so tests can involve more than one form.
class FrmOther final : public rt::FormOf<FrmOther> {
public:
    rt::Label Label1{this, {.name = "Label1", .left = 0, .top = 0, .width = 1000, .height = 255, .caption = "Autre"}};
    FrmOther() : FormOf({.name = "FrmOther", .caption = "Autre", .clientWidth = 2000, .clientHeight = 1000}) {}
};

// The list-like and choice controls, each recording its Click.
class FrmChoices final : public rt::FormOf<FrmChoices> {
public:
    // The caption "Milieu" is the text shown while nothing is picked; it is not one of the items,
    // and listIndex is -1 at load.
    rt::ComboBox Combo1{this, {.name = "Combo1", .left = 120, .top = 120, .width = 1935, .height = 315,
                               .caption = "Milieu", .items = {"Vide", "Air", "Eau"}, .tabIndex = 0}};
    rt::ListBox List1{this, {.name = "List1", .left = 120, .top = 600, .width = 1575, .height = 1200,
                             .items = {"Abbeville", "Agen", "Aix-en-Provence", "Ajaccio", "Albi", "Alençon", "Amiens",
                                       "Angers", "Angoulême", "Annecy"},
                             .tabIndex = 1}};
    rt::CheckBox Check1{this, {.name = "Check1", .left = 2400, .top = 120, .width = 2000, .height = 315,
                               .caption = "&Afficher", .tabIndex = 2, .value = 1}};
    rt::Frame Frame1{this, {.name = "Frame1", .left = 2400, .top = 600, .width = 2000, .height = 1200,
                            .caption = "Unité", .tabIndex = 3}};
    // Metre and Kilo share Frame1 as their container. Choosing one clears the other, as the
    // choices test checks.
    rt::OptionButton Metre{this, {.name = "Metre", .container = &Frame1, .left = 120, .top = 240, .width = 1500,
                                  .height = 255, .caption = "Mètres", .tabIndex = 4}};
    rt::OptionButton Kilo{this, {.name = "Kilo", .container = &Frame1, .left = 120, .top = 600, .width = 1500,
                                 .height = 255, .caption = "&Kilomètres", .tabIndex = 5}};
    // Value and max are both 100, so the thumb starts at one end of its range.
    rt::Slider Slider1{this, {.name = "Slider1", .left = 4600, .top = 0, .width = 630, .height = 2000,
                              .tabIndex = 6, .value = 100, .min = 0, .max = 100}};
    rt::TabStrip Tabs{this, {.name = "Tabs", .left = 120, .top = 1900, .width = 4000, .height = 600,
                             .items = {"Un", "Deux", "Trois"}, .tabIndex = 7}};

    FrmChoices()
        : FormOf({.name = "FrmChoices", .caption = "Choix", .border = rt::Border::FixedSingle,
                  .clientWidth = 5400, .clientHeight = 2600})
    {
        Combo1.Click = [this] { log << "Combo " + Combo1.text(); };
        List1.Click = [this] { log << "List " + List1.text(); };
        Check1.Click = [this] { log << QStringLiteral("Check %1").arg(Check1.value()); };
        Metre.Click = [this] { log << "Metre"; };
        Kilo.Click = [this] { log << "Kilo"; };
        Slider1.Scroll = [this] { log << QStringLiteral("Scroll %1").arg(Slider1.value()); };
        // selectedIndex counts from 1: the first tab reads 1, and clicking the third reads 3.
        Tabs.Click = [this] { log << QStringLiteral("Tab %1").arg(Tabs.selectedIndex()); };
    }
    QStringList log;
};
