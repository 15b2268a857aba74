/*
 * Checks how a palette's colours reach the things that show them. Recolor gives each label's
 * colour to the targets registered on that label, and leaves a hook there that passes the colour
 * on to targets registered afterwards. The first two tests check the colour arithmetic and the
 * choice of text colour alone. Those on the Palettes fixture check the outcome of different orders
 * of Recolor, TurnOff, EnableColor and DisableColor, since the colour a target ends up with
 * depends on that order.
 */
#include <gtest/gtest.h>

#include "colors/color_label.hpp"
#include "colors/color_mat_label.hpp"
#include "colors/color_palette.hpp"
#include "colors/color_text_label.hpp"
#include "colors/color_var_label.hpp"
#include "colors/readable_text.hpp"
#include "core/color_value.hpp"
#include "engine/assets.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/material.hpp"

namespace tandem {
namespace {

using engine::Color;

// Red, green and blue each have white added and are clamped at 1, then have black subtracted and
// are clamped at 0, and are last multiplied by 1 + hdr. That last step has no upper clamp, so a
// drawn channel may exceed 1: 0.9 becomes 1, then 0.9, then 2.7 with hdr 2. Alpha passes through
// unchanged.
TEST(MaterialArithmetic, TableOfPaletteColourAdjustmentsAndResult) {
    struct Case {
        Color palette;
        float white, black;
        int hdr;
        Color drawn;
    };
    const Case cases[] = {
        // The worked example: 0.2 -> 0.4 -> 0.3 -> 0.9 and so on; 0.9 + 0.2 clamps to 1 first.
        {{0.2f, 0.5f, 0.9f, 1}, 0.2f, 0.1f, 2, {0.9f, 1.8f, 2.7f, 1}},
        {{0.2f, 0.5f, 0.9f, 0.4f}, 0, 0, 0, {0.2f, 0.5f, 0.9f, 0.4f}},  // untouched, alpha kept
        {{0.6f, 0.3f, 1.0f, 1}, 0, 0, 1, {1.2f, 0.6f, 2.0f, 1}},        // 1 doubles
        {{0.3f, 0.3f, 0.3f, 0.5f}, 1, 0, 0, {1, 1, 1, 0.5f}},           // white, alpha kept
        {{0.3f, 0.8f, 0.1f, 1}, 1, 1, 0, {0, 0, 0, 1}},                 // black whatever white
        {{0.3f, 0.8f, 0.1f, 1}, 0, 1, 3, {0, 0, 0, 1}},
        {{0.1f, 0.1f, 0.1f, 1}, 0, 0.3f, 0, {0, 0, 0, 1}},  // clamps at 0
    };
    for (const Case& c : cases) {
        Color got = ColorMatLabel::Adjust(c.palette, c.white, c.black, c.hdr);
        EXPECT_TRUE(engine::Near(got, c.drawn, 1e-5f))
            << got.r << " " << got.g << " " << got.b << " " << got.a;
    }
}

// The text takes whichever of its two colours contrasts more with the background.
TEST(TextRule, TheTextColourOfTheHigherContrastWins) {
    ColorTextLabel label;
    label.onBright = kInkText;
    label.onDark = kLightText;
    struct Case {
        const char* background;
        Color color;
        bool ink;
    };
    // The red has a channel of 214 out of 255, so a rule that looked only at the strongest channel
    // would call it bright and give it ink. Contrast weighs the channels differently and picks the
    // light text.
    const Case cases[] = {
        {"white", Color::White(), true},
        {"mid grey", {0.5f, 0.5f, 0.5f, 1}, true},
        {"the yellow of Original", Color::FromBytes(0xFF, 0xCC, 0x1A), true},
        {"the red of Paper, bright in one channel", Color::FromBytes(0xD6, 0x28, 0x28), false},
        {"a deep blue, alpha playing no part", {0, 0, 0.9f, 0}, false},
        {"black", Color::Black(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        EXPECT_EQ(label.TextColorOn(c.color), c.ink ? kInkText : kLightText);
        // Checks the table against the contrast function itself: the chosen colour must read at
        // least as well as the rejected one.
        EXPECT_GE(ContrastRatio(c.color, label.TextColorOn(c.color)),
                  ContrastRatio(c.color, c.ink ? kLightText : kInkText));
    }
    // The two ends of the contrast scale: (1 + 0.05) / (0 + 0.05) is 21 for black on white, and
    // equal colours give 1.
    EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color::White(), Color::White()), 1, 0.001f);
}

// Two labels, a material target, a text target and a colour variable.
struct Palettes : ::testing::Test {
    engine::Assets assets;
    // The references below are bound to objects created in assets, so assets must stay declared
    // before them.
    ColorLabel& ground = assets.Create<ColorLabel>("ground");
    ColorLabel& panel = assets.Create<ColorLabel>("panel");
    engine::Material& material = assets.Create<engine::Material>("material");

