// vuzazev-levels: writes the campaign's level files and stored solutions from the world
// descriptions in tools/levels/, and proves each shipped solution wins.
//
//   vuzazev-levels generate [--out DATA_DIR] [WORLD_FILE...]
//   vuzazev-levels check [--data DATA_DIR] [WORLD_FILE...]

#include "app/lib/LevelTool.h"

int main(int argc, char** argv) { return vz::game::LevelTool::Main(argc, argv); }
