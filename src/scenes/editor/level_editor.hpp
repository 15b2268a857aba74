#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_draft.hpp"
#include "content/cell_catalogue.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "scenes/editor/draft_solver.hpp"
#include "scenes/editor/editor_texts.hpp"

namespace tandem {

class AssetHolder;
class EditorSession;
class Language;
class LevelImage;

// The level editor's behaviour: paints the session's drawing with the chosen cell type, resizes
// it, undoes and redoes, keeps the solver's verdict and the editor's texts up to date, and
// tests, saves, copies and pastes the level. The scene builds the controls and wires them here.
class LevelEditor : public engine::Component {
  public:
    CellCatalogue catalogue;
    const EditorTexts* texts = nullptr;  // content's, kept for the whole run
    engine::Ref<AssetHolder> currentLanguage;
    engine::Ref<DraftSolver> solver;
    // Texts the editor writes: the solver's verdict, the last thing that happened, the size.
    engine::Ref<engine::Text> status, feedback, widthText, heightText;
    engine::Ref<engine::Button> undoButton, redoButton;
    // The size buttons: fewer and more columns, fewer and more rows.
    engine::Ref<engine::Button> widthLess, widthMore, heightLess, heightMore;
    // One button per cell type, in catalogue order; the chosen one is not pressable.
    std::vector<engine::Ref<engine::Button>> toolButtons;
    // Scene changes: play the drawing, leave the editor.
    std::function<void(const LevelImage& level, const std::string& savedName)> testPlay;
    std::function<void()> leave;
    // Saving, copying and pasting; empty where the run has no such service.
    std::function<std::optional<std::string>(const std::string& name, const LevelImage& level)>
        save;
    std::function<std::string()> nameForSave;
    std::function<void(const std::string& code)> copy;
    std::function<void(std::function<void(std::optional<std::string>)> done)> paste;

    EditorSession& session() const;
    const LevelDraft& draft() const;
    const Language* language() const;

    void Choose(CellRole tool);
    void PaintAt(CellIndex c);
    void Undo();
    void Redo();
    // Grows or shrinks the board by `rows` and `columns`.
    void Resize(int rows, int columns);
    // A fresh board of the same size, for a new level (one step of undo).
    void Clear();
    void TestPlay();
    void Save();
    void Copy();
    void Paste();
    // Opens the level of a share code; false (with the reason shown) when it is not one.
    bool Open(const std::string& code);
    void Leave();

    // The roles of the cell values, in catalogue order.
    std::vector<CellRole> Roles() const;
    // The drawing as a level picture.
    LevelImage Image() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The editor's text `name` in the player's language ("{key}" replaced by `value`).
    std::string Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view key, std::string_view value) const;
    void Changed();
    void Say(const std::string& text);
    void ShowVerdict();
    void ShowTools();
    std::string ProblemText() const;

    uint64_t solvedRevision_ = ~uint64_t{0};
};

}  // namespace tandem
