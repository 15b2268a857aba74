/*
 * Turns tool choices, strokes and commands into edits of the drawing held by the EditorSession,
 * and mirrors the result in the controls. The drawing, the chosen tool and the last saved name and
 * revision live in the session, which this component looks up each time. Edits that the draft
 * accepts end in Changed, which refreshes the size texts and buttons and hands a new revision to
 * the solver; the solver answers through onVerdict, which leads to ShowVerdict. Testing, saving
 * and copying first require a playable draft and otherwise show what it lacks.
 */
#include "scenes/editor/level_editor.hpp"

#include "board/level_image.hpp"
#include "content/level_board.hpp"
#include "content/level_code_image.hpp"
#include "content/level_image_board.hpp"
#include "core/asset_holder.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "localization/language.hpp"
#include "scenes/editor/editor_session.hpp"

namespace tandem {
namespace {

// How the share-code reader starts its reasons.
constexpr std::string_view kCodeProblemPrefix = "level code: ";

// The picture of level cells as the game keeps a level in memory.
LevelImage ImageOfLevelCells(const LevelCells& cells, const CellCatalogue& catalogue) {
    RgbaImage rgba = ImageOfCells(cells, catalogue);
    return LevelImage(rgba.width, rgba.height, rgba.pixels);
}

}  // namespace

std::string LevelEditor::Text(std::string_view name) const {
    return texts ? texts->Get(name, language()) : std::string();
}

std::string LevelEditor::Text(std::string_view name, std::string_view key,
                              std::string_view value) const {
    return texts ? texts->Get(name, language(), key, value) : std::string();
}

EditorSession& LevelEditor::session() const {
    return engine().Get<EditorSession>();
}

const LevelDraft& LevelEditor::draft() const {
    return session().draft;
}

// Null when there is no holder, when it holds nothing, or when what it holds is not a Language.
const Language* LevelEditor::language() const {
    AssetHolder* holder = currentLanguage.get();
    return holder ? dynamic_cast<const Language*>(holder->held.get()) : nullptr;
}

std::vector<CellRole> LevelEditor::Roles() const {
    return LevelCodeRoles(catalogue);
}

// The cells are written with the roles in catalogue order and then coloured from the same
// catalogue; the two must match for the picture to read back as the same level.
LevelImage LevelEditor::Image() const {
    return ImageOfLevelCells(draft().ToCells(Roles()), catalogue);
}

void LevelEditor::Start() {
    if (DraftSolver* s = solver.get()) {
        // The solver may outlive this component, so the listener keeps a Ref and checks it instead
        // of capturing a bare `this`.
        engine::Ref<LevelEditor> self(this);
        s->onVerdict.Add([self] {
            if (self) self->ShowVerdict();
        });
    }
    // Nothing has been edited yet, but the session may already hold a drawing and a tool, so the
    // controls are filled from it once.
    ShowTools();
    Changed();
}

void LevelEditor::Update() {
    // The keys of a drawing program (the gamepad's X arrives as Z, its Y as R, its shoulders
    // as Q and E): undo, redo, the previous and next cell type, 1 to 9 and 0 a type each.
    auto& input = engine().Get<engine::Input>();
    const size_t count = catalogue.cells.size();
    for (size_t i = 0; i < count && i < 10; ++i) {
        // Key 1 is the first type and key 0 the tenth: i = 0 gives digit 1, and i = 9 gives (9 +
        // 1) % 10 = 0. This relies on the digit keys being consecutive in Key.
        const auto digit = static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) +
                                                    static_cast<int>((i + 1) % 10));
        if (input.GetKeyDown(digit)) Choose(catalogue.cells[i].role);
    }
    if (count > 0 && (input.GetKeyDown(engine::Key::Q) || input.GetKeyDown(engine::Key::E))) {
        size_t now = 0;
        while (now < count && catalogue.cells[now].role != session().tool) ++now;
        // Going back is written as count - 1 steps forward, which keeps the unsigned sum from
        // dropping below zero. With 10 types, Q on the first gives (0 + 9) % 10 = 9, the last, and
        // E on the last gives (9 + 1) % 10 = 0. A tool missing from the catalogue leaves `now` at
        // count, which the first modulo turns into 0.
        const size_t step = input.GetKeyDown(engine::Key::E) ? 1 : count - 1;
        Choose(catalogue.cells[(now % count + step) % count].role);
    }
    const bool shift = input.GetKey(engine::Key::Shift);
    // Backspace undoes with or without Shift; only Z changes its meaning with it. The else below
    // lets undo win when keys for both go down in one frame.
    if ((input.GetKeyDown(engine::Key::Z) && !shift) || input.GetKeyDown(engine::Key::Backspace))
        Undo();
    else if ((input.GetKeyDown(engine::Key::Z) && shift) || input.GetKeyDown(engine::Key::Y) ||
             input.GetKeyDown(engine::Key::R))
        Redo();
}

