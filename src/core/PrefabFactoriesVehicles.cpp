// The vehicle templates: side views facing +x, standing on y = 0, with their wheels as children
// tagged "Wheel" under a root tagged "Vehicle". Each build function ends by handing the look to the
// vehicle drive (chassis and wheel bodies, wheel joints, motors, engine sound) with the type's mass,
// top speed and engine; the masses follow the weights the vehicle list shows (4 kg per unit).

#include <string>
#include <utility>

#include "core/CraftBuilder.h"
#include "core/FlatShapes.h"
#include "core/PrefabFactories.h"
#include "engine/scene/GameObject.h"
#include "levels/VehicleTemplates.h"

namespace vz::game {
namespace {

// Draws each vehicle as flat shapes in thumbnail coordinates and registers its builder under a
// template name. A builder gets a CraftBuilder from Vehicle or CarShape, adds body, windows and
// wheels, calls Finish for the root object and passes that root to Drive, which fills in the
// settings and attaches the physics. The order matters: the wheels and any extra child objects are
// in place before Drive runs. Coordinates are measured from the ground point (64, 26), with x to
// the front and y up, so a shape at y = 34 floats 8 drawing units above the road.
constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) { return FlatShapes::Hex(rgb, alpha); }
constexpr Color32 kGlass = Hex(0xa8d8f0);
constexpr Color32 kWhite = Hex(0xf4f4f0);
constexpr Color32 kBlack = Hex(0x1c1c20);
constexpr Color32 kDark = Hex(0x3a3d44);
constexpr Color32 kChrome = Hex(0xd0d4da);
// The thumbnails' ground line and middle: the vehicle's origin.
constexpr Vector2 kGround{64.0f, 26.0f};
// Used when a builder passes no depth: by CarShape, the station wagon, the vintage car and the
// sports car. Trucks and buses pass 60 or 64, two-wheelers 20 or 24.
constexpr float kDepth = 50.0f;

using Engine = EngineSound::EngineType;

// The last step of every builder. The weight is in the units of the vehicle list, so 3.0 becomes a
// mass of 12 and 17.0 a mass of 68. The default torque is read from VehicleDriveSettings itself,
// so a caller that leaves it out gets the same value as an untouched settings object.
GameObject* Drive(GameObject* root, std::string name, float weight, float topSpeed, Engine engine = Engine::Mower,
                  float torquePerWeight = VehicleDriveSettings{}.torquePerWeight) {
    VehicleDriveSettings settings;
    settings.torquePerWeight = torquePerWeight;
    settings.displayName = std::move(name);
    settings.mass = 4.0f * weight;
    settings.topSpeed = topSpeed;
    settings.engine = engine;
    return VehicleTemplates::AddDrive(root, settings);
}

// Starts a vehicle whose origin is the ground point: a shape at (14, 34) ends up 50 units behind
// and 8 above it, before scaling by CraftBuilder::kUnit. The root is tagged here, so builders
// needn't do it themselves.
CraftBuilder Vehicle(Transform* parent, float depth = kDepth) {
    CraftBuilder b(parent, kGround, depth);
    b.root()->SetTag("Vehicle");
    return b;
}

// A body, a cabin with two windows and two wheels: the common car shape, open for more parts.
CraftBuilder CarShape(Transform* parent, Color32 body, Color32 roof) {
    CraftBuilder b = Vehicle(parent);
    b.Box(14, 34, 114, 54, body);
    // The cabin starts at y = 53, one unit below the body's top at 54, so that no gap shows along
    // the seam. Other vehicles overlap their parts in the same way.
    b.Poly({{34, 53}, {90, 53}, {76, 78}, {44, 78}}, roof);
    b.WindowPoly({{40, 56}, {60, 56}, {60, 74}, {47, 74}}, kGlass);
    b.WindowPoly({{64, 56}, {84, 56}, {74, 74}, {64, 74}}, kGlass);
    b.Wheel(38, 12);
    b.Wheel(92, 12);
    // Returned unfinished, so the caller can still add stripes or signs and must call Finish
    // itself.
    return b;
}

GameObject* BuildVehicleCar(Transform* parent) {
    return Drive(CarShape(parent, Hex(0xd9342b), Hex(0xd9342b)).Finish(), "City Car", 3.0f, 1.8f);
}

GameObject* BuildVehicleStationWagon(Transform* parent) {
    const Color32 body = Hex(0x3f8f4f);
    CraftBuilder b = Vehicle(parent);
    b.Box(8, 34, 120, 54, body);
    b.Poly({{20, 53}, {100, 53}, {88, 76}, {22, 76}}, body);
    // The drawing calls return the builder, which is what lets them be chained.
    b.Window(26, 56, 46, 72, kGlass).Window(50, 56, 70, 72, kGlass);
    b.WindowPoly({{74, 56}, {90, 56}, {86, 72}, {74, 72}}, kGlass);
    b.Wheel(32, 12);
    b.Wheel(96, 12);
    return Drive(b.Finish(), "Station Wagon", 5.0f, 1.7f);
}

GameObject* BuildVehicleVan(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 60);
    b.Box(10, 32, 118, 62, Hex(0x2fa3a0));
    b.Box(10, 62, 118, 88, kWhite);
    // Three side windows, 20 wide and 6 apart: x from 20 to 40, 46 to 66 and 72 to 92. They end
    // short of the windscreen at 96.
    for (float x : {20.0f, 46.0f, 72.0f}) b.Window(x, 66, x + 20, 82, kGlass);
    b.WindowPoly({{96, 66}, {112, 66}, {114, 82}, {96, 82}}, kGlass);
    b.Ellipse(62, 94, 46, 5, Hex(0xf29a2e));
    b.Wheel(32, 12);
    b.Wheel(96, 12);
    return Drive(b.Finish(), "Surfer Van", 6.5f, 1.6f, Engine::Truck);
}

