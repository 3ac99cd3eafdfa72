#pragma once

#include "wavplayer.h"

#include <memory>

// The system's wave output (winmm), which every Windows has: PCM in the file's own
// format through the wave mapper, with a volume of the program's own.
std::unique_ptr<PcmOutput> waveOutOutput();
