// A page that paints the whole screen in an opaque colour hides all that
// lies under it: the frame leaves out the interface drawn before it and the
// world. Anything that lets some of the lower layers through must not.
#include "canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/render/draw_list.h"

namespace engine::testing {
namespace {

struct CoverCase {
    const char* name;
    float alpha = 1;       // the page's colour
    float groupAlpha = 1;  // a canvas group's fade over it
    float inset = 0;       // reference pixels kept free at each edge
    float turn = 0;        // degrees about the view axis
    float scale = 1;       // the page's own scale
    bool clipped = false;  // under a mask smaller than the screen
    bool hides = true;
    const char* sprite = "";  // from the skin; none: a plain colour
};

class CoverTest : public CanvasTest {
protected:
    // A small element, then the page with one element of its own over it.
    void Build(const CoverCase& c) {
        RectTransform& below = Centred("Below", nullptr, {0, 0}, {200, 200});
        below.GetObject().AddComponent<Image>();
        Object* parent = nullptr;
        if (c.groupAlpha < 1) {
            RectTransform& group = Element("Group", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            group.GetObject().AddComponent<CanvasGroup>().m_Alpha = c.groupAlpha;
            parent = &group.GetObject();
        }
        if (c.clipped) {
            RectTransform& mask = Element("Mask", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
            mask.GetObject().AddComponent<RectMask>();
            parent = &mask.GetObject();
        }
        RectTransform& page =
            Element("Page", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * c.inset, -2 * c.inset});
        page.GetTransform().SetLocalEulerAngles({0, 0, c.turn});
        page.GetTransform().SetLocalScale(Vec3(c.scale));
        auto& image = page.GetObject().AddComponent<Image>();
        image.SetColor({0.1f, 0.2f, 0.3f, c.alpha});
        image.SetSprite(c.sprite);
        RectTransform& above = Centred("Above", &page.GetObject(), {0, 0}, {300, 100});
        above.GetObject().AddComponent<Image>().SetColor({1, 1, 1, 1});
    }
};

TEST_F(CoverTest, OnlyAnOpaqueFullScreenQuadHidesWhatLiesBelow) {
    const CoverCase cases[] = {
        {"plain opaque page"},
        {"turned but still over every corner", 1, 1, 0, 30, 3},
        {"faded colour", 0.99f, 1, 0, 0, 1, false, false},
        {"faded by a group", 1, 0.5f, 0, 0, 1, false, false},
        {"a border left free", 1, 1, 10, 0, 1, false, false},
        {"turned off the corners", 1, 1, 0, 30, 1, false, false},
        {"scaled to nothing", 1, 1, 0, 0, 0, false, false},
        {"clipped by a mask", 1, 1, 0, 0, 1, true, false},
        {"an opaque picture of its own", 1, 1, 0, 0, 1, false, true, "zone/AIRPORT_map"},
        // Small pictures share an atlas, where filtering at the edges blends
        // with the clear padding around them.
        {"a picture on the shared atlas", 1, 1, 0, 0, 1, false, false, "brand/icon"},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Transform* child : m_Root->GetTransform().Children()) m_World.Destroy(child->GetObject());
        Frame();
        Build(c);
        Frame();
        if (*c.sprite) {
            ASSERT_NE(System().Sprites().Find(c.sprite), nullptr);
        }
        DrawList list;
        System().Draw(list);
        EXPECT_EQ(list.worldHidden, c.hides);
        // Hidden: the page and the element over it. Else the one below as well.
        EXPECT_EQ(list.uiQuads.size(), c.hides ? 2u : 3u);
        if (c.hides) {
            ASSERT_EQ(list.ui.size(), 2u);
            EXPECT_EQ(list.ui[0].index, 0u) << "element indices start again at the page";
        }
    }
}

}  // namespace
}  // namespace engine::testing