GameObject* BuildVehicleSchoolbus(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 64);
    b.Box(4, 32, 124, 84, Hex(0xf5c518));
    // Window also serves for flat markings; here it paints a black stripe along the whole side.
    b.Window(4, 48, 124, 52, kBlack);
    // Five windows, 16 wide at steps of 20: the first covers x from 10 to 26, the last 90 to 106,
    // just before the windscreen at 110.
    for (int i = 0; i < 5; ++i) b.Window(10.0f + i * 20.0f, 60, 26.0f + i * 20.0f, 78, kGlass);
    b.WindowPoly({{110, 56}, {120, 56}, {122, 78}, {110, 78}}, kGlass);
    b.Wheel(26, 12);
    b.Wheel(102, 12);
    return Drive(b.Finish(), "Schoolbus", 8.5f, 1.4f, Engine::Truck);
}

GameObject* BuildVehicleMonsterTruck(Transform* parent) {
    const Color32 body = Hex(0x7b3fb0);
    CraftBuilder b = Vehicle(parent, 60);
    // The frame fills the gap between the wheels and the body, and its top at 62 is the body's
    // lower edge. Wheels of radius 24 reach up to y = 74, so they overlap both.
    b.Box(30, 56, 98, 62, kDark);
    b.Box(16, 62, 112, 82, body);
    b.Poly({{40, 81}, {92, 81}, {82, 100}, {48, 100}}, body);
    b.WindowPoly({{50, 84}, {82, 84}, {76, 96}, {52, 96}}, kGlass);
    b.Wheel(32, 24, 20);
    b.Wheel(96, 24, 20);
    // High on its big wheels: less torque, so that it keeps its front wheels down when it speeds up.
    return Drive(b.Finish(), "Monster Truck", 6.0f, 1.8f, Engine::Truck, 0.6f);
}

