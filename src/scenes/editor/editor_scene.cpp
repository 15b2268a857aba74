/*
 * Builds the editor scene in one pass and connects its parts through callbacks. BuildEditorScene
 * settles the language first, then creates the LevelEditor, the bars and the board view. An
 * EditorBuild travels through the bar builders and collects their labels, mirrored rectangles and
 * bands. Those lists are used only after the last bar exists, to frame the board, place the lower
 * bars, change fonts and mirror the layout. Presses go to the LevelEditor, while the view reads
 * the drawing from the EditorSession.
 */
#include "scenes/editor/editor_scene.hpp"

#include <vector>

#include "content/board_kit.hpp"
#include "core/asset_holder.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/localization_manager.hpp"
#include "localization/system_language.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/audio_wiring.hpp"
#include "scenes/board_light.hpp"
#include "scenes/editor/draft_board_view.hpp"
#include "scenes/editor/draft_solver.hpp"
#include "scenes/editor/editor_layout.hpp"
#include "scenes/editor/editor_services.hpp"
#include "scenes/editor/editor_session.hpp"
#include "scenes/editor/editor_texts.hpp"
#include "scenes/editor/editor_tool_bar.hpp"
#include "scenes/editor/level_editor.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/menu_style.hpp"
#include "scenes/scene_index.hpp"
#include "scenes/theme_wiring.hpp"
#include "ui/keyboard_navigator.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Canvas units. Each band's offset is summed from the heights of the bands before it, so changing
// one height moves its neighbours too.
constexpr float kTopBarHeight = 170;
constexpr float kSizeRowHeight = 120;
constexpr float kActionRowHeight = 140;
constexpr float kFeedbackHeight = 110;

// What the builder hands from part to part.
struct EditorBuild {
    // Holds references to objects owned elsewhere and lives only while the scene is being built,
    // so callbacks must not capture it.
    Engine& e;
    const EditorSceneAssets& a;
    MenuStyle& style;
    LevelEditor& editor;
    engine::Transform& canvas;
    menu::Mirror mirror;
    std::vector<engine::Text*> texts;
    std::vector<Ref<engine::RectTransform>> above, below;
};

// The camera looks down on the board more steeply than in play, so the cells read as the
// squares they are painted on, with the sides of what stands on them still showing.
engine::Camera& BuildCameraAndLight(Engine& e) {
    SceneObject& o = e.CreateObject("Main Camera");
    o.tag = "MainCamera";
    auto& camera = o.AddComponent<engine::Camera>();
    camera.fieldOfView = 30;
    const Vec3 offset{5, 14, 0};
    // Looking along -offset aims the camera at the origin, about 70 degrees below the horizontal
    // (14 up, 5 aside). The up vector makes -x point up the screen.
    o.transform().localRotation = engine::Quat::LookRotation(-offset, {-1, 0, 0});
    o.transform().SetPosition(offset);
    LightTheBoard(e);
    return camera;
}

// A rectangle across the screen's width, at the top (`top`) or the foot of it, its edge `y` in
// from the screen's.
engine::RectTransform& Band(EditorBuild& b, const char* name, float height, bool top, float y) {
    const Vec2 anchor{0.5f, top ? 1.0f : 0.0f};
    engine::RectTransform& rect =
        ui_kit::MakeRect(b.e, name, b.canvas, {1080, height}, anchor, {0, top ? -y : y});
    (top ? b.above : b.below).emplace_back(&rect);
    return rect;
}

// Besides making the button, this enters its label for the font change and its rectangle for
// mirroring, so it must run before BuildEditorScene applies either.
engine::Button& SmallButton(EditorBuild& b, engine::Transform& parent, const char* name,
                            const std::string& label, Vec2 size, float x, float labelSize) {
    engine::Button& button = b.style.Button(parent, name, size, {x, 0}, labelSize);
    menu::LabelOf(button).text = label;
    b.texts.push_back(&menu::LabelOf(button));
    b.mirror.Place(*button.GetComponent<engine::RectTransform>());
    return button;
}

