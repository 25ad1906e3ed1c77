#pragma once
// Every window of the program, each made (not loaded) on the way.
#include <vector>

namespace rt {
class Form;
}

std::vector<rt::Form*> everyWindow();
