#pragma once

namespace vz {

// Developer scenes "AudienceTest.<Look>": the HUD over the first level test scene with a local
// audience client (no service), opened on one look of the viewer's HUD ("Connect", "Connecting",
// "Downloading", "NoPayload", "Editing", "Cooldown", "Banned") or on the streamer's panels
// ("Streamer").
void RegisterAudienceTestScenes();

}  // namespace vz
