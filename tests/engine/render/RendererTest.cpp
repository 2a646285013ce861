/*
 * Checks that Renderer::Gather, which skips parts of the tree, finds the same drawables in the
 * same order as a plain walk over every node. Everything is that walk and serves as the reference,
 * while Gathered reduces the renderer's answer to the same list of pointers. One test compares how
 * many nodes are visited before and after distant lots are added. The other changes the tree step
 * by step and compares both lists for two cameras after each step.
 */
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include "engine/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "tests/support/PlayTest.h"

namespace {

// A street of lots far wider than the view, a clipped list, and the interface's own camera from the scene.
constexpr const char* kStreet = R"(
<Node>
  <Node layer="InGame">
    <Camera id="camera" shows="InGame"/>
    <Node id="lots">
      <Repeat count="40">
        <Sprite id="lot" size="100 100" x="250*$i"><Sprite id="sign" size="40 40" y="80"/></Sprite>
      </Repeat>
    </Node>
    <Label id="caption" text="" pivot="Left" x="-400" fontSize="30"/>
    <!-- Where one is the only one in view, a stale measure of the pair would hide it. -->
    <Node id="pair"><Sprite id="near" size="100 100" y="200"/><Sprite id="far" size="100 100" x="9000"/></Node>
    <Node id="later"><Node id="empty"/><Sprite size="100 100" x="9000"/></Node>
    <Node id="crowd"><Node id="point"/></Node>
    <Panel id="list" clip="true" size="300 100" y="-300">
      <Node id="rows">
        <Repeat count="6"><Sprite id="row" size="280 90" y="-100*$i"/></Repeat>
      </Node>
    </Panel>
  </Node>
  <Node id="hud" layer="UI"><Sprite size="200 60" y="400"/></Node>
</Node>)";

// What a camera shows, found by asking every node as drawing did before it could skip parts of the tree.
std::vector<const Drawable*> Everything(const Camera& camera) {
    std::vector<Renderer::Visible> found;
    // Takes itself as its first argument, since a lambda has no name to call itself by. Placement
    // and layer are handed down from parent to child.
    const auto visit = [&](auto& self, const Node& parent, const Placement& outer, Layer outerLayer) -> void {
        for (int i = 0; const Node* node = parent.Child(i); ++i) {
            // Skips the whole subtree, as hidden or fully transparent parents hide their children
            // too.
            if (!node->IsActive() || node->Alpha() <= 0) continue;
            const Placement placement = outer.Enter(*node);
            // A node without a layer of its own takes the one around it.
            const Layer layer = node->OwnLayer().value_or(outerLayer);
            Drawable* drawable = node->GetDrawable();
            if (drawable && drawable->IsRunning() && camera.Shows(layer)) {
                const Rect bounds = node->ToRoot()(drawable->Bounds());
                if (bounds.Overlaps(camera.View()) && (!placement.clip || bounds.Overlaps(*placement.clip))) {
                    // The last value is the number found so far, and so the place in tree order.
                    found.push_back({drawable, placement, found.size()});
                }
            }
            // Children are visited even if the node itself is not shown: they may lie elsewhere or
            // have another layer.
            self(self, *node, placement, layer);
        }
    };
    visit(visit, Node::Root(), {}, Layer::Default);
    // Stable, so that drawables of equal order stay in tree order.
    std::ranges::stable_sort(found, {}, [](const Renderer::Visible& v) { return v.placement.order; });
    std::vector<const Drawable*> drawables;
    for (const Renderer::Visible& visible : found) drawables.push_back(visible.drawable);
    return drawables;
}

std::vector<const Drawable*> Gathered(const Camera& camera) {
    std::vector<const Drawable*> drawables;
    for (const Renderer::Visible& visible : Renderer::Gather(camera)) drawables.push_back(visible.drawable);
    return drawables;
}

class GatherTest : public PlayTest {
protected:
    GatherTest() {
        Start("Empty");
        Wait(0.1);
        street = &Layout("Test", kStreet).Instantiate(nullptr);
        camera = street->Find("camera")->Get<Camera>();
        // The scene's own camera, which shows the interface; the street's is found by its id
        // above.
        interface = Camera::Main();
        // Lets the new nodes go through some frames before a test measures them.
        Wait(0.1);
    }

    Node& Lot(int i) const { return *street->Find("lots")->Child(i); }

    Node* street = nullptr;
    Camera* camera = nullptr;
    Camera* interface = nullptr;
};

