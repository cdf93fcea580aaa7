#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "engine/math/Vector2.h"

namespace vz::game {

// The bridge editor and simulation controller of the world scene. Only the records, enumerations and
// prices that the shared core relies on live here so far.
class WorldBehaviourScript : public Singleton<WorldBehaviourScript> {
public:
    // The drawing tool, written to files as an integer.
    enum class BrushType : int32_t {
        BrushRoad = 0,
        BrushSegment = 1,  // wood
        BrushSegmentStrong = 2,  // steel
        BrushDelete = 3,
        BrushPiston = 4,  // hydraulic
        BrushMove = 5,
        BrushRope = 6,
        BrushSuspension = 7,
        BrushSuspensionSegment = 8,
        BrushCableStrong = 9,  // steel cable
        BrushLineTracer = 10,
        BrushHydraulicController = 11,
        BrushSelect = 12,
        BrushCount = 13
    };

    enum class Direction : int32_t { Right = 0, Left = 1, Unknown = 2 };

    // One saved bridge element. Elements refer to each other by object id only, never to live objects.
    struct ObjectSaveParameters {
        // A BaseGamePiece::ObjectType value: Anchor 0, Road 1, Segment 2 (wood), SegmentStrong 3
        // (steel), Piston 4, Rope 5, Suspension 6, SuspensionSegment 7, CableStrong 8 (steel cable).
        int32_t objectType = 0;
        Vector2 origin;
        int32_t id = 0;
        int32_t anchorAID = 0;
        int32_t anchorBID = 0;
        // The owning suspension's id; the save reader leaves 0 when the text has none.
        int32_t parentID = 0;
        bool splitForDrawBridge = false;
        bool inverse = false;
        float rate = 0.0f;
        int32_t splitAID = -1;
        int32_t splitBID = -1;
        bool isKinematic = false;

        ObjectSaveParameters() = default;
        ObjectSaveParameters(int32_t id_, int32_t anchorAID_, int32_t anchorBID_, Vector2 origin_, int32_t objectType_)
            : objectType(objectType_), origin(origin_), id(id_), anchorAID(anchorAID_), anchorBID(anchorBID_), parentID(-1) {}
    };

    // Price per metre of a brush times the length; 0 for brushes without a price.
    static float GetFloatCostFor(BrushType brush, float length);
    // The same truncated toward zero: each piece is truncated on its own before prices are summed.
    static int32_t GetCostFor(BrushType brush, float length);
};

}  // namespace vz::game
