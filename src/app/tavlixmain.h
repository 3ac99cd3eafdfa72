#pragma once

#include <functional>

class TavlixVinduer;

// The program as its main() runs it: the application object, the windows on the
// user's data folder and the event loop. vist, when given, is run once the windows
// are asked to show, before the event loop: the start-up benchmark and test watch
// the program there, as users start it.
int tavlixMain(int argc, char* argv[], const std::function<void(TavlixVinduer&)>& vist = {});
