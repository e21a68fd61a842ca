/*
 * Measures how long a story takes to follow one link and play the passage behind it, at two story
 * sizes. A generated chapter closes its passages into a loop, and a subscriber keeps the latest
 * link that the story puts out. Each timed step therefore follows the link left by the step before
 * it, and the subscription has to precede `Begin` for the first link to be caught.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "stories/script/chapter.h"

namespace {

using stories::Line;
using stories::Reply;

/// A ring of passages, each of four lines and two replies, so that play visits the whole story.
stories::Scene Ring(const std::vector<std::string>& names) {
    stories::Scene ring;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The modulo joins the last passage to the first: of 340 names, i = 339 takes names[0].
        const std::string& next = names[(i + 1) % names.size()];
        ring.push_back({static_cast<int>(i),
                        names[i],
                        {
                            Line("Christina: There's a light on in the tower, and I didn't leave it on."),
                            Line("SID: The generator has been dry for eleven years."),
                            Line("Christina: Then somebody has been buying fuel."),
                            Line("System: Signal strength =Falling"),
                            Reply("Stay where you are and watch the door.", next),
                            Reply("Go around the back, quietly.", next),
                        }});
    }
    return ring;
}

class RingChapter final : public stories::Chapter {
public:
    // `names` must not be empty, since front() needs an element.
    explicit RingChapter(const std::vector<std::string>& names) : Chapter(names.front(), {Ring(names)}) {}
    std::string_view ClassName() const override { return "RingChapter"; }
};

/// Follows one link and plays the passage behind it, with a host that listens to every output.
void Passage(benchmark::State& state) {
    std::vector<std::string> names;
    names.reserve(state.range(0));
    for (int number = 0; number < state.range(0); ++number) {
        names.push_back("Radio Tower Clearing " + std::to_string(number));
    }
    RingChapter story(names);
    Vantle::LinkPtr reply;
    story.OnOutput.Subscribe([&reply](const Vantle::OutputPtr& output) {
        if (Vantle::LinkPtr link = Vantle::As<Vantle::StoryLink>(output)) {
            // Both replies of a passage lead to the same one, so the later may overwrite the
            // earlier.
            reply = std::move(link);
        }
    });
    story.Begin();

    for ([[maybe_unused]] auto iteration : state) {
        story.DoLink(reply);
    }
}

BENCHMARK(Passage)->Arg(340)->Arg(3400);

}  // namespace
