/*
 * Checks which drawn items hide everything beneath them, so that whatever lies lower need not be
 * drawn. CoverOf judges one item against the window size, and FindCover gives the index of the
 * topmost covering item in a draw list, or -1 if there is none. The tests build a scene, collect
 * its draw list and ask one of the two. No frame is run: the list is gathered from the scene as it
 * stands, so it has to be collected again after a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "engine/canvas/canvas_draw_list.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/material.hpp"

namespace engine {

// GoogleTest finds this by argument-dependent lookup when it reports a failed comparison, so it
// must stay in the enum's own namespace and not move into the unnamed one below.
void PrintTo(CanvasCover cover, std::ostream* out) {
    *out << (cover == CanvasCover::Plain      ? "Plain"
             : cover == CanvasCover::Textured ? "Textured"
                                              : "None");
}

namespace {

constexpr ScreenSize kScreen{1080, 1920};  // the fixture's window, one pixel per canvas unit

// Adds full-window images and sprites to the canvas fixture. The sprites belong to the engine's
// assets, so tests hold plain references to them.
struct CoverTest : CanvasTest {
    // A white image stretched over the whole canvas.
    Image& FullWindowImage(Canvas& canvas, const std::string& name = "image") {
        RectTransform& r = MakeRect(name, canvas.transform());
        // With the anchors on the parent's opposite corners, sizeDelta is what the rectangle adds
        // to the parent's size. MakeRect left it at 100 x 100, so it must be zeroed for an exact
        // fit.
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        return r.gameObject().AddComponent<Image>();
    }
    Sprite& MakeSprite(const std::string& name, std::vector<uint8_t> rgba, int w, int h) {
        Sprite& s = engine.assets().Create<Sprite>(name);
        s.SetPixels(w, h, std::move(rgba));
        return s;
    }
    // A 4 x 4 picture drawn by a loader, which counts its runs in `loads`.
    Sprite& LoadedLater(const std::string& name, int& loads) {
        Sprite& s = engine.assets().Create<Sprite>(name);
        // The size is given up front, so it is known without running the loader. `loads` is
        // captured by reference and must outlive any run of it. 64 is 4 x 4 pixels of 4 bytes.
        s.SetLoader(4, 4, [&loads](Sprite& me) {
            ++loads;
            me.SetPixels(4, 4, std::vector<uint8_t>(64, 255));
        });
        return s;
    }
};

TEST_F(CoverTest, OnlyAnOpaqueImageOverEveryPixelCoversTheWindow) {
    int loads = 0;
    // Four pixels of four bytes each: byte 0 is the first pixel's red, byte 7 the second pixel's
    // alpha.
    std::vector<uint8_t> opaqueRgba(16, 255), holeRgba(16, 255);
    opaqueRgba[0] = 10;  // a colour, still opaque
    holeRgba[7] = 0;     // the second pixel is transparent
    Sprite& opaque = MakeSprite("opaque", opaqueRgba, 2, 2);
    Sprite& holed = MakeSprite("holed", holeRgba, 2, 2);
    Sprite& empty = MakeSprite("empty", {1, 2, 3}, 2, 2);  // pixels dropped: drawn plain white
    Sprite& later = LoadedLater("later", loads);
    Sprite& shape = LoadedLater("shape", loads);
    shape.opaqueWhiteRadius = 0.9f;  // known opaque white within 0.9 half-sizes of its centre

    struct Case {
        const char* name;
        std::function<void(Image&)> setUp;
        CanvasCover expected;
    };
    // The turned cases depend on where the window's corner (540, 960) falls in the image's own
    // axes. At 30 degrees its x is 540 * 0.866 + 960 * 0.5 = 948, beyond the half-width of 540 but
    // well within the tripled 1620. The shape cases depend on the corner's distance from the
    // centre: at scale 2.5 it is 1.414 / 2.5 = 0.57 half-sizes, inside the 0.9 radius, and at 1.5
    // it is 0.94, outside, although each axis alone gives only 0.67. The image moved by 150 still
    // reaches 50 past the nearer edges, having 200 to spare on each side.
    const std::vector<Case> cases = {
        {"plain colour over the whole window", [](Image&) {}, CanvasCover::Plain},
        {"translucent colour", [](Image& i) { i.color.a = 0.99f; }, CanvasCover::None},
        {"faded by its group",
         [](Image& i) { i.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f; },
         CanvasCover::None},
        {"translucent material",
         [this](Image& i) {
             Material& m = engine.assets().Create<Material>("half", shaders::kUnlit);
             m.SetColor({1, 1, 1, 0.5f});
             i.material = &m;
         },
         CanvasCover::None},
        {"a pixel short of each edge",
         [](Image& i) {
             i.rectTransform().sizeDelta = {-2, -2};
         },
         CanvasCover::None},
        {"larger than the window and off its centre",
         [](Image& i) {
             i.rectTransform().sizeDelta = {400, 400};
             i.rectTransform().SetAnchoredPosition({150, -150});
         },
         CanvasCover::Plain},
        {"turned, but scaled to reach past every corner",
         [](Image& i) {
             i.transform().localRotation = Quat::Euler({0, 0, 30});
             i.transform().localScale = {3, 3, 1};
         },
         CanvasCover::Plain},
        {"turned, its corners leaving the window's uncovered",
         [](Image& i) {
             i.transform().localRotation = Quat::Euler({0, 0, 30});
         },
         CanvasCover::None},
        {"flattened",
         [](Image& i) {
             i.transform().localScale = {1, 0, 1};
         },
         CanvasCover::None},
        {"opaque picture", [&](Image& i) { i.sprite = &opaque; }, CanvasCover::Textured},
        {"picture with a transparent pixel", [&](Image& i) { i.sprite = &holed; },
         CanvasCover::None},
        {"sprite without pixels", [&](Image& i) { i.sprite = &empty; }, CanvasCover::Plain},
        {"picture not loaded yet", [&](Image& i) { i.sprite = &later; }, CanvasCover::None},
        {"shape scaled until the window lies in its opaque white middle",
         [&](Image& i) {
             i.sprite = &shape;
             i.transform().localScale = {2.5f, 2.5f, 1};
         },
         CanvasCover::Plain},
        {"shape whose soft edge reaches into the window",
         [&](Image& i) {
             i.sprite = &shape;
             i.transform().localScale = {1.5f, 1.5f, 1};
         },
         CanvasCover::None},
    };
    for (const Case& c : cases) {
        Canvas& canvas = MakeCanvas(c.name);
        Image& image = FullWindowImage(canvas);
        c.setUp(image);
        std::vector<CanvasDrawItem> items = CollectCanvasDrawList(engine);
        ASSERT_EQ(items.size(), 1u) << c.name;
        EXPECT_EQ(items[0].CoverOf(kScreen), c.expected) << c.name;
        // Each case has its own canvas, which is switched off here; otherwise the next list would
        // hold two items and fail the size check.
        canvas.gameObject().SetActive(false);
    }
    // Holds for the shape too: its known radius answers the question without its pixels.
    EXPECT_EQ(loads, 0) << "deciding never loads a picture";

    // Text never covers, however large.
    Canvas& canvas = MakeCanvas("text");
    RectTransform& r = MakeRect("label", canvas.transform(), {}, {4000, 4000});
    Text& text = r.gameObject().AddComponent<Text>();
    text.text = "Wide";
    text.fontSize = 2000;
    // The earlier canvases are all inactive, so the label is the only item, and its rectangle
    // alone would be large enough.
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), kScreen), -1);
}

TEST_F(CoverTest, TheTopmostCoverHidesWhatIsBelowItAndKeepsWhatIsAbove) {
    Canvas& canvas = MakeCanvas();
    FullWindowImage(canvas, "backdrop");
    MakeRect("box", canvas.transform()).gameObject().AddComponent<Image>();
    Image& cover = FullWindowImage(canvas, "cover");
    FullWindowImage(canvas, "shade").color = {0, 0, 0, 0.5f};  // lands on the cover
    MakeRect("badge", canvas.transform()).gameObject().AddComponent<Image>();
    Canvas& below = MakeCanvas("lower canvas", -1);  // drawn first, whatever its place
    FullWindowImage(below, "far");

    auto items = CollectCanvasDrawList(engine);
    ASSERT_EQ(items.size(), 6u);
    // The list runs far, backdrop, box, cover, shade, badge. Searching from the top, the small
    // badge and the translucent shade are passed over, and the cover at index 3 is found before
    // the backdrop.
    EXPECT_EQ(FindCover(items, kScreen), 3) << "far, backdrop and box are hidden";
    cover.SetEnabled(false);
    // A disabled image leaves the list, but the backdrop comes before it and so keeps index 1.
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), kScreen), 1) << "the backdrop is next";
    canvas.gameObject().SetActive(false);
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), kScreen), 0);
    below.gameObject().SetActive(false);
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), kScreen), -1);
}

TEST_F(CoverTest, AFixedSizeImageStopsCoveringWhenTheWindowGrowsPastIt) {
    Canvas& canvas = MakeCanvas();
    MakeRect("panel", canvas.transform(), {}, {1080, 1920}).gameObject().AddComponent<Image>();
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), kScreen), 0);
    // Wider: the canvas keeps its scale (it fits the height) and the sides show.
    SetScreen(1300, 1920);
    // The window size passed in must match the one set on the input. The panel stays 1080 wide,
    // which leaves 110 pixels bare on each side.
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), {1300, 1920}), -1);
    // Smaller, same shape: the canvas scales down with the window and the panel covers again.
    SetScreen(540, 960);
    EXPECT_EQ(FindCover(CollectCanvasDrawList(engine), {540, 960}), 0);
}

}  // namespace
}  // namespace engine