GameObject* BuildVehicleDumpTruck(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 64);
    b.Box(8, 34, 120, 40, kDark);
    b.Poly({{6, 44}, {80, 40}, {84, 74}, {10, 82}}, Hex(0xe0b020));
    // A darker panel inside the outline of the load bed. If the bed changes shape, this has to
    // follow or it will stick out.
    b.WindowPoly({{10, 48}, {76, 45}, {78, 66}, {12, 72}}, Hex(0xc49312));
    b.Box(86, 34, 122, 80, Hex(0xf08a1c));
    b.WindowPoly({{96, 60}, {116, 60}, {116, 74}, {100, 74}}, kGlass);
    // Two wheels carry the bed and one the cab. With radius 12 the rear pair spans x from 12 to 36
    // and 44 to 68, so they clear each other by 8.
    b.Wheel(24, 12);
    b.Wheel(56, 12);
    b.Wheel(104, 12);
    return Drive(b.Finish(), "Dump Truck", 12.0f, 1.2f, Engine::Truck);
}

GameObject* BuildVehicleVespa(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 24);
    // The points run round the outline in order, and the shape is concave: it dips from the
    // steering column at (94, 86) to the seat at (84, 58). Reordering them would make edges cross.
    b.Poly({{24, 40}, {76, 40}, {96, 52}, {102, 84}, {94, 86}, {84, 58}, {60, 60}, {36, 62}, {20, 54}}, Hex(0x6cc3d5));
    b.Box(34, 60, 66, 66, Hex(0x5a3a22));
    b.Strip(98, 84, 92, 92, 3, kDark).Strip(86, 94, 104, 94, 3, kDark);
    b.Wheel(32, 10);
    b.Wheel(96, 10);
    return Drive(b.Finish(), "Vespa", 1.0f, 2.0f);
}

GameObject* BuildVehicleOldCar(Transform* parent) {
    const Color32 green = Hex(0x2e5e3a);
    CraftBuilder b = Vehicle(parent);
    // The mudguards share their x positions, 36 and 96, with the wheels below, so move them
    // together.
    b.Ellipse(36, 42, 22, 14, kBlack).Ellipse(96, 42, 22, 14, kBlack);
    b.Box(16, 38, 116, 58, green);
    // The cabin begins one unit inside the body, and the black roof begins at 90, two units inside
    // the cabin.
    b.Box(30, 57, 80, 92, green);
    b.Box(28, 90, 82, 94, kBlack);
    b.Window(36, 64, 52, 84, kGlass).Window(58, 64, 74, 84, kGlass);
    b.Disc(112, 54, 4, kChrome);
    b.Wheel(36, 13);
    b.Wheel(96, 13);
    return Drive(b.Finish(), "Vintage Car", 5.0f, 1.4f);
}

GameObject* BuildVehicleMiniCooper(Transform* parent) {
    const Color32 red = Hex(0xc8202c);
    CraftBuilder b = Vehicle(parent, 44);
    b.Box(22, 34, 106, 56, red);
    b.Poly({{32, 55}, {96, 55}, {92, 74}, {36, 74}}, red);
    // The white roof starts at 72, two units below the top of the cabin, and so covers the seam.
    b.Box(32, 72, 96, 78, kWhite);
    b.WindowPoly({{38, 58}, {62, 58}, {62, 70}, {40, 70}}, kGlass);
    b.WindowPoly({{66, 58}, {90, 58}, {88, 70}, {66, 70}}, kGlass);
    b.Wheel(40, 11);
    b.Wheel(88, 11);
    return Drive(b.Finish(), "Mini", 4.0f, 1.9f);
}

GameObject* BuildVehicleIceCreamTruck(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 60);
    b.Box(8, 32, 120, 86, Hex(0xf4a6c6));
    b.Window(8, 46, 120, 52, kWhite);
    b.Window(20, 58, 76, 80, Hex(0xfff1c8));
    b.WindowPoly({{96, 60}, {112, 60}, {114, 80}, {96, 80}}, kGlass);
    // The cone stands on the roof line at 86 and narrows to a tip at (46, 104). The first scoop,
    // centred at 108 with radius 8, reaches down to 100 and hides that tip.
    b.Poly({{40, 86}, {52, 86}, {46, 104}}, Hex(0xd9a25a));
    b.Disc(46, 108, 8, Hex(0xf7e3ef)).Disc(46, 114, 5, Hex(0xe0507a));
    b.Wheel(30, 12);
    b.Wheel(98, 12);
    return Drive(b.Finish(), "Ice Cream Truck", 8.0f, 1.4f, Engine::Truck);
}

