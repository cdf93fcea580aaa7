#pragma once

namespace vz {

// Developer scenes "ResultsTest.<Screen>": the in-level HUD over the first level test scene playing
// as "Easy_001", opened on one of its result screens or panels: Win (three stars, statistics and
// histogram), Fail (the retry panel), Info (an info box and the error box), Description (the level
// description at the start), DescriptionRun (the description during a run, groups lit), Notice
// (a one-time notice), Quit (the quit question), Clear (the clear question) and Load (the load
// dialog over two of the level's saves and its automatic slots, with the selected one's preview).
void RegisterResultsTestScenes();

}  // namespace vz
