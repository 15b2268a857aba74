#pragma once

#include <vector>

#include "engine/platform/clipboard.hpp"

namespace engine {

// The browser's clipboard (navigator.clipboard). Writing and reading are asynchronous there: a
// read asked for is answered from a later frame, once the page has the text (or was refused it,
// which gives nothing), and frames keep coming while a read is under way.
class BrowserClipboard : public Clipboard {
  public:
    BrowserClipboard() = default;

    void SetText(const std::string& text) override;
    void RequestText(TextDone done) override;
    void OnStage(Stage stage) override;
    double SecondsUntilDue() const override;

  private:
    struct Pending {
        int id;
        TextDone done;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
