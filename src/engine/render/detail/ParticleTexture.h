#pragma once

#include <memory>

namespace vz {
class Texture2D;
}

namespace vz::detail {

// A soft white disc that fades out to its edge: the default look of a particle.
std::shared_ptr<Texture2D> ParticleTexture();

}  // namespace vz::detail
