/*
 * Runs a game without a display, feeding it made-up mouse and key events and a clock that moves
 * only when told to. Time passes through Frame() alone: the waits, the skips and the drag all call
 * it, so days of story take as long as their frames do. What the player sees is read from the
 * visible items of the window, and what the story has reached from the game's store. The log sink
 * counts the starts of the story, which is how NewGame() and Continue() know when to return. A
 * game must have been launched before anything is read or tapped.
 */
#include "tests/play/player.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "engine/core/dates.h"
#include "engine/ui/application.h"
#include "engine/ui/widgets.h"
#include "shell/app/scene_names.h"
#include "shell/persistence/player_pref_manager.h"
#include "stories/script/chapter.h"

namespace play {
namespace {

using namespace std::chrono_literals;
using engine::ui::Button;
using engine::ui::Item;
using engine::ui::Text;

// The waits move in the longest frames that the world allows, to need as few of them as possible.
constexpr double kLongFrame = engine::World::kLongestFrame;
/// A story that has shown nothing for this many long frames is not just between two chapters or games.
constexpr int kFramesOfSilence = 45;

// A chapter of one scene that begins at the scene's first passage, so the scene must not be empty.
class SmallChapter : public stories::Chapter {
public:
    SmallChapter(std::string name, const stories::Scene& scene)
        : Chapter(std::string(scene.front().name), {scene}), _name(std::move(name)) {}

