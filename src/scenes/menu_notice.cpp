/*
 * Puts a component on the dialogue box that checks each frame until the splash is gone and a
 * language is set, then takes the waiting notice and switches itself off.
 */
#include "scenes/menu_notice.hpp"

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "localization/language.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/splash_screen.hpp"

namespace tandem {
namespace {

// Shows the notice once nothing covers the menu any more, then goes.
class ShowMenuNotice : public engine::Component {
  public:
    engine::Ref<DialogueBox> box;

  protected:
    void Update() override {
        MenuNotice* notice = engine().Find<MenuNotice>();
        if (!notice || !notice->text || !box) {
            SetEnabled(false);
            return;
        }
        // Asks for further frames during the wait, since the checks below run only in Update.
        engine().KeepAnimating();
        if (engine().FindObjectOfType<SplashScreen>()) return;
        Language* language = CurrentLanguage(engine());
        if (!language) return;
        std::string text = notice->text(*language);
        // Forgotten even when the words came out empty, so a later menu scene does not try again.
        notice->text = nullptr;
        SetEnabled(false);
        if (!text.empty()) box->Message(text, nullptr, false);
    }
};

}  // namespace

void WireMenuNotice(engine::Engine& e, DialogueBox& box) {
    if (!e.Find<MenuNotice>()) return;
    auto& show = box.gameObject().AddComponent<ShowMenuNotice>();
    show.box = box;
}

}  // namespace tandem