    // Builds the palette without activating it; no label changes until the test calls Recolor.
    ColorPalette& MakePalette(const std::string& name, Color g, Color p) {
        auto& palette = assets.Create<ColorPalette>(name);
        palette.colors.push_back({"ground", &ground, g});
        palette.colors.push_back({"panel", &panel, p});
        return palette;
    }
};

TEST_F(Palettes, ActivationRecolorsRegisteredTargetsAndHooksLaterOnes) {
    ColorMatLabel early;
    early.colorLabel = &ground;
    early.addWhite = 0.5f;
    early.EnableColor(material);
    auto& a = MakePalette("A", {0.2f, 0.2f, 0.2f, 1}, {0.9f, 0.9f, 0.9f, 1});
    a.Recolor();
    // The label's own white is added to the palette's colour: 0.2 + 0.5 = 0.7.
    EXPECT_EQ(material.color(), (Color{0.7f, 0.7f, 0.7f, 1}));

    // Registered later, with no activation after: takes the palette's colour at once.
    engine::Text text;
    ColorTextLabel late;
    late.colorLabel = &panel;
    late.text = &text;
    late.EnableColor();
    // The panel colour of 0.9 is bright, so the text takes its colour for bright backgrounds.
    EXPECT_EQ(text.color, late.onBright);
    ColorValue& variable = assets.Create<ColorValue>("variable");
    ColorVarLabel var;
    var.colorLabel = &ground;
    var.colorVariable = &variable;
    var.EnableColor();
    EXPECT_EQ(variable.color, (Color{0.2f, 0.2f, 0.2f, 1}));

    // Registering twice changes nothing; a removed target no longer follows.
    late.EnableColor();
    EXPECT_EQ(panel.recolorTargets().size(), 1u);
    var.DisableColor();
    MakePalette("B", {1, 0, 0, 1}, {0, 0, 0, 1}).Recolor();
    EXPECT_EQ(variable.color, (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(text.color, late.onDark);
    // Red is 1 + 0.5, clamped to 1, while green and blue are 0 + 0.5.
    EXPECT_EQ(material.color(), (Color{1, 0.5f, 0.5f, 1}));
}

TEST_F(Palettes, HooksAccumulateAndTheLastAddedWinsForNewTargets) {
    auto& a = MakePalette("A", {0.1f, 0.1f, 0.1f, 1}, {});
    auto& b = MakePalette("B", {0.6f, 0.6f, 0.6f, 1}, {});
    // No target is registered yet, so these three calls leave only their hooks behind.
    a.Recolor();
    b.Recolor();
    a.Recolor();
    EXPECT_EQ(ground.newTargetAdded.size(), 3u);  // A, B, A
    ColorValue& v = assets.Create<ColorValue>("v");
    ColorVarLabel target;
    target.colorLabel = &ground;
    target.colorVariable = &v;
    target.EnableColor();
    EXPECT_EQ(v.color, (Color{0.1f, 0.1f, 0.1f, 1}));

    // Turning A off removes its latest hook: B's colour is then the last one a new target sees.
    a.TurnOff();
    // The target is unregistered first because enabling one that is already registered has no
    // effect, and v would keep A's colour.
    target.DisableColor();
    target.EnableColor();
    EXPECT_EQ(v.color, (Color{0.6f, 0.6f, 0.6f, 1}));
}

TEST_F(Palettes, AfterTurnOffANewTargetKeepsItsOwnColour) {
    auto& a = MakePalette("A", {0.1f, 0.1f, 0.1f, 1}, {});
    a.Recolor();
    a.TurnOff();
    // Set after TurnOff, so this is the material's own colour, which registering must not
    // overwrite.
    material.SetColor({0.3f, 0.4f, 0.5f, 1});
    ColorMatLabel target;
    target.colorLabel = &ground;
    target.EnableColor(material);
    EXPECT_EQ(material.color(), (Color{0.3f, 0.4f, 0.5f, 1}));
    // An empty palette changes nothing either.
    assets.Create<ColorPalette>("Empty").Recolor();
    EXPECT_EQ(material.color(), (Color{0.3f, 0.4f, 0.5f, 1}));
}

TEST_F(Palettes, GetColorIsBlackForALabelThePaletteLacks) {
    auto& p = assets.Create<ColorPalette>("P");
    p.colors.push_back({"ground", &ground, {0.2f, 0.3f, 0.4f, 1}});
    EXPECT_EQ(p.GetColor(ground), (Color{0.2f, 0.3f, 0.4f, 1}));
    // A missing label is no error; callers get black, just as they would for a label whose colour
    // is black.
    EXPECT_EQ(p.GetColor(panel), Color::Black());
}

}  // namespace
}  // namespace tandem