GameObject* BuildVehicleLorry(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 64);
    // The chassis runs the full length and joins the load box, which ends at x = 86, to the cab,
    // which starts at 90.
    b.Box(6, 34, 122, 40, kDark);
    b.Box(6, 40, 86, 92, Hex(0xe8e8e2));
    b.Window(6, 40, 86, 46, Hex(0xb9bcc2));
    b.Box(90, 36, 122, 82, Hex(0x2f6fbf));
    b.WindowPoly({{98, 62}, {118, 62}, {118, 76}, {102, 76}}, kGlass);
    b.Wheel(22, 11);
    b.Wheel(48, 11);
    b.Wheel(106, 11);
    return Drive(b.Finish(), "Lorry", 8.5f, 1.4f, Engine::Truck);
}

GameObject* BuildVehicleLondonBus(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 64);
    b.Box(8, 32, 120, 112, Hex(0xd32020));
    // One row of windows per deck, at y from 54 to 72 and from 84 to 102. In each row the five
    // windows start at x = 14 and end at 110. The pale band at 78 to 81 falls between the rows.
    for (float y : {54.0f, 84.0f})
        for (int i = 0; i < 5; ++i) b.Window(14.0f + i * 20.0f, y, 30.0f + i * 20.0f, y + 18.0f, kGlass);
    b.Window(8, 78, 120, 81, Hex(0xf0e6c8));
    b.Wheel(28, 12);
    b.Wheel(100, 12);
    return Drive(b.Finish(), "London Bus", 11.0f, 1.3f, Engine::Truck);
}

GameObject* BuildVehiclePolice(Transform* parent) {
    CraftBuilder b = CarShape(parent, Hex(0x1f3f8f), kWhite);
    b.Window(14, 44, 114, 48, kWhite);
    // Finished early because the light bar needs the root's transform as its parent.
    GameObject* root = b.Finish();
    // The light bar: a child of its own, so that later work can flash it.
    CraftBuilder lights(root->transform(), kGround, 20);
    // This builder also uses kGround as its origin, so the bar is placed in the same coordinates
    // as the car: on the roof line at y = 78, red behind and blue in front.
    lights.Box(52, 78, 60, 84, Hex(0xe02020)).Box(60, 78, 68, 84, Hex(0x2060f0));
    lights.Finish()->SetName("LightBar");
    return Drive(root, "Police Car", 7.0f, 2.2f);
}

GameObject* BuildVehicleTaxi(Transform* parent) {
    CraftBuilder b = CarShape(parent, Hex(0xf6c400), Hex(0xf6c400));
    // Ten checks, 5 wide with gaps of 5, from x = 16 to 111, which keeps them inside the body's 14
    // to 114.
    for (int i = 0; i < 10; ++i) b.Window(16.0f + i * 10.0f, 44, 21.0f + i * 10.0f, 48, kBlack);
    // The roof sign starts one unit below the roof's top at 78, so it doesn't appear to float.
    b.Box(52, 77, 72, 86, kWhite);
    return Drive(b.Finish(), "Taxi", 7.5f, 1.8f);
}

GameObject* BuildVehicleFerrari(Transform* parent) {
    CraftBuilder b = Vehicle(parent);
    b.Poly({{6, 34}, {122, 34}, {122, 46}, {90, 54}, {66, 64}, {40, 62}, {16, 54}, {6, 48}}, Hex(0xe01818));
    b.WindowPoly({{48, 58}, {66, 60}, {82, 54}, {52, 54}}, kGlass);
    b.Box(8, 50, 18, 60, kBlack);
    b.Wheel(32, 11);
    b.Wheel(98, 11);
    // The highest top speed in the set.
    return Drive(b.Finish(), "Sports Car", 5.5f, 2.6f);
}

