/*
 * Exercises the small shared objects that other code passes data through: values, holders, lists
 * and a JSON wrapper around a list of strings. The value, holder and list tests create their
 * assets in the fixture's own engine, so nothing carries over from test to test, while the wrapper
 * tests need no engine. Holders follow components being enabled and disabled, lists differ in
 * whether they accept duplicates, and the wrapper may own its strings or work on the caller's.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "core/list_wrapper.hpp"
#include "core/object_holder.hpp"
#include "core/object_holder_publisher.hpp"
#include "core/runtime_list.hpp"
#include "core/vector2_value.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using engine::LogLevel;

struct SharedAssetsTest : ::testing::Test {
    engine::Engine engine;
};

// Shared values are assets: what one scene sets, the next scene reads, and each name is a
// value of its own.
TEST_F(SharedAssetsTest, ValuesKeepWhatTheyWereSetToAcrossSceneLoads) {
    auto& assets = engine.assets();
    auto& level = assets.Create<IntValue>("currentLevel");
    auto& steps = assets.Create<IntValue>("LevelStepsCount");
    auto& bonus = assets.Create<BoolValue>("bonusWorld");
    auto& box = assets.Create<Vector2Value>("BoxPosition");
    auto& held = assets.Create<AssetHolder>("EquippedPalette");
    // The loader writes through references to the assets, and it runs when scene 0 is loaded, not
    // here.
    engine.scenes().Register(0, [&](engine::Engine&) {
        level.value = 4;
        bonus.value = true;
        box.value = {12, -3};
        held.held = &steps;
    });
    engine.scenes().Register(1, [](engine::Engine& e) { e.CreateObject("play"); });
    engine.scenes().LoadImmediately(0);
    engine.scenes().LoadImmediately(1);
    EXPECT_EQ(assets.Find<IntValue>("currentLevel")->value, 4);
    EXPECT_EQ(steps.value, 0) << "another name, another value";
    EXPECT_TRUE(bonus.value);
    EXPECT_EQ(box.value, engine::Vec2(12, -3));
    EXPECT_EQ(held.As<IntValue>(), &steps);
}

TEST_F(SharedAssetsTest, RealtimeSObjectHandsOutTheExpectedKindOnly) {
    auto& holder = engine.assets().Create<AssetHolder>("CurrentLanguage");
    auto& number = engine.assets().Create<IntValue>("n");
    holder.held = &number;
    EXPECT_EQ(holder.As<IntValue>(), &number);
    EXPECT_EQ(holder.As<BoolValue>(), nullptr);
}

struct HandlerTest : SharedAssetsTest {
    // The base fixture, and with it `engine`, is built before this member, so the holder can be
    // created here.
    ObjectHolder& holder = engine.assets().Create<ObjectHolder>("GridObject");

    ObjectHolderPublisher& Handler(const std::string& name) {
        // The publisher needs its `holder` before it is enabled, and enabling waits for the scope
        // to close.
        engine::Engine::ConstructionScope scope(engine);
        auto& h = engine.CreateObject(name).AddComponent<ObjectHolderPublisher>();
        h.holder = &holder;
        return h;
    }
};

TEST_F(HandlerTest, HolderShowsTheLatestEnabledHandlerAndEmptiesOnAnyDisable) {
    ObjectHolderPublisher& first = Handler("first");
    EXPECT_EQ(holder.held.get(), &first.gameObject());
    ObjectHolderPublisher& second = Handler("second");
    EXPECT_EQ(holder.held.get(), &second.gameObject());

    // Disabling empties the holder without checking whose object it shows: here it showed the
    // second one.
    first.gameObject().SetActive(false);
    EXPECT_FALSE(holder.held) << "emptied although the second handler is still enabled";

    first.gameObject().SetActive(true);
    EXPECT_EQ(holder.held.get(), &first.gameObject());
}

TEST_F(HandlerTest, HandlerWithoutAHolderOnlyWarns) {
    engine::LogCapture log;
    ObjectHolderPublisher* h;
    {
        engine::Engine::ConstructionScope scope(engine);
        h = &engine.CreateObject("Pawn").AddComponent<ObjectHolderPublisher>();
    }
    h->SetEnabled(false);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"RealtimeObjectHandler on Pawn has no RealtimeObject to "
                                        "register into"}));
}

TEST_F(SharedAssetsTest, RuntimeListKeepsOneOfEachElement) {
    auto& list = engine.assets().Create<RuntimeList<engine::Ref<IntValue>>>("Doors");
    auto& a = engine.assets().Create<IntValue>("a");
    auto& b = engine.assets().Create<IntValue>("b");
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.GetIndex(&b), 1);

    list.Remove(&a);
    list.Remove(&a);  // absent: nothing
    ASSERT_EQ(list.items.size(), 1u);
    // B moves down from 1 to 0 when A goes, so an index may be out of date after a removal.
    EXPECT_EQ(list.GetIndex(&b), 0);
    EXPECT_EQ(list.GetIndex(&a), -1);
}

// The order of a list is the order of first arrival: the language buttons are laid out in it,
// so an element that leaves and comes back goes to the end.
TEST_F(SharedAssetsTest, RuntimeListKeepsTheOrderOfArrival) {
    auto& list = engine.assets().Create<RuntimeList<int>>("order");
    // 3 and 1 are kept, the second 3 is dropped, 2 is kept and the second 1 is dropped, which
    // leaves 3, 1, 2.
    for (int n : {3, 1, 3, 2, 1}) list.Add(n);
    EXPECT_EQ(list.items, (std::vector<int>{3, 1, 2}));
    list.Remove(3);
    list.Add(3);
    EXPECT_EQ(list.items, (std::vector<int>{1, 2, 3}));
}

struct DataAssetsListTest : SharedAssetsTest {
    DataAssetsList& list = engine.assets().Create<DataAssetsList>("AnimationSets");
    std::vector<IntValue*> items;

    void Fill(int n) {
        for (int i = 0; i < n; ++i) {
            // Names count on from what is already there, so a second `Fill` does not reuse one:
            // `Fill(1)` then `Fill(3)` gives set0 to set3.
            items.push_back(
                &engine.assets().Create<IntValue>("set" + std::to_string(items.size())));
            list.assetsList.emplace_back(items.back());
        }
    }
};

TEST_F(DataAssetsListTest, GetIndexFindsTheFirstOccurrence) {
    Fill(3);
    // This list accepts duplicates: the second asset now sits at 1 and 3, and the lower index is
    // the answer.
    list.assetsList.emplace_back(items[1]);
    EXPECT_EQ(list.GetIndex(items[1]), 1);
    EXPECT_EQ(list.GetIndex(&list), -1);
    EXPECT_EQ(list.GetIndex(nullptr), -1);
}

TEST_F(DataAssetsListTest, GetRandomCanReturnEveryElementIncludingTheLast) {
    // A fixed seed makes the draws repeatable from run to run.
    engine.random().Seed(7);
    Fill(1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list.GetRandom(), items[0]);

    Fill(3);  // four in all
    std::set<engine::Asset*> seen;
    // With four elements drawn evenly, the chance that 400 draws leave a given one out is 0.75 to
    // the power 400, which is practically nil. A range that stopped one short would show up as
    // set3 absent from `seen`.
    for (int i = 0; i < 400; ++i) seen.insert(list.GetRandom());
    EXPECT_EQ(seen, (std::set<engine::Asset*>(items.begin(), items.end())));
    EXPECT_NE(list.GetRandomAs<IntValue>(), nullptr);
}

TEST_F(DataAssetsListTest, GetRandomOnAnEmptyListLogsAndReturnsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(list.GetRandom(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{std::string(DataAssetsList::kRandomFromEmpty)}));
}

TEST(ListWrapperTest, JsonFormRoundTrips) {
    ListWrapper empty;
    EXPECT_EQ(empty.ToJson(), R"({"items":[]})");

    ListWrapper w;
    w.items() = {"Original", "Night \"Sky\"", "Ünïcødé"};
    const std::string json = w.ToJson();
    // Quotes inside a string are escaped, while non-ASCII text is written as it is.
    EXPECT_EQ(json, R"({"items":["Original","Night \"Sky\"","Ünïcødé"]})");
    auto back = ListWrapper::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->items(), w.items());
    EXPECT_FALSE(back->shares());
}

TEST(ListWrapperTest, SharingConstructorWorksOnTheCallersList) {
    std::vector<std::string> owned = {"a"};
    ListWrapper w(owned);
    EXPECT_TRUE(w.shares());
    // Pushed after the wrapper was made, yet it appears in the JSON: the wrapper refers to the
    // list, which must therefore outlive it.
    owned.push_back("b");
    EXPECT_EQ(w.ToJson(), R"({"items":["a","b"]})");
    w.items().push_back("c");
    EXPECT_EQ(owned, (std::vector<std::string>{"a", "b", "c"}));

    ListWrapper copy = w;  // still the caller's list
    copy.items().clear();
    EXPECT_TRUE(owned.empty());
}

// In contrast to a sharing wrapper, construction and assignment both copy the strings here, so
// later changes to one side do not reach the other.
TEST(ListWrapperTest, CopiesOfAnOwningWrapperAreIndependent) {
    ListWrapper a;
    a.items() = {"x"};
    ListWrapper b = a;
    b.items().push_back("y");
    EXPECT_EQ(a.items(), std::vector<std::string>{"x"});
    a = b;
    b.items().clear();
    EXPECT_EQ(a.items(), (std::vector<std::string>{"x", "y"}));
}

TEST(ListWrapperTest, MalformedJsonIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first two fail in parsing and give a position: the second text has 13 characters, so its
    // end is reported at column 14. The other three are valid JSON of the wrong shape.
    const std::vector<Case> cases = {
        {"",
         "is not valid JSON at line 1, column 1: unexpected end of input; expected '[', '{', "
         "or a literal"},
        {R"({"items":["a")",
         "is not valid JSON at line 1, column 14: unexpected end of input; "
         "expected ']'"},
        {R"(["a"])", "expected a JSON object with an \"items\" array"},
        {R"({"items":"a"})", "\"items\" is not an array"},
        {R"({"items":["a",1]})", "\"items\" holds a value that is not a string"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ListWrapper::FromJson(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // An object without `items` is no error and gives an empty list.
    auto missing = ListWrapper::FromJson(R"({"other":1})");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->items().empty());
}

}  // namespace
}  // namespace tandem
