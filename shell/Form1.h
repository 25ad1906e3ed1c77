#pragma once
// The main window. (Its control table and procedures are being written.)
#include "runtime/program.h"

class Form1 final : public rt::FormOf<Form1> {
public:
    rt::Menu fichier{this, {.name = "fichier", .caption = "&Fichier"}};
    rt::Menu mnuTips{this, {.name = "mnuTips", .container = &fichier,
                            .caption = "Réactiver \"Truc du jour\" au démarrage", .enabled = false}};
    Form1();
};
