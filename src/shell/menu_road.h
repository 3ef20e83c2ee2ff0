#pragma once

namespace tk {
class Program;
}

namespace shell {

// How a screen goes back to the main menu. The editions differ: the 450-question menu needs its
// advertisement timer switched on, the 405-question menu restarts its advertisement itself.
using MenuRoad = void (*)(tk::Program&);

}  // namespace shell
