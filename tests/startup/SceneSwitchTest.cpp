// The switch table: which scene follows a result code, and how scenes are replaced.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "app/Game.h"
#include "scenes/Battle.h"
#include "scenes/GeneralUtil.h"
#include "scenes/Practice.h"
#include "scenes/Settings.h"
#include "scenes/Title.h"
#include "scenes/Tutorial.h"

namespace {

// Log of scene destructions. The tests clear it before an update, so its contents show whether
// that update destroyed the old scene.
std::vector<std::string> events;

// Returns a fixed code and notes its own destruction.
class ScriptedScene : public Scene {
public:
    explicit ScriptedScene(int8_t code) : code_(code) {}
    ~ScriptedScene() override { events.push_back("scripted destroyed"); }
    int8_t update() override { return code_; }

private:
    int8_t code_;
};

// Expected dynamic class for a scene id: -1 is the plain Scene, 2 to 5 and 100 have their own
// classes, and every other id (0, 1, 6, -128, 127 and so on) expects a Battle.
const std::type_info& classOf(SceneId id) {
    switch (id) {
        case -1: return typeid(Scene);
        case 2: return typeid(Title);
        case 3: return typeid(Tutorial);
        case 4: return typeid(Settings);
        case 5: return typeid(Practice);
        case 100: return typeid(GeneralUtil);
        default: return typeid(Battle);
    }
}

// Each case is checked twice: once through nextSceneId alone, and once through Game::update with a
// scene that returns the case's result. For example, from 2 with result 3 leads to 4, a Settings.
// From 1, any tried result other than -1 stays on 1.
TEST(SceneSwitch, ResultCodesLeadToTheNextScene) {
    struct Case {
        SceneId from;
        int8_t result;
        SceneId to;
    } cases[] = {
        {1, -1, 2}, {1, 1, 1}, {1, 7, 1},  {3, -1, 2},     {3, 2, 3},     {5, -1, 2},  {5, 4, 5},        {2, 1, 1},
        {2, 2, 3},  {2, 3, 4}, {2, 4, 5},  {2, -1, -1},    {2, 5, 2},     {2, -2, 2},  {4, -1, 2},       {4, 1, 4},
        {0, -1, 0}, {0, 1, 0}, {6, -1, 6}, {100, -1, 100}, {100, 1, 100}, {-1, 1, -1}, {-128, -1, -128}, {127, 3, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << int(c.from) << " result " << int(c.result));
        EXPECT_EQ(nextSceneId(c.from, c.result), c.to);
        Game game;
        game.sceneId = c.from;
        // update replaces this scene, so the new current is checked for both its id and its class.
        game.current = new ScriptedScene(c.result);
        game.update();
        EXPECT_EQ(game.sceneId, c.to);
        ASSERT_NE(game.current, nullptr);
        // typeid on the dereferenced pointer gives the scene's dynamic class, not Scene.
        EXPECT_EQ(typeid(*game.current), classOf(c.to));
    }
}

// A result of 0 keeps the very same object and destroys nothing. A non-zero result rebuilds the
// scene even when the id does not change.
TEST(SceneSwitch, ZeroStaysAndNonZeroAlwaysRebuilds) {
    Game game;
    game.sceneId = 1;
    auto* staying = new ScriptedScene(0);
    game.current = staying;
    events.clear();
    game.update();
    EXPECT_EQ(game.current, staying);
    EXPECT_TRUE(events.empty());

    // The same id again: the old scene is destroyed and a fresh one built in its place.
    Game rebuilt;
    rebuilt.sceneId = 1;
    rebuilt.current = new ScriptedScene(5);
    events.clear();
    rebuilt.update();
    EXPECT_EQ(events, std::vector<std::string>{"scripted destroyed"});
    EXPECT_EQ(typeid(*rebuilt.current), typeid(Battle));
}

TEST(SceneSwitch, ChangeSceneBuildsTheClassOfTheId) {
    const int ids[] = {-1, 0, 1, 2, 3, 4, 5, 6, 99, 100, 101, 1000, -2};
    Game game;
    for (int id : ids) {
        SCOPED_TRACE(id);
        game.changeScene(id);
        const std::type_info& expected =
            id >= -1 && id <= 100 ? classOf(SceneId(id)) : typeid(Battle);  // outside the ids: a Battle
        EXPECT_EQ(typeid(*game.current), expected);
    }
}

}  // namespace
