#include "shell/Form1.h"

Form1::Form1()
    : FormOf({.name = "Form1", .caption = "Lumivex v2.2", .border = rt::Border::FixedSingle,
              .clientWidth = 6030, .clientHeight = 4140, .backColor = 0x00000000})
{
}

void showMainWindow() { Form1::get().Show(); }