TEST_F(GatherTest, ACameraLooksIntoNeitherAnotherCamerasLayersNorWhatLiesOffScreen) {
    ASSERT_NE(camera, interface);
    Renderer::Gather(*camera);
    // The count belongs to the latest Gather, so it is read before the other camera's turn.
    const size_t streetVisits = Renderer::VisitedNodes();
    Renderer::Gather(*interface);
    const size_t interfaceVisits = Renderer::VisitedNodes();

    // Three times as many lots, all of them beyond the right edge.
    const Layout farLot("Test", R"(<Sprite size="100 100" x="20000"><Sprite size="40 40" y="80"/></Sprite>)");
    // Added to the 40 there are, these make 120. Their x of 20000 is beyond the last lot at 250 *
    // 39 = 9750.
    for (int i = 0; i < 80; ++i) farLot.Instantiate(street->Find("lots"));
    Wait(0.1);
    EXPECT_EQ(Gathered(*camera), Everything(*camera));
    // Everything does not go through the renderer, so this is still the count from the Gathered
    // call above. It must not grow with lots that are out of view.
    EXPECT_EQ(Renderer::VisitedNodes(), streetVisits);
    EXPECT_EQ(Gathered(*interface), Everything(*interface));
    EXPECT_EQ(Renderer::VisitedNodes(), interfaceVisits);
    // The lots in view and their signs, the list with its rows, the caption and the parents between.
    EXPECT_LT(streetVisits, 30u);
}

TEST_F(GatherTest, WhatIsDrawnFollowsEveryChangeAsAWalkOfTheWholeTreeWould) {
    Node& lots = *street->Find("lots");
    Node& rows = *street->Find("rows");
    Node& near = *street->Find("pair/near");
    // The pair is measured anew while the near one is hidden.
    const auto Hide = [&](const std::function<void()>& hide) {
        hide();
        // The move makes the pair's bounds be worked out again. If they then left the hidden node
        // out, it would be missed once it is shown again, as the far one alone is out of view.
        street->Find("pair/far")->SetX(street->Find("pair/far")->Position().x + 1);
    };
    // The steps run in this order on one tree, and each starts from what the earlier ones left, so
    // moving or dropping one can change what the later ones test.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a far lot walks into view", [&] { Lot(30).SetX(0); }},
        {"the lots slide along",
         [&] {
             // Lots 10 and 11, at 2500 and 2750, come to 0 and 250, where later steps use them as
             // lots in view.
             lots.SetContentOffset({-2500, 0});
         }},
        {"a far sign grows into view",
         [&] {
             // Lot 35 now stands at 8750 - 2500 = 6250. A width of 14000 reaches 7000 to each side
             // and so to -750, across the view, while the lot itself remains far off.
             Lot(35).Find("sign")->SetSize({14000, 40});
         }},
        {"a lot in view is hidden, and its far neighbour moves", [&] { Hide([&] { near.SetActive(false); }); }},
        {"and shown again", [&] { near.SetActive(true); }},
        {"it fades out", [&] { Hide([&] { near.SetAlpha(0); }); }},
        {"and back in", [&] { near.SetAlpha(1); }},
        {"it stops drawing", [&] { Hide([&] { near.GetDrawable()->SetEnabled(false); }); }},
        {"and draws again", [&] { near.GetDrawable()->SetEnabled(true); }},
        {"a far sign moves to a lot in view", [&] { Lot(39).Find("sign")->SetParent(&Lot(11)); }},
        {"a lot in view joins the interface", [&] { Lot(10).SetLayer(Layer::UI); }},
        {"the list scrolls its last rows into its clip", [&] { rows.SetY(450); }},
        {"a node that drew nothing gains a drawable in view",
         [&] { Layout("Test", R"(<Sprite size="100 100" y="-100"/>)").Instantiate(street->Find("later/empty")); }},
        {"a crowd that drew nothing gains a guest in view",
         [&] { Layout("Test", R"(<Sprite size="50 100" y="100"/>)").Instantiate(street->Find("crowd/point")); }},
        {"a caption grows into view", [&] { SetText(street->Find("caption")->Get<Label>(), "A long caption"); }},
        {"the camera pans", [&] { camera->GetNode().SetX(3000); }},
        {"and zooms out", [&] { camera->SetOrthographicSize(4); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Both cameras are compared, since a step may move something from one to the other.
        const auto before = std::pair(Everything(*camera), Everything(*interface));
        make();
        Wait(0.05);
        // First, as asking every drawable for its bounds sets the texts.
        const auto gathered = std::pair(Gathered(*camera), Gathered(*interface));
        const auto expected = std::pair(Everything(*camera), Everything(*interface));
        // Makes sure that the step altered what is seen; otherwise the comparison below would
        // prove nothing about it.
        EXPECT_NE(expected, before);
        EXPECT_EQ(gathered, expected);
    }
}

}  // namespace
