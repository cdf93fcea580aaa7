#include "engine/time/Time.h"

namespace vz {

void Time::Reset() { s_ = State{}; }

}  // namespace vz
