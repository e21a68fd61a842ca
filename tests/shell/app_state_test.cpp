/*
 * Checks which of several states a manager initializes, enables and updates, and in what order.
 * Each state writes its calls into one shared list, and the test compares that list after driving
 * the world frame by frame. Switches are asked for first through the manager, before its first
 * frame, and then through the states themselves.
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "shell/app/k_state.h"

namespace shell {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class NotedState : public KState {
public:
    NotedState(states state, std::string name, Calls& calls)
        : KState(state), _name(std::move(name)), _calls(calls) {}

    void KInitialize() override { _calls.push_back("initialize " + _name); }
    void KUpdate() override { _calls.push_back("update " + _name); }
    void KOnEnable() override { _calls.push_back("enable " + _name); }
    void KOnDisable() override { _calls.push_back("disable " + _name); }

private:
    std::string _name;
    Calls& _calls;
};

TEST(StateManager, TheLastStateOfAKindIsCurrentAndAloneGetsTheFrames) {
    // Declared before the world, so that the list outlives the states that hold a reference to it.
    Calls calls;
    engine::ManualClock clock;
    engine::World world(clock);
    engine::GameObject& app = world.CreateObject("App");
    const std::vector<KState*> all{&app.AddComponent<NotedState>(states::GAME_STATE, "a", calls),
                                   &app.AddComponent<NotedState>(states::GAME_STATE, "b", calls),
                                   &app.AddComponent<NotedState>(states::MENU_STATE, "menu", calls)};
    auto& manager = app.AddComponent<KStateManager>(states::GAME_STATE, all);

    manager.SwitchState(states::MENU_STATE);  // Too early to count.
    world.Frame();
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("initialize a", "initialize b", "initialize menu", "enable b", "update b"));

    all[1]->SwitchState(states::MENU_STATE);
    world.Frame();
    all[2]->SwitchState(states::GAME_STATE);
    world.Frame();
    // Coming back to the game enables both a and b, but only b, the last of its kind, is updated;
    // the very first frame had enabled b alone.
    EXPECT_THAT(calls, ElementsAre("disable b", "enable menu", "update menu", "disable menu", "enable a",
                                   "enable b", "update b"));
}

}  // namespace
}  // namespace shell