// A line of text entered for the font change and mirroring in the same way as SmallButton's.
engine::Text& SkyLine(EditorBuild& b, engine::Transform& parent, const char* name, Vec2 box,
                      float x, float size) {
    engine::Text& text = b.style.SkyText(parent, name, box, {x, 0}, size, "sky_top");
    b.texts.push_back(&text);
    b.mirror.Place(text.rectTransform());
    return text;
}

void BuildTopBar(EditorBuild& b) {
    engine::RectTransform& bar = Band(b, "TopBar", kTopBarHeight, true, 20);
    engine::Transform& t = bar.transform();
    // The callbacks hold a Ref and test it at each press, because they outlive this function and
    // may outlive the editor.
    Ref<LevelEditor> editor(&b.editor);
    engine::Button& back =
        menu::GlyphButton(b.e, b.style, t, "Back", "\u2190", {150, 150}, {-445, 0}, 96);
    b.mirror.Place(*back.GetComponent<engine::RectTransform>());
    // The arrow goes into the mirror's own list and not into texts, so the language's font change
    // leaves it alone.
    b.mirror.backArrows.push_back(&menu::LabelOf(back));
    menu::OnPress(back, [editor] {
        if (editor) editor->Leave();
    });
    engine::Text& status = SkyLine(b, t, "Status", {560, 140}, -70, 56);
    b.editor.status = status;
    engine::Button& undo = SmallButton(b, t, "Undo", "\u21B6", {130, 130}, 285, 72);
    engine::Button& redo = SmallButton(b, t, "Redo", "\u21B7", {130, 130}, 435, 72);
    menu::OnPress(undo, [editor] {
        if (editor) editor->Undo();
    });
    menu::OnPress(redo, [editor] {
        if (editor) editor->Redo();
    });
    b.editor.undoButton = undo;
    b.editor.redoButton = redo;
}

// "Width - 7 +   Height - 7 +": the board's size, a cell at a time.
void BuildSizeRow(EditorBuild& b) {
    // Starts 20 + 170 + 6 = 196 below the top edge, which is 6 under the top bar.
    engine::RectTransform& row = Band(b, "SizeRow", kSizeRowHeight, true, 20 + kTopBarHeight + 6);
    engine::Transform& t = row.transform();
    Ref<LevelEditor> editor(&b.editor);
    const Language* language = b.editor.language();
    // One half of the row. The rows and columns are the step of a single press, and the pointers
    // name the editor's fields that receive the widgets built here.
    struct Side {
        const char* name;
        float centre;
        int rows, columns;
        Ref<engine::Text>* value;
        Ref<engine::Button>*fewer, *more;
    };
    LevelEditor& ed = b.editor;
    for (const Side& side :
         {Side{"editor_width", -270, 0, 1, &ed.widthText, &ed.widthLess, &ed.widthMore},
          Side{"editor_height", 270, 1, 0, &ed.heightText, &ed.heightLess, &ed.heightMore}}) {
        // Every x is relative to the side's centre: for the width at -270 the label sits at -420,
        // the minus at -280, the value at -195 and the plus at -110.
        engine::Text& label = SkyLine(b, t, side.name, {210, 100}, side.centre - 150, 42);
        label.text = b.a.texts->Get(side.name, language);
        engine::Button& less =
            SmallButton(b, t, "Less", "\u2212", {100, 100}, side.centre - 10, 64);
        engine::Text& value = SkyLine(b, t, "Value", {90, 100}, side.centre + 75, 52);
        engine::Button& more = SmallButton(b, t, "More", "+", {100, 100}, side.centre + 160, 64);
        *side.value = value;
        *side.fewer = less;
        *side.more = more;
        // Copied out because side refers to a temporary list that is gone when a button is
        // pressed. For the width they are 0 and 1, so the minus button calls Resize(0, -1).
        const int rows = side.rows, columns = side.columns;
        menu::OnPress(less, [editor, rows, columns] {
            if (editor) editor->Resize(-rows, -columns);
        });
        menu::OnPress(more, [editor, rows, columns] {
            if (editor) editor->Resize(rows, columns);
        });
    }
}

