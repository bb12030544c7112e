#pragma once

#include "app/cerceve/modul.h"

#include <memory>
#include <vector>

class TfrmListeMain;

namespace shell {

// The subsystems of the program, one module each: the one place that lists them.
std::vector<std::unique_ptr<Modul>> programModulleri();

// Assembles the program in the frame: every module registers its pages, commands, timers and
// services, then looks up what it needs, then the frame checks its own needs. A missing service or
// module raises its error (EksikHizmet, std::logic_error) here, at start.
void programiKur(TfrmListeMain &frame, std::vector<std::unique_ptr<Modul>> moduller);

} // namespace shell
