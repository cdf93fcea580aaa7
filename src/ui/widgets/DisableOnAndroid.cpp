/*
 * Checks the platform at run time in Awake; on other platforms the object is left as it is.
 */
#include "ui/widgets/DisableOnAndroid.h"

#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void DisableOnAndroid::Awake() {
    if (Application::platform() == "Android") gameObject()->SetActive(false);
}

}  // namespace vz::game