GameObject* BuildVehicleApe(Transform* parent) {
    const Color32 green = Hex(0x3aa86b);
    CraftBuilder b = Vehicle(parent, 40);
    // The cargo box ends at x = 74, two units past the start of the cab at 72, which closes the
    // seam.
    b.Box(14, 34, 74, 70, Hex(0xd9c79a));
    b.Poly({{72, 34}, {112, 34}, {114, 76}, {96, 92}, {72, 92}}, green);
    b.WindowPoly({{84, 62}, {106, 62}, {106, 76}, {96, 86}, {84, 86}}, kGlass);
    b.Box(10, 70, 78, 76, green);
    b.Wheel(34, 10);
    b.Wheel(98, 10);
    return Drive(b.Finish(), "Tuk Tuk", 2.5f, 1.5f);
}

GameObject* BuildVehicleBeetle(Transform* parent) {
    CraftBuilder b = Vehicle(parent, 44);
    b.Poly({{10, 34},  {118, 34}, {116, 44}, {110, 56}, {100, 66}, {86, 74},
            {64, 80}, {42, 74},   {28, 66},  {18, 56},  {12, 44}},
           Hex(0x7ab8e8));
    // These arches are centred on the wheels at x = 34 and 94; a moved wheel needs its arch moved
    // too.
    b.Ellipse(34, 40, 20, 14, Hex(0x5b95c4)).Ellipse(94, 40, 20, 14, Hex(0x5b95c4));
    b.WindowPoly({{46, 58}, {62, 58}, {62, 74}, {50, 70}}, kGlass);
    b.WindowPoly({{66, 58}, {84, 58}, {78, 70}, {66, 74}}, kGlass);
    b.Wheel(34, 12);
    b.Wheel(94, 12);
    return Drive(b.Finish(), "Little Bug", 4.5f, 1.7f);
}

GameObject* BuildVehicleWreckingBall(Transform* parent) {
    const Color32 yellow = Hex(0xf2b705);
    CraftBuilder b = Vehicle(parent, 60);
    b.Box(8, 34, 100, 42, kDark);
    b.Box(70, 36, 104, 74, yellow);
    b.WindowPoly({{78, 56}, {98, 56}, {98, 68}, {82, 68}}, kGlass);
    // The thick strip is the mast up to (64, 110). The thin one runs back from there to (20, 110),
    // where the chain hangs.
    b.Strip(30, 44, 64, 110, 7, yellow).Strip(64, 110, 20, 110, 3, kDark);
    b.Wheel(28, 11);
    b.Wheel(86, 11);
    GameObject* root = b.Finish();
    // The ball swings on its chain: a child of its own hung from the jib's tip.
    const Vector2 tip{20, 110};
    // The origin here is the tip instead of the ground point, so the child's own zero is the top
    // of the chain, and turning the child swings the ball about that point.
    CraftBuilder ball(root->transform(), tip, 28);
    // The chain ends at y = 74 while the ball, centred at 62 with radius 14, reaches up to 76, so
    // the two overlap by 2.
    ball.Strip(20, 110, 20, 74, 1.6f, kDark).Disc(20, 62, 14, kBlack);
    GameObject* hung = ball.Finish();
    hung->SetName("Ball");
    // Puts the pivot back where it was drawn: (20 - 64, 110 - 26) = (-44, 84), scaled to world
    // units. Without this offset the ball would hang from the vehicle's origin.
    const Vector2 at = (tip - kGround) * CraftBuilder::kUnit;
    hung->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    return Drive(root, "Wrecking Ball", 17.0f, 1.1f, Engine::Truck);
}

GameObject* BuildVehicleChopper(Transform* parent) {
    const Color32 frame = Hex(0x1e1e22);
    CraftBuilder b = Vehicle(parent, 24);
    // The strips meet at the hubs (26, 40) and (104, 40), since wheels of radius 14 on the ground
    // line at 26 have their centres at y = 40. A new wheel radius means moving these ends as well.
    b.Strip(26, 40, 64, 44, 4, frame).Strip(64, 44, 104, 40, 3, kChrome).Strip(104, 40, 88, 84, 3, kChrome);
    b.Strip(26, 40, 50, 60, 4, frame);
    b.Box(56, 52, 80, 64, Hex(0xc0392b));
    b.Box(34, 56, 56, 62, Hex(0x3a2a1e));
    b.Strip(84, 84, 94, 90, 3, kChrome);
    b.Wheel(26, 14);
    b.Wheel(104, 14);
    return Drive(b.Finish(), "Chopper", 2.0f, 2.2f);
}

