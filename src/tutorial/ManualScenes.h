#pragma once

namespace vz::game {

// Scenes for looking at the manual and for making its pictures with headless screenshots:
//   "Manual"          the manual open on its first chapter over an empty world;
//   "ManualVehicles"  the manual open on the vehicle chapter;
//   "ManualChapter2" … "ManualChapter10"  the manual open on that chapter (counted from 1);
//   "ManualPicture-building", "-materials", "-run", "-collapse", "-drawbridge": small bridges built
//   through the world controller on two banks, in the editing view or (run, collapse) during a run.
// tools/gen_manual_pictures.sh turns the picture scenes into data/Manual/*.png.
void RegisterManualScenes();

}  // namespace vz::game
