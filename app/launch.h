#pragma once
// Starts Lumivex in the running application: the look its windows were drawn
// for, its own rule for ending, then the tip of the day, whose load shows the
// main window. Returns false when the program has ended already.
bool launchLumivex();
