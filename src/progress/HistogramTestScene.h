#pragma once

namespace vz::game {

// The developer scene "HistogramTest": budget histograms as the level-complete panel shows them,
// one from the bundled statistics (the first campaign level's held bridges), one hand-made with bins
// above the budget, and the offline and tutorial warnings.
void RegisterHistogramTestScene();

}  // namespace vz::game
