// Draws the in-level offer pages, the choice pages and the blockers from the
// real interface root at three phone shapes (9:21, 9:16 and 3:4), checks
// that each page's buttons stay on screen and take a tap at their middle,
// and writes a contact sheet of them to build/pages_sheet.png to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/file.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/ui/pages/ui_manager.h"

namespace {

using ePage = cPage::ePage;

struct sShownPage {
    ePage page;
    std::vector<std::string> buttons;  // each must take a tap at its middle
    int frames = 40;                   // to let the page come in and settle
};

// The order here is the order of the columns on the sheet. Pages with an empty button list are
// drawn without a tap check.
const std::vector<sShownPage>& Pages() {
    static const std::vector<sShownPage> pages = {
        {ePage::REVIVE_SCREEN, {"Revive", "Continue"}},
        {ePage::OUT_OF_AMMO_SCREEN, {"Refill", "Continue"}},
        {ePage::AMMO_COUNT_UP_SCREEN, {}},
        {ePage::RELOAD_SCREEN, {}},
        {ePage::SPECIAL_BULLETS_SCREEN, {}, 200},  // the reels roll for 2.6 s
        {ePage::SPLIT_PATHS_SCREEN, {"Easy", "Hard"}},
        {ePage::NARRATIVE_SCREEN, {"Option01", "Option02"}},
        {ePage::OFFLINE_EARNINGS_SCREEN, {"Claim"}},
        {ePage::AIRPLANE_MODE_SCREEN, {"TryAgain"}},
    };
    return pages;
}

// Sizes that are not a multiple of 6 are cut: a shot 1280 high gives 213 rows, and its last 2
// pixel rows are left out.
constexpr int kShrink = 6;  // screen pixels per sheet pixel

// Averages each block of 6 x 6 pixels, channel by channel. A block sums to at most 36 x 255 =
// 9180, well within an int, and the division rounds down.
engine::Bitmap Shrink(const engine::Bitmap& shot) {
    engine::Bitmap small;
    small.width = shot.width / kShrink;
    small.height = shot.height / kShrink;
    small.rgba.assign(size_t(small.width) * size_t(small.height) * 4, 0);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx)
                        sum +=
                            shot.rgba[(size_t(y * kShrink + dy) * size_t(shot.width) + size_t(x * kShrink + dx)) * 4 +
                                      size_t(c)];
                small.rgba[(size_t(y) * size_t(small.width) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t(sum / (kShrink * kShrink));
            }
    return small;
}

// Copies the pixels over the sheet without blending. left and top must be 0 or more, since only
// the right and bottom edges are clipped.
void Paste(engine::Bitmap& sheet, const engine::Bitmap& tile, int left, int top) {
    for (int y = 0; y < tile.height && top + y < sheet.height; ++y)
        for (int x = 0; x < tile.width && left + x < sheet.width; ++x)
            for (int c = 0; c < 4; ++c)
                sheet.rgba[(size_t(top + y) * size_t(sheet.width) + size_t(left + x)) * 4 + size_t(c)] =
                    tile.rgba[(size_t(y) * size_t(tile.width) + size_t(x)) * 4 + size_t(c)];
}

// Input starts a new frame before each world step. At 1/60 s a step, the usual 40 frames last two
// thirds of a second and the 200 for the reels 3.3 s.
void Frames(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        engine::input::BeginFrame();
        world.Frame(1.0f / 60);
    }
}

// One shape: every page in turn, shown alone over an empty screen.
std::vector<engine::Bitmap> DrawShape(int width, int height) {
    std::vector<engine::Bitmap> tiles;
    // Declared before the world and the renderer, so it is destroyed after both.
    engine::Window window;
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    EXPECT_TRUE(window.Open(settings)) << "tests draw with SDL_VIDEODRIVER=offscreen";
    // The drawable size can differ from the size asked for, so the target, the bounds checks and
    // the read back all use this one.
    const engine::IVec2 size = window.DrawableSize();
    engine::World world;
    engine::Renderer renderer;
    EXPECT_TRUE(renderer.Init());
    engine::RenderSystem::Of(world).SetTarget(&renderer, size);
    engine::CreateObject("Hub").AddComponent<cTimeManager>().StartGame();
    EXPECT_NE(engine::Instantiate("ui/ui_root"), nullptr);
    cUIManager* ui = Core::UIManager.Get();
    if (!ui) return tiles;
    for (const sShownPage& shown : Pages()) {
        ui->ShowPage(shown.page, false);
        Frames(world, shown.frames);
        EXPECT_TRUE(ui->IsPageActive(shown.page)) << int(shown.page);
        engine::EventSystem& events = engine::CanvasSystem::Of(world).Events();
        for (const std::string& name : shown.buttons) {
            // A fatal ASSERT needs a function that returns void, so a missing button is recorded
            // with EXPECT and the bounds are checked only if there is a point.
            const auto point = events.ButtonTapPoint(name);
            EXPECT_TRUE(point.has_value())
                << name << " on page " << int(shown.page) << " at " << width << "x" << height;
            if (point) {
                EXPECT_GT(point->x, 0);
                EXPECT_LT(point->x, float(size.x));
                EXPECT_GT(point->y, 0);
                EXPECT_LT(point->y, float(size.y));
            }
        }
        engine::RenderSystem::Of(world).Draw();
        tiles.push_back(Shrink(renderer.ReadFrame(size)));
        ui->HidePage(shown.page);
        engine::Time::SetScale(1);  // the out-of-ammunition page froze play, and nobody declined it
        // Half a second for the page to leave before the next one is shown on its own.
        Frames(world, 30);
    }
    // The slots outlive this function while the world does not, so they are emptied before the
    // next shape fills them again.
    Core::ClearSlots();
    return tiles;
}

}  // namespace

TEST(PagesSheet, EveryPageFitsThreeShapesAndItsButtonsTakeTaps) {
    if (!engine::file::Exists(engine::content::PathOf("ui/skin.json")) ||
        !engine::file::Exists(engine::content::PathOf("fonts/Roboto-Black.ttf")))
        GTEST_SKIP() << "art/make and tools/setup/fonts.sh make the skin and fonts";
    Core::ClearSlots();
    const engine::IVec2 shapes[] = {{720, 1680}, {720, 1280}, {960, 1280}};
    std::vector<std::vector<engine::Bitmap>> rows;
    for (const engine::IVec2 shape : shapes) rows.push_back(DrawShape(shape.x, shape.y));

    // As wide as the widest shape plus a 4 pixel gap: 160 + 4 = 164. The 720 wide shapes fill 120
    // of it.
    const int column = 960 / kShrink + 4;
    engine::Bitmap sheet;
    sheet.width = column * int(Pages().size());
    // The heights add up to 280 + 213 + 213 and 4 for each row, 718 in all. The loop below has to
    // advance by the same amounts, or the rows would overlap or run off the sheet.
    for (const auto& row : rows) sheet.height += (row.empty() ? 0 : row.front().height) + 4;
    sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 255);
    int top = 0;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) Paste(sheet, row[i], int(i) * column, top);
        top += (row.empty() ? 0 : row.front().height) + 4;
    }
    const std::string folder = engine::content::PathOf("../build");
    ASSERT_TRUE(engine::file::MakeDirectories(folder));
    EXPECT_TRUE(engine::WritePng(sheet, engine::file::Join(folder, "pages_sheet.png")));
}