void BuildActionRow(EditorBuild& b) {
    engine::RectTransform& row = Band(b, "Actions", kActionRowHeight, false, 24);
    Ref<LevelEditor> editor(&b.editor);
    const Language* language = b.editor.language();
    // The name serves as both the object's name and the key of its label text, and call is the
    // editor method a press runs.
    struct Action {
        const char* name;
        void (LevelEditor::*call)();
        bool accented;
    };
    // Five buttons 200 wide at steps of 212 run from -424 to 424, which centres the row. Another
    // action needs a new start value.
    float x = -424;
    for (const Action& action : {Action{"editor_test", &LevelEditor::TestPlay, true},
                                 Action{"editor_save", &LevelEditor::Save, false},
                                 Action{"editor_copy", &LevelEditor::Copy, false},
                                 Action{"editor_paste", &LevelEditor::Paste, false},
                                 Action{"editor_clear", &LevelEditor::Clear, false}}) {
        engine::Button& button =
            b.style.Button(row.transform(), action.name, {200, 130}, {x, 0}, 48, action.accented);
        engine::Text& label = menu::LabelOf(button);
        label.text = b.a.texts->Get(action.name, language);
        b.texts.push_back(&label);
        b.mirror.Place(*button.GetComponent<engine::RectTransform>());
        // A copy of the method pointer, since the action itself lives only as long as the loop.
        auto call = action.call;
        menu::OnPress(button, [editor, call] {
            if (editor) (editor.get()->*call)();
        });
        x += 212;
    }
}

void BuildToolBar(EditorBuild& b) {
    // The size follows from the number of cell types, so the feedback line above is placed from
    // size.y and not from a constant.
    const Vec2 size = EditorToolBarSize(b.a.catalogue.cells.size());
    const float foot = 24 + kActionRowHeight + 20;
    engine::RectTransform& bar = Band(b, "Tools", size.y, false, foot);
    // Band makes every bar 1080 wide, so the tool bar's own width is set afterwards.
    bar.sizeDelta = size;
    std::vector<EditorTool> tools = BuildEditorToolBar(b.style, *b.a.kit, b.a.catalogue, bar);
    Ref<LevelEditor> editor(&b.editor);
    const Language* language = b.editor.language();
    for (size_t i = 0; i < tools.size(); ++i) {
        EditorTool& tool = tools[i];
        menu::MarkAsChoice(b.style, *tool.button, {196, 206});
        if (tool.name) {
            // Tool i is named after catalogue cell i, so BuildEditorToolBar has to return its
            // tools in the catalogue's order.
            tool.name->text = b.a.texts->CellName(b.a.catalogue.cells[i], language);
            b.texts.push_back(tool.name);
        }
        b.mirror.Place(*tool.button->GetComponent<engine::RectTransform>());
        const CellRole role = tool.role;
        menu::OnPress(*tool.button, [editor, role] {
            if (editor) editor->Choose(role);
        });
        // Kept in the order of the tools, one entry for each.
        b.editor.toolButtons.emplace_back(tool.button);
    }
    // Sits 6 above the tool bar. Its text starts without a label because the editor writes to it
    // through the feedback reference.
    engine::RectTransform& line = Band(b, "Feedback", kFeedbackHeight, false, foot + size.y + 6);
    engine::Text& feedback = SkyLine(b, line.transform(), "Said", {1040, kFeedbackHeight}, 0, 38);
    b.editor.feedback = feedback;
}

// Gives the focus frame the style's accent and sends the navigator's back action to the same Leave
// as the back button.
void BuildFocus(Engine& e, MenuStyle& style, LevelEditor& editor) {
    KeyboardNavigator& navigator = BuildKeyboardFocus(e, 8);
    style.Accent(*navigator.focusFrame->GetComponent<engine::Image>());
    Ref<LevelEditor> ref(&editor);
    navigator.onBack.Add([ref] {
        if (ref) ref->Leave();
    });
}

// Returns the held language. If none is held yet, it stores the device's language in the shared
// holder, or the list's first one when the device's isn't offered. The result is null without a
// holder, or when nothing is held and the list is missing or empty.
Language* ChosenLanguage(const EditorSceneAssets& a) {
    AssetHolder* holder = a.kit->currentLanguage.get();
    if (!holder) return nullptr;
    if (!holder->held && a.languages) {
        Language* device = a.languages->FindLanguageByEnum(SystemLanguage::Current());
        if (!device && !a.languages->items.empty()) device = a.languages->items.front().get();
        holder->held = device;
    }
    return holder->As<Language>();
}

}  // namespace

