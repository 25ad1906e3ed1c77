#pragma once
// What the layers below the program learn of it before any window opens: the
// pictures built into it, and which window is the main one, the one the
// others come back to. Starting the program does it, and so does every fresh
// program a test starts.
void wireLumivex();
