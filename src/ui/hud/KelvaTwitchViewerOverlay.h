#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// The cover over a viewer's level until the streamer's bridge is in: connect, connecting,
// download, downloading, and the last error.
class KelvaTwitchViewerOverlay : public Component {
public:
    Handle<GameObject> connectingLabel, errorLabel, connectButton, downloadButton;

    // The builder gives a new overlay its connect look once its elements are wired.
    void SetCanConnect();
    void SetConnecting();
    void SetCanDownload();
    void SetDownloading();
    void ShowError(const std::string& errorString);

private:
    void Look(const char* connecting, bool connect, bool download);
};

}  // namespace vz::game
