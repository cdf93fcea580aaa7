#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vz::game {

// The live stress gauge of a run: a bar that grows with the highest stress of the bridge, green at
// rest turning red at breaking point, with the value in percent. It slides open (its container
// grows to 120 x 64 and fades in) when a run starts and shuts when it stops, on real time.
class LiveStressIndicator : public Component {
public:
    static constexpr float kWidth = 120.0f;
    static constexpr float kOpenHeight = 64.0f;
    static constexpr float kAnimationDuration = 0.2f;

    Handle<GameObject> container;
    Handle<GameObject> fillBar;
    Handle<GameObject> text;
    bool showing = false;

    void Start() override;
    void AnimateIn();
    void AnimateOut();
    void Show(float duration);
    void Hide(float duration);
    // value as a fraction, 1 = breaking; neither clamped nor rounded but for the text's one decimal.
    void SetStressPercentage(float value);

    // The bar's colour for a stress fraction: hue (1 - value) * 0.35 of a turn, saturation and
    // value 0.7.
    static Color ColorForStress(float value);
    // Hue as a fraction of a full turn; sectors beyond -1..6 give black.
    static Color HSVToRGB(float h, float s, float v);
    // "50.0%".
    static std::string TextForStress(float value);

private:
    void Animate(float height, float alpha, float duration);
};

}  // namespace vz::game