GameObject* BuildVehiclePennyFarthing(Transform* parent) {
    const Color32 frame = Hex(0x2c2c30);
    CraftBuilder b = Vehicle(parent, 20);
    b.Strip(22, 36, 44, 94, 3, frame).Strip(44, 94, 80, 108, 3, frame).Strip(80, 108, 96, 116, 2.5f, frame);
    b.Box(68, 106, 88, 112, Hex(0x6b3b1f));
    // Centre height and radius are given separately here and have to agree for the wheel to touch
    // the ground: 66 - 40 = 26 and, for the small wheel, 36 - 10 = 26. The "Wheel" tag is set by
    // hand on both.
    b.SpokedWheel("Wheel", 80, 66, 40, 10, frame)->SetTag("Wheel");
    b.SpokedWheel("Wheel", 22, 36, 10, 5, frame)->SetTag("Wheel");
    return Drive(b.Finish(), "Penny-farthing", 1.0f, 1.5f);
}

GameObject* BuildVehicleSUV(Transform* parent) {
    const Color32 grey = Hex(0x4a5560);
    CraftBuilder b = Vehicle(parent, 60);
    b.Box(8, 36, 120, 68, grey);
    // The cabin's lower edge at 67 lies one unit inside the body, whose top is at 68.
    b.Poly({{18, 67}, {100, 67}, {92, 90}, {20, 90}}, grey);
    b.Window(24, 70, 48, 86, kGlass).Window(52, 70, 74, 86, kGlass);
    b.WindowPoly({{78, 70}, {92, 70}, {88, 86}, {78, 86}}, kGlass);
    b.Window(8, 44, 120, 47, Hex(0x8a96a2));
    b.Wheel(32, 14);
    b.Wheel(96, 14);
    return Drive(b.Finish(), "SUV", 7.5f, 1.8f, Engine::Truck);
}

}  // namespace

// Passes the builder functions themselves, not finished objects. The template names here are
// separate from the display names given to Drive, so changing one doesn't change the other. A new
// vehicle needs its own line here to be found by name.
void PrefabFactories::RegisterVehicles() {
    RegisterDefault("vehicleCar", BuildVehicleCar);
    RegisterDefault("vehicleStationWagon", BuildVehicleStationWagon);
    RegisterDefault("vehicleVan", BuildVehicleVan);
    RegisterDefault("vehicleSchoolbus", BuildVehicleSchoolbus);
    RegisterDefault("vehicleMonsterTruck", BuildVehicleMonsterTruck);
    RegisterDefault("vehicleDumpTruck", BuildVehicleDumpTruck);
    RegisterDefault("vehicleIceCreamTruck", BuildVehicleIceCreamTruck);
    RegisterDefault("vehicleLondonBus", BuildVehicleLondonBus);
    RegisterDefault("vehicleMiniCooper", BuildVehicleMiniCooper);
    RegisterDefault("vehicleOldCar", BuildVehicleOldCar);
    RegisterDefault("vehicleLorry", BuildVehicleLorry);
    RegisterDefault("vehicleVespa", BuildVehicleVespa);
    RegisterDefault("vehicleWreckingBall", BuildVehicleWreckingBall);
    RegisterDefault("vehiclePolice", BuildVehiclePolice);
    RegisterDefault("vehicleTaxi", BuildVehicleTaxi);
    RegisterDefault("vehicleApe", BuildVehicleApe);
    RegisterDefault("vehicleFerrari", BuildVehicleFerrari);
    RegisterDefault("vehicleBeetle", BuildVehicleBeetle);
    RegisterDefault("vehicleChopper", BuildVehicleChopper);
    RegisterDefault("vehiclePennyFarthing", BuildVehiclePennyFarthing);
    RegisterDefault("vehicleSUV", BuildVehicleSUV);
}

}  // namespace vz::game
