// vuzazev-levels: writes the campaign's level files and stored solutions from the world
// descriptions in tools/levels/, proves each shipped solution wins, and looks for a level's
// cheapest bridge.
//
//   vuzazev-levels generate [--out DATA_DIR] [WORLD_FILE...]
//   vuzazev-levels check [--data DATA_DIR] [WORLD_FILE...]
//   vuzazev-levels solve LEVEL [--out DATA_DIR] [WORLD_FILE...]
//   vuzazev-levels sheet --out FILE.png [--data DATA_DIR] [--at SECONDS] [WORLD_FILE...]

#include "app/lib/LevelTool.h"

int main(int argc, char** argv) { return vz::game::LevelTool::Main(argc, argv); }