    std::string_view ClassName() const override { return _name; }

private:
    std::string _name;
};

/// Qt Quick does not survive a second application, so the first one stays for all of a process's tests.
void StartApplication() {
    // The platform is read while the application is being made, so the variable need not outlive
    // this function.
    const support::ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    [[maybe_unused]] static const auto* volatile application = new engine::ui::Application("tolvane");
}

/// `at` is in canvas units.
void SendMouse(const engine::ui::Window& window, QEvent::Type type, QPointF at, double seconds) {
    // Events carry positions in the window, which differ from canvas units wherever the canvas is
    // scaled or moved.
    const QPointF position = window.canvas().native()->mapToScene(at);
    // Qt wants first the button that caused the event, which a move has not, and then the buttons
    // held after it, of which a release leaves none.
    QMouseEvent event(type, position, position, position,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    // Stamped with the game's clock in milliseconds, so that the speed of a gesture follows from
    // the frames between its events and not from how fast the test runs.
    event.setTimestamp(static_cast<quint64>(seconds * 1000));
    QCoreApplication::sendEvent(&window.native(), &event);
}

// Searches depth first, an item before its children. A hidden item hides all that is in it, so its
// children are not searched.
void FindShown(const QQuickItem& parent, const QString& name, std::vector<Item>& found) {
    for (QQuickItem* child : parent.childItems()) {
        if (child->isVisible()) {
            if (child->objectName() == name) {
                found.emplace_back(child);
            }
            FindShown(*child, name, found);
        }
    }
}

/// The waiting row of replies in one of the two windows, if it has one.
Item WaitingRow(const Item& window) {
    for (QQuickItem* row : window.native()->property("rows").value<QQuickItem*>()->childItems()) {
        if (row->isVisible() && row->property("docked").toBool()) {
            return Item(row);
        }
    }
    return {};
}

}  // namespace

// The clock begins at a fixed instant, so that runs do not depend on the day. The settings are
// changed here, before any launch, as a game is given them when it is made.
Player::Player()
    : settings(game::Settings::Shipped(TOLVANE_PROGRAM_FOLDER)),
      clock(std::chrono::sys_days(2026y / 6 / 1) + 9h),
      _sink([this](engine::LogLevel level, std::string_view line) {
          log.emplace_back(line);
          _gameStarts += line == "Starting game" ? 1 : 0;
          if (level == engine::LogLevel::Error) {
              errors.emplace_back(line);
          }
      }) {
    StartApplication();
    settings.dataFolder = _dataFolder.Path();
    settings.notifier.clear();
    settings.addresses = {};
}

// Members go in reverse order: the game first, then the sink, then the logs it writes to, so that
// a line logged while the game closes still has a place to go.
Player::~Player() = default;

void Player::UseChapters(std::vector<stories::Scene> chapters) {
    settings.chapters.clear();
    for (stories::Scene& scene : chapters) {
        const std::string name = "Chapter" + std::to_string(settings.chapters.size() + 1);
        // The factory keeps its own scene and copies it into each chapter it makes, so that one
        // set of chapters serves any number of launches.
        settings.chapters.emplace_back(
            [name, scene = std::move(scene)] { return std::make_unique<SmallChapter>(name, scene); });
    }
}

void Player::Launch() {
    // Without this the new game would be made while the old one still had the save open, since the
    // assignment destroys the old one last.
    Quit();
    _game = std::make_unique<game::Game>(settings, clock);
    Frame();
}

void Player::ReachMainMenu() {
    if (!_game) {
        Launch();
    }
    if (game().store.GetInt("privacy") == 0) {
        Tap("Accept");
        Tap("AcceptAndContinue");
    }
    // A tap skips each splash.
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    // The deadline is in real time because the frames of the splashes do not move the game's
    // clock. When it passes, the loop just ends, and the wait for the menu below throws if the
    // menu never comes.
    while (game().world.activeScene() != shell::kMainScene && std::chrono::steady_clock::now() < deadline) {
        TapAt(0, 0);
        Frame(game().world.activeScene() == "Splash" ? 0 : kLongFrame);
    }
    WaitUntil([this] { return bool(Shown("NewGame")); });
}

void Player::NewGame() {
    ReachMainMenu();
    // The tap flips the toggle, so it is made only when the toggle is off.
    if (!Find("SkipIntro").As<engine::ui::Toggle>().IsOn()) {
        Tap("SkipIntro");
    }
    Tap("NewGame");
    if (Shown("ConfirmNewGame")) {
        Tap("Yes");
    }
    AwaitGameStart();
}

void Player::Continue() {
    ReachMainMenu();
    Tap("Continue");
    AwaitGameStart();
}

void Player::Restart() {
    Quit();
    Continue();
}

void Player::AwaitGameStart() {
    // The count is taken as the wait begins, so that starts from earlier launches, which stay in
    // the same log, do not end it. The story has to start in a later frame than the tap that asked
    // for it.
    WaitUntil([this, before = _gameStarts] { return _gameStarts > before; });
}

void Player::PickStory(std::string_view choice) {
    Tap("ShowMenu");
    Wait(0.5);
    Tap("Stories");
    Tap(choice);
    Wait(1);
}

void Player::Frame(double seconds) {
    // A screen read on another thread is there by the next frame, however busy the machine is, so that a
    // game plays the same in any run.
    while (game().window.IsLoading()) {
        // Sleeps until there is an event to handle instead of spinning. The game's clock stands
        // still meanwhile.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The clock moves before the frame is run, so that the frame already sees the new time.
    clock.Advance(seconds);
    game().window.Frame();
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions alone when no event loop is running, so without
    // this line items given up with deleteLater() would stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Player::Wait(double seconds) {
    // Rounded to whole frames: 2 seconds are 20 frames, and less than half a frame is none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        Frame();
    }
}

void Player::WaitUntil(const std::function<bool()>& condition, double patience) {
    // The condition is tried before the first frame, so a wait for what is already true takes no
    // time. The patience is counted in the game's seconds.
    for (const double deadline = clock.SteadySeconds() + patience; !condition(); Frame(kLongFrame)) {
        if (clock.SteadySeconds() > deadline) {
            throw std::runtime_error("The player waited in vain in " + Saved("lastpassage") + ".");
        }
    }
}

void Player::SkipAhead() {
    const auto due = DueTime();
    // A line due in 600 seconds is passed by a frame of 600.001, the extra millisecond putting the
    // clock beyond it. With no line due, or one overdue, a long frame goes by.
    Frame(std::max(kLongFrame, due ? engine::SecondsBetween(clock.Now(), *due) + 0.001 : 0));
}

Texts Player::Replies() {
    const auto progress = [this] { return std::pair(Saved("lastpassage"), Parameter("lastdialogindex")); };
    // Any change of passage or line sets the silence back to zero, so only 45 skips in a row
    // without one count as the end of the story. Replies already on offer are returned without a
    // frame.
    for (int silence = 0; offeredButtons().empty() && silence < kFramesOfSilence;) {
        const auto before = progress();
        SkipAhead();
        silence = progress() == before ? silence + 1 : 0;
    }
    return OfferedReplies();
}

void Player::Choose(std::string_view reply) {
    const Texts replies = Replies();
    // Of two replies with the same words the first is taken. ChooseAt() can reach the other.
    const auto chosen = std::find(replies.begin(), replies.end(), reply);
    if (chosen == replies.end()) {
        throw std::runtime_error("'" + std::string(reply) + "' is not on offer in " + Saved("lastpassage") +
                                 ".");
    }
    ChooseAt(chosen - replies.begin());
}

void Player::ChooseAt(std::size_t position) {
    // Called for its waiting alone. If the story has ended, there are no buttons and at() below
    // throws.
    Replies();
    // A popup that is on its way out still takes the tap.
    WaitUntil([this] { return Parameter("currentcontainer") == 1 || !Shown("PopupWindow"); });
    const std::vector<Item> buttons = offeredButtons();
    const Item& wanted = buttons.at(position);
    // Turns the carousel towards the wanted reply: with the third active and the first wanted, it
    // taps Left twice. The limit on turns keeps a carousel that does not move from holding the
    // test forever.
    for (std::size_t turns = 0; !wanted.IsActive() && turns < buttons.size(); ++turns) {
        const bool passed =
            std::any_of(buttons.begin() + position, buttons.end(), std::mem_fn(&Item::IsActive));
        Tap(wanted.Parent().Child(passed ? "Left" : "Right"));
    }
    Tap(wanted);
    // A reply that took the tap can no longer be pressed. One that still can was missed, perhaps
    // because something lay over it.
    if (wanted.As<Button>().IsInteractable()) {
        throw std::runtime_error("The tap on a reply did not reach it in " + Saved("lastpassage") + ".");
    }
}

void Player::Tap(std::string_view name) {
    WaitUntil([&] { return bool(Shown(name)); });
    Tap(Shown(name));
}

void Player::Tap(const Item& item) {
    // Worked out afresh at each call, after a new layout, because the item may be moving from
    // frame to frame.
    const auto middle = [&] {
        screen().RefreshLayout();
        return item.native()->mapToItem(screen().native(), item.native()->boundingRect().center());
    };
    // An item can be shown and still lie outside the canvas, where no tap would reach it.
    WaitUntil([&] { return screen().native()->contains(middle()); });
    const QPointF at = middle();
    TapAt(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// Press and release share one instant with no frame between them, and both are delivered before
// this returns.
void Player::TapAt(float x, float y) {
    SendMouse(game().window, QEvent::MouseButtonPress, {x, y}, clock.SteadySeconds());
    SendMouse(game().window, QEvent::MouseButtonRelease, {x, y}, clock.SteadySeconds());
}

void Player::Drag(float x, float fromY, float toY) {
    // Spreads the drag over ten frames, 0.2 seconds in all. From 500 to 300 the pointer moves 20
    // units a frame, and the layout is renewed after each move for the next one to meet.
    constexpr int kSteps = 10;
    SendMouse(game().window, QEvent::MouseButtonPress, {x, fromY}, clock.SteadySeconds());
    for (int step = 1; step <= kSteps; ++step) {
        Frame(0.02);
        const float y = engine::Lerp(fromY, toY, static_cast<float>(step) / kSteps);
        SendMouse(game().window, QEvent::MouseMove, {x, y}, clock.SteadySeconds());
        screen().RefreshLayout();
    }
    SendMouse(game().window, QEvent::MouseButtonRelease, {x, toY}, clock.SteadySeconds());
}

void Player::PressKey(char letter) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Qt's codes for letter keys are those of the capitals, so the letter must be given as
        // one: 'M' is sent as the key M with the text "m".
        QKeyEvent event(type, letter, {}, QString(QChar(letter)).toLower());
        QCoreApplication::sendEvent(&game().window.native(), &event);
    }
}

Item Player::Shown(std::string_view name) const {
    std::vector<Item> found;
    FindShown(*screen().native(), QString::fromUtf8(name.data(), std::ssize(name)), found);
    return found.empty() ? Item() : found.front();
}

std::vector<Item> Player::offeredButtons() const {
    // Under the game-over screen there may be replies, but none to be reached.
    if (!Shown("Chat") || Shown("Cover").GetFloat("opacity") > 0) {
        return {};
    }
    // The popup is asked first, as its replies come before any that wait in the main window.
    for (const char* window : {"PopupWindow", "MainWindow"}) {
        if (const Item row = WaitingRow(Find(window))) {
            // A row may be a single reply itself or hold several.
            return row.name() == "Reply" ? std::vector{row} : row.FindAll("Reply");
        }
    }
    return {};
}

// Keeps the order of the buttons, so that a position in this list is what ChooseAt() expects.
Texts Player::OfferedReplies() const {
    Texts replies;
    for (const Item& button : offeredButtons()) {
        replies.push_back(button.Find<Text>("Text").text());
    }
    return replies;
}

Texts Player::Bubbles(std::string_view window) const {
    return bubbles(window, false);
}

Texts Player::CaptionedBubbles(std::string_view window) const {
    return bubbles(window, true);
}

Texts Player::bubbles(std::string_view window, bool captioned) const {
    const Item view = Find(window);
    view.RefreshLayout();
    std::vector<Item> rows = Item(view.native()->property("rows").value<QQuickItem*>()).Children();
    // The order of the children need not be their order on the screen, so they are sorted from top
    // to bottom. This needs the layout refreshed above.
    std::sort(rows.begin(), rows.end(), [](const Item& a, const Item& b) { return a.y() < b.y(); });
    Texts bubbles;
    for (const Item& row : rows) {
        // A row without an image is an ordinary bubble. One with an image belongs to the replies:
        // it is left out while docked, still waiting for a choice, and afterwards gives the words
        // chosen.
        if (const Item chosen = row.Child("Image"); !chosen) {
            const std::string caption = captioned ? row.GetText("speaker") : "";
            bubbles.push_back((caption.empty() ? "" : caption + ": ") + row.Find<Text>("Text").text());
        } else if (!row.GetBool("docked")) {
            bubbles.push_back(chosen.Find<Text>("Chosen").text());
        }
    }
    return bubbles;
}

Texts Player::History() const {
    Texts history;
    for (const shell::DialogRecord& record : shell::Prefs().GetDialogs()) {
        history.push_back(record.speaker + ": " + record.text);
    }
    return history;
}

// Has no value when what is saved cannot be read as a time.
std::optional<engine::Instant> Player::DueTime() const {
    return engine::ParseDateTime(Saved("lastdialogtime"));
}

long Player::TimesLogged(std::string_view line) const {
    // Counts whole lines that are equal, not lines that contain the words, over all of this
    // player's launches.
    return std::count(log.begin(), log.end(), line);
}

}  // namespace play