LevelEditor& BuildEditorScene(Engine& e, const EditorSceneAssets& a) {
    Engine::ConstructionScope scope(e);
    ProgressKit& progress = *a.progress;
    InstallSaveLoadManager(e, progress);
    // The manager, the editor and ChosenLanguage share this one holder, so a language stored in it
    // reaches them all.
    e.Get<LocalizationManager>().currentLanguage = a.kit->currentLanguage;
    Language* language = ChosenLanguage(a);
    BuildAudioManager(e);

    SceneObject& host = e.CreateObject("Editor");
    MenuStyle style(e, progress, host);
    style.FollowPalette();
    engine::Camera& camera = BuildCameraAndLight(e);
    if (a.looks) BuildTheme(e, progress, *a.looks, BoardSkyMaterial(e));

    auto& editor = host.AddComponent<LevelEditor>();
    editor.catalogue = a.catalogue;
    editor.texts = a.texts;
    // Must be set before the bars are built, since they ask the editor for its language while
    // filling their labels.
    editor.currentLanguage = a.kit->currentLanguage;
    editor.solver = host.AddComponent<DraftSolver>();
    // Copied so that the callback doesn't depend on the assets struct, which the caller may drop
    // after the build.
    const int returnScene = a.returnScene;
    editor.leave = [&e, returnScene] {
        // Leaves through the transition when one is live at that moment, and otherwise loads the
        // scene directly.
        if (auto* cover = FindLive<SceneTransitions>(e))
            cover->AnimateIn(returnScene);
        else
            e.scenes().Load(returnScene);
    };

    SceneObject& canvasObject = e.CreateObject("EditorCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.transform();
    // The cell buttons lie under the bars.
    engine::RectTransform& cells = ui_kit::MakeStretched(e, "Cells", canvas);

    // The four empty braces are the mirror, the texts and the bands above and below, which the
    // next calls fill.
    EditorBuild b{e, a, style, editor, canvas, {}, {}, {}, {}};
    BuildTopBar(b);
    BuildSizeRow(b);
    BuildToolBar(b);
    BuildActionRow(b);

    SceneObject& board = e.CreateObject("DraftBoard");
    auto& view = board.AddComponent<DraftBoardView>();
    view.kit = a.kit;
    view.catalogue = a.catalogue;
    view.camera = camera;
    view.cellLayer = cells;
    // The lists are copied here, so every bar has to be built before this point to count in the
    // framing.
    view.edgesAbove = b.above;
    view.edgesBelow = b.below;
    Ref<LevelEditor> ref(&editor);
    view.onCellPressed = [ref](CellIndex c) {
        if (ref) ref->PaintAt(c);
    };
    // A plain pointer is enough because the session is an engine subsystem and not an object of
    // this scene.
    EditorSession* session = &e.Get<EditorSession>();
    view.onStroke = [session](bool begins) {
        if (begins)
            session->draft.BeginStroke();
        else
            session->draft.EndStroke();
    };
    // The return type is spelled out because a lambda would otherwise return a copy, leaving the
    // caller with a reference to a temporary.
    view.drawing = [session]() -> const DraftGrid& { return session->draft.grid(); };
    // On a wide screen the lower bars stand beside the board.
    auto& layout = board.AddComponent<EditorLayout>();
    layout.lowerBars = b.below;
    // Without a language the column stays on the right.
    layout.rightToLeft = language && language->rightToLeft;

    // Runs once all labels and rectangles are collected; anything added to b later would keep its
    // font and its side.
    if (language) {
        language->ChangeFonts(b.texts);
        b.mirror.Apply(language->rightToLeft);
    }
    WireEditorServices(e, editor, kEditorSceneIndex);
    BuildFocus(e, style, editor);
    BuildSceneTransitions(e);
    WireMenuAudio(e);
    return editor;
}

}  // namespace tandem