void LevelEditor::Choose(CellRole tool) {
    session().tool = tool;
    ShowTools();
}

// An accepted stroke wipes the last message, so an old refusal doesn't linger. A refusal changes
// nothing else, and a reason other than the two below leaves the message as it was.
void LevelEditor::PaintAt(CellIndex c) {
    EditorSession& s = session();
    const std::optional<PaintRefusal> refused = s.draft.Paint(c, s.tool);
    if (!refused) {
        Say("");
        Changed();
        return;
    }
    if (*refused == PaintRefusal::PawnsNotBonded) Say(Text("editor_pawns_refused"));
    if (*refused == PaintRefusal::GoalsNotBonded) Say(Text("editor_goals_refused"));
}

void LevelEditor::Undo() {
    if (session().draft.Undo()) Changed();
}

void LevelEditor::Redo() {
    if (session().draft.Redo()) Changed();
}

// The arguments are differences, not sizes: (0, -1) on a board of 6 rows and 7 columns asks the
// draft for 6 by 6. The controls are refreshed only if the draft accepts.
void LevelEditor::Resize(int rows, int columns) {
    LevelDraft& d = session().draft;
    if (d.Resize(d.rows() + rows, d.columns() + columns)) Changed();
}

void LevelEditor::Clear() {
    EditorSession& s = session();
    if (!s.draft.Clear()) return;
    // What is drawn next is another level: a save gives it a name of its own.
    s.savedName.clear();
    Say("");
    Changed();
}

// The three pawn problems share one text and the two goal problems another. A playable draft gives
// an empty string.
std::string LevelEditor::ProblemText() const {
    switch (draft().Problem()) {
        case DraftProblem::NoRedPawn:
        case DraftProblem::NoBluePawn:
        case DraftProblem::PawnsNotBonded:
            return Text("editor_needs_pawns");
        case DraftProblem::NoRedGoal:
        case DraftProblem::NoBlueGoal:
            return Text("editor_needs_goals");
        case DraftProblem::None:
            break;
    }
    return "";
}

void LevelEditor::TestPlay() {
    if (!draft().playable()) {
        Say(ProblemText());
        return;
    }
    EditorSession& s = session();
    // The saved name goes along only while the drawing is still at the revision that was saved.
    // After an edit the level is played without a name, since it is no longer the one stored under
    // it.
    const bool savedAsIs = !s.savedName.empty() && s.savedRevision == s.draft.revision();
    if (testPlay) testPlay(Image(), savedAsIs ? s.savedName : std::string());
}

void LevelEditor::Save() {
    if (!draft().playable()) {
        Say(ProblemText());
        return;
    }
    if (!save) return;
    EditorSession& s = session();
    // A drawing saved before keeps its name; a new one gets the next free one.
    std::string name = s.savedName;
    // The name is only a candidate here; the session takes it over once the save has succeeded.
    if (name.empty() && nameForSave) name = nameForSave();
    // `save` returns a problem, or nothing on success. On a problem the session's name and
    // revision stay as they were, so a new drawing asks for a name again next time.
    if (std::optional<std::string> problem = save(name, Image())) {
        Say(Text("editor_save_failed") + " " + *problem);
        return;
    }
    s.savedName = name;
    s.savedRevision = s.draft.revision();
    Say(Text("editor_saved", "name", name));
}

void LevelEditor::Copy() {
    if (!draft().playable()) {
        Say(ProblemText());
        return;
    }
    LevelCodeEncode encoded = EncodeLevelCode(draft().ToCells(Roles()));
    if (!encoded.error.empty() || !copy) return;
    copy(encoded.code);
    // The code is also shown on screen, below the confirmation.
    Say(Text("editor_copied") + "\n" + encoded.code);
}

void LevelEditor::Paste() {
    if (!paste) return;
    // The clipboard's answer may come after the editor has gone, so the callback holds a Ref and
    // does nothing once it is empty.
    engine::Ref<LevelEditor> self(this);
    paste([self](std::optional<std::string> text) {
        LevelEditor* editor = self.get();
        if (!editor) return;
        // No text and text of nothing but blanks get the same message, so the decoder isn't asked
        // to explain an empty paste.
        if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
            editor->Say(editor->Text("editor_paste_empty"));
            return;
        }
        editor->Open(*text);
    });
}

