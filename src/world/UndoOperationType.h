#pragma once

#include <cstdint>

namespace vz::game {

// What an undo step did to its elements; UndoQueueBehaviourScript names it as its own.
enum class UndoOperationType : int32_t { Create = 0, Delete = 1, Move = 2, Split = 3, Count = 4 };

}  // namespace vz::game
