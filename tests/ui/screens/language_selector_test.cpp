/*
 * Builds a language selector over three languages and checks how its buttons follow the language
 * in use. The scene creates the list and a button template first, then the selector, which makes
 * one button per language from that template. A press goes from a button's handler to
 * SelectLanguage, which changes the shared current language and raises the recorded event. The
 * test reads the results back through the selector's own buttons.
 */
#include "ui/screens/language_selector.hpp"

#include <gtest/gtest.h>

#include "ui/ui_fixture.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

// A selector over English, Arabic and Hebrew, its buttons made from a template.
struct Selector : testing::UiScene {
    LanguageList& list = engine.assets().Create<LanguageList>("Languages");
    GameEvent& localize = RecordedEvent("localize");
    engine::Template& button = engine.assets().Create<engine::Template>("LanguageButton");
    LanguageSelector* selector = nullptr;

    Selector() {
        for (auto [abr, rtl, name] :
             {std::tuple{"en", false, "English"}, std::tuple{"ar", true, "العربية"},
              std::tuple{"he", true, "עברית"}}) {
            Language& l = MakeLanguage(abr, rtl);
            l.languageNativeName = name;
            list.items.push_back(&l);
        }
        Use(*list.items[0]);
        // Each call makes a fresh button object with its own label, icon and press handler. The
        // handler holds a Ref to the entry on the same object, so each button selects its own
        // language.
        button.SetFactory([](engine::Engine& e) -> engine::SceneObject& {
            engine::SceneObject& o = e.CreateObject("Language");
            o.AddComponent<engine::RectTransform>();
            auto& entry = o.AddComponent<LanguageButton>();
            entry.button = o.AddComponent<engine::Button>();
            entry.languageName =
                ui_kit::AddText(ui_kit::MakeRect(e, "Name", o.transform(), {200, 80}), "", 30);
            entry.buttonImage =
                ui_kit::AddImage(ui_kit::MakeRect(e, "Icon", o.transform(), {60, 60}), {});
            engine::Ref<LanguageButton> self(&entry);
            entry.button->onClick.authored.Add([self] { self->SelectLanguage(); });
            return o;
        });
        // The selector is added before its fields are set. The scope stays open to the end of the
        // constructor, so all of that wiring happens inside it.
        engine::Engine::ConstructionScope scope(engine);
        engine::RectTransform& rect = ui_kit::MakeRect(engine, "Selector", *canvas, {900, 300});
        selector = &rect.gameObject().AddComponent<LanguageSelector>();
        selector->currentLanguage = currentLanguage;
        selector->allLanguages = list;
        selector->languageButton = button;
        selector->localizeEvent = localize;
    }
    // Looks the entry up through the selector on each call, so it sees the buttons the selector
    // holds now. The index follows the order of the language list.
    LanguageButton& Entry(int i) {
        return *selector->buttons()[size_t(i)]->GetComponent<LanguageButton>();
    }
    std::vector<bool> Pressable() {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i) out.push_back(Entry(i).button->interactable);
        return out;
    }
};

TEST(LanguageSelector, OnlyTheCurrentLanguageCannotBePressedAndEachNameIsInItsOwnScript) {
    Selector s;
    ASSERT_EQ(s.selector->buttons().size(), 3u);
    EXPECT_EQ(s.Pressable(), (std::vector<bool>{false, true, true}));
    for (int i = 0; i < 3; ++i) {
        const Language& l = *s.list.items[size_t(i)];
        EXPECT_EQ(s.Entry(i).languageName->text, l.languageNativeName);
        EXPECT_EQ(s.Entry(i).languageName->rightToLeft, l.rightToLeft);
        EXPECT_EQ(s.Entry(i).languageName->font.get(), l.fontAsset.get());
    }
    // Entry 2 is Hebrew. The press must move the one disabled button from index 0 to index 2 and
    // raise the event exactly once.
    s.Entry(2).button->Press();
    EXPECT_EQ(s.currentLanguage.As<Language>(), s.list.items[2].get());
    EXPECT_EQ(s.calls, std::vector<std::string>{"localize"});
    EXPECT_EQ(s.Pressable(), (std::vector<bool>{true, true, false}));

    // Enabled again, the buttons are reused, not made anew.
    engine::SceneObject* first = s.selector->buttons()[0].get();
    // Comparing the address of the first button, besides the count, tells reuse apart from
    // destroying three buttons and making three new ones.
    s.selector->gameObject().SetActive(false);
    s.selector->gameObject().SetActive(true);
    EXPECT_EQ(s.selector->buttons().size(), 3u);
    EXPECT_EQ(s.selector->buttons()[0].get(), first);
}

}  // namespace
}  // namespace tandem