// Two steps can fail: decoding the code into cells, and making a draft of those cells. Both leave
// `opened.grid` empty, and the session is touched only after both succeed, so a bad code keeps the
// current drawing.
bool LevelEditor::Open(const std::string& code) {
    LevelCodeDecode decoded = DecodeLevelCode(code, Roles());
    DraftOpen opened;
    if (decoded.cells) opened = DraftOfCells(*decoded.cells, Roles());
    if (!opened.grid) {
        // The reason, as `tandem code` gives it, on a line of its own: a code cut short or
        // mistyped says so.
        std::string reason = decoded.cells ? opened.error : decoded.error;
        if (reason.starts_with(kCodeProblemPrefix)) reason.erase(0, kCodeProblemPrefix.size());
        Say(Text("editor_paste_bad") + "\n" + reason);
        return false;
    }
    EditorSession& s = session();
    s.draft.Replace(std::move(*opened.grid));
    // The opened level is a different one, so a later save must not overwrite the level saved
    // before.
    s.savedName.clear();
    Say(Text("editor_opened"));
    Changed();
    return true;
}

void LevelEditor::Leave() {
    if (leave) leave();
}

void LevelEditor::Say(const std::string& text) {
    if (engine::Text* t = feedback.get()) t->text = text;
}

// Brings the controls in line with the draft and is to be called after each accepted edit.
// Controls that are not wired are skipped.
void LevelEditor::Changed() {
    const LevelDraft& d = draft();
    if (engine::Text* t = widthText.get()) t->text = std::to_string(d.columns());
    if (engine::Text* t = heightText.get()) t->text = std::to_string(d.rows());
    if (engine::Button* b = undoButton.get()) b->interactable = d.CanUndo();
    if (engine::Button* b = redoButton.get()) b->interactable = d.CanRedo();
    const auto sizeButton = [](const engine::Ref<engine::Button>& button, bool usable) {
        if (engine::Button* b = button.get()) b->interactable = usable;
    };
    // A size button is usable only while a step its way stays within kMinSide and kMaxSide.
    sizeButton(widthLess, d.columns() > LevelDraft::kMinSide);
    sizeButton(widthMore, d.columns() < LevelDraft::kMaxSide);
    sizeButton(heightLess, d.rows() > LevelDraft::kMinSide);
    sizeButton(heightMore, d.rows() < LevelDraft::kMaxSide);
    // The search restarts only for a revision not yet handed over. The field starts at the largest
    // uint64_t so that the first call counts as new.
    if (DraftSolver* s = solver.get(); s && solvedRevision_ != d.revision()) {
        solvedRevision_ = d.revision();
        BoardLoad board;
        if (d.playable()) board = BoardOfLevelImage(Image(), catalogue, "the drawing");
        // A draft that isn't playable, or whose picture doesn't load as a board, leaves
        // `board.board` empty. The solver is told either way, with the revision, so its verdict
        // isn't left over from an earlier drawing.
        if (board.board)
            s->Solve(BoardStateOf(*board.board), d.revision());
        else
            s->NotPlayable(d.revision());
    }
    // Shown at once, without waiting for onVerdict, so the status matches the solver's present
    // state.
    ShowVerdict();
}

void LevelEditor::ShowVerdict() {
    engine::Text* t = status.get();
    DraftSolver* s = solver.get();
    if (!t || !s) return;
    switch (s->verdict()) {
        case DraftVerdict::NotPlayable:
            t->text = ProblemText();
            break;
        case DraftVerdict::Searching:
            t->text = Text("editor_searching");
            break;
        case DraftVerdict::Optimum:
            t->text = Text("editor_optimum", "steps", std::to_string(s->optimum()));
            break;
        case DraftVerdict::CannotWin:
            t->text = Text("editor_cannot_win");
            break;
        case DraftVerdict::TooBig:
            t->text = Text("editor_too_big");
            break;
    }
}

// Buttons and catalogue entries are paired by index, so the loop ends with the shorter of the two
// lists.
void LevelEditor::ShowTools() {
    const CellRole tool = session().tool;
    for (size_t i = 0; i < toolButtons.size() && i < catalogue.cells.size(); ++i)
        if (engine::Button* b = toolButtons[i].get())
            b->interactable = catalogue.cells[i].role != tool;
}

}  // namespace tandem
