#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

class DesktopUIManager;

// The audience debug panel, shown while a streamer session is open: manual pushes, switching the
// client to the viewer's side, and a log.
class TwitchDebugPanel : public Component {
public:
    // Read by nothing: a viewer's token and channel come from the client's own store.
    Handle<GameObject> tokenField, channelNameField;
    Handle<GameObject> logText;
    Handle<DesktopUIManager> hud;

    // Marks a streamer push due.
    void PushStreamer();
    // Asks the world for a viewer suggestion; the answer is not shown.
    void PushViewer();
    // The client plays the viewer's side.
    void Connect();
    void ClearLog();
    void AddLogMessage(const std::string& m);
    void FakePayload() {}

    std::string LogShown() const;
};

}  // namespace vz::game
