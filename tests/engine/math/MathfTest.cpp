/*
 * Pins the number rules of Mathf, Vector2, Quaternion and Matrix4x4: ties, saturation, reversed
 * ranges, near-zero vectors, rotations and inverses. Scalar tables are compared exactly, while
 * rotated and transformed points get small tolerances because their rounding errors add up. The
 * Euler product test is stricter and asks for identical bits. Quaternions and matrices are checked
 * against each other by moving one point through both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace vz {

TEST(Mathf, RoundsHalfToEven) {
    struct Case { float in; float out; };
    for (Case c : {Case{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {0.5f, 0.0f}, {1.5f, 2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

// In C++ a cast to int is undefined for NaN and for floats out of range, so these functions have
// to sort such inputs out before they convert.
TEST(Mathf, WholeNumbersSaturateAndNotANumberGivesZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {-2.5f, -2, -3, -2},
        {-0.4f, 0, -1, 0},
        {std::nanf(""), 0, 0, 0},
        {-std::nanf(""), 0, 0, 0},
        {kInf, kMax, kMax, kMax},
        {-kInf, kMin, kMin, kMin},
        {3e9f, kMax, kMax, kMax},
        {-3e9f, kMin, kMin, kMin},
        {2147483648.0f, kMax, kMax, kMax},  // 2^31: the first float past the top
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // the last float below it
        {-2147483648.0f, kMin, kMin, kMin},  // -2^31 fits exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(Mathf, ClampWithReversedRangeGivesLowBound) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    // 0.5 lies below the low bound, so the answer is 2 even though that is above the high bound.
    EXPECT_EQ(Mathf::Clamp(0.5f, 2.0f, 1.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(5.0f, 2.0f, 1.0f), 1.0f);  // low bound tested first, then high
}

TEST(Vector2, TinyVectorsNormaliseToZero) {
    // A length of 1e-6 counts as zero, so no direction is made up from rounding noise.
    EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
    EXPECT_FLOAT_EQ(Vector2(3.0f, 4.0f).normalized().magnitude(), 1.0f);
}

TEST(Quaternion, EulerRoundTripsAndRotatesLikeTheMatrix) {
    struct Case { Vector3 euler; };
    for (Case c : {Case{{0, 0, 90}}, {{20, -20, 0}}, {{10, 30, 45}}, {{0, 180, 0}}}) {
        Quaternion q = Quaternion::Euler(c.euler);
        Vector3 back = q.eulerAngles();
        // Different angle triples can describe the same turn, so the angles read back are judged
        // by how they move a point, not compared with the input.
        Quaternion q2 = Quaternion::Euler(back);
        Vector3 p{1, 2, 3};
        Vector3 a = q * p, b = q2 * p, m = Matrix4x4::Rotate(q).MultiplyVector(p);
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
        EXPECT_NEAR(a.x, m.x, 1e-4f);
        EXPECT_NEAR(a.y, m.y, 1e-4f);
        EXPECT_NEAR(a.z, m.z, 1e-4f);
    }
    // A positive turn about z carries the x axis onto the y axis.
    Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
}

// Runs replay to the bit: Euler gives exactly the product of its three turns about the axes, also
// for the flat angles it takes a short way for and for signed zeros.
TEST(Quaternion, EulerIsTheProductOfItsTurnsToTheBit) {
    const float nz = -0.0f;
    for (Vector3 d : {Vector3{0, 0, 37.5f}, Vector3{0, 0, -123.25f}, Vector3{0, 0, 0}, Vector3{nz, nz, 10},
                      Vector3{0, nz, 180}, Vector3{nz, 0, -0.001f}, Vector3{15, 0, 30}, Vector3{0, -40, 5},
                      Vector3{3, 4, 5}}) {
        // The rightmost factor acts first, so the turns run z, then x, then y. The final
        // normalized() belongs to the expected bits, as it can change the last one.
        const Quaternion product = (Quaternion::AngleAxis(d.y, {0, 1, 0}) * Quaternion::AngleAxis(d.x, {1, 0, 0}) *
                                    Quaternion::AngleAxis(d.z, {0, 0, 1}))
                                       .normalized();
        const Quaternion q = Quaternion::Euler(d);
        for (int i = 0; i < 4; ++i) {
            const float a = i == 0 ? q.x : i == 1 ? q.y : i == 2 ? q.z : q.w;
            const float b = i == 0 ? product.x : i == 1 ? product.y : i == 2 ? product.z : product.w;
            EXPECT_EQ(a, b) << d.x << " " << d.y << " " << d.z << " component " << i;
            // EXPECT_EQ accepts -0 for 0, so the sign needs its own check.
            EXPECT_EQ(std::signbit(a), std::signbit(b)) << d.x << " " << d.y << " " << d.z << " component " << i;
        }
    }
}

TEST(Matrix4x4, InverseUndoesTRS) {
    // Unequal scales, one of them negative, rule out an inverse that merely transposes the
    // rotation part.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, -1, 0.5f});
    Vector3 p{0.3f, -4, 7};
    Vector3 back = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
}

}  // namespace vz
