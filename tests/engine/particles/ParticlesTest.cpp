/*
 * Checks how many particles are alive at given times by drawing them and counting the corners,
 * with a started scene supplying the passing of time.
 */
#include "engine/particles/Particles.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "tests/support/PlayTest.h"

namespace {

class ParticlesTest : public PlayTest {
protected:
    Particles& Make(const std::string& xml) {
        Start("Showcase");
        return *Layout("Test", xml).Instantiate(nullptr).Get<Particles>();
    }

    // Also checks that all of them lie within the bounds.
    static size_t CountDrawn(Particles& particles) {
        Canvas canvas;
        // The view is made so large that no particle falls outside it and escapes the count.
        canvas.Prepare({}, 1, Rect::Around(Vec2{0}, Vec2{100000}), {});
        particles.Draw(canvas);
        size_t corners = 0;
        for (const DrawBatch& batch : canvas.Batches()) {
            corners += batch.vertices.size();
            for (const Vertex& corner : batch.vertices) EXPECT_TRUE(particles.Bounds().Contains(corner.position));
        }
        // Each particle is drawn as a quad of four corners.
        return corners / 4;
    }
};

TEST_F(ParticlesTest, ABurstEndsAndPlaysAgainWhenShownWithoutTouchingTheGamesDraws) {
    Particles& particles = Make(R"(<Confetti burst="30" life="2"/>)");
    // A copy, which stays at this point of the sequence. Had the particles drawn from GameRandom,
    // the two next values at the end would differ.
    RandomSource untouched = GameRandom();
    Wait(1.9);
    EXPECT_EQ(CountDrawn(particles), 30u);
    Wait(0.2);
    EXPECT_EQ(CountDrawn(particles), 0u);

    SetActive(&particles, false);
    SetActive(&particles, true);
    Wait(0.5);
    EXPECT_EQ(CountDrawn(particles), 30u);
    EXPECT_EQ(GameRandom().Value(), untouched.Value());
}

TEST_F(ParticlesTest, AStreamKeepsItsRate) {
    Particles& particles = Make(R"(<Particles sprites="fx_dot" rate="10" life="2" speed="50 300" gravity="400"/>)");
    // Ten a second living 2 seconds make 20 at a time. The odd 0.05 puts the count midway between
    // two births, which come 0.1 apart.
    Wait(30.05);
    EXPECT_EQ(CountDrawn(particles), 20u);
}

}  // namespace
