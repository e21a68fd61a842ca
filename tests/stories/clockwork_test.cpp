/*
 * Plays the story without any interface, following links by their labels and reading the text it
 * puts out. EveryWay searches breadth first: it restores a saved state, enters a passage, repeats
 * the clicks made there, checks the page and queues each way on that it has not tried. Passage,
 * variables and the part of the history that matters identify a state, which keeps the search
 * finite. The remaining tests each follow one short route and check its text, links or variables.
 */
#include "stories/clockwork/clockwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace stories {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;
using Vantle::LinkPtr;
using Vantle::OutputKind;
using Vantle::StoryMemory;

class ClockworkStory : public testing::Test {
protected:
    void Follow(std::initializer_list<std::string_view> labels) {
        for (const std::string_view label : labels) {
            // A label may appear only after the one before it has been followed, so the order
            // given matters.
            story.DoLink(label);
        }
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const LinkPtr& link : story.GetCurrentLinks()) {
            labels.push_back(link->Text);
        }
        return labels;
    }

    /// The passage as a reader would see it on a page.
    std::string Page() const {
        // Links count as text because they stand inside sentences; output of other kinds leaves no
        // trace on the page.
        std::string page;
        for (const Vantle::OutputPtr& output : story.Output()) {
            if (output->Kind() == OutputKind::Text || output->Kind() == OutputKind::Link) {
                page += output->Text;
            } else if (output->Kind() == OutputKind::LineBreak) {
                page += '\n';
            }
        }
        return page;
    }

    Clockwork story;
    // Refers into `story` and must therefore be declared after it.
    clockwork::VarDefs& vars = story.Vars();
};

/// Plays every passage in every state in which a player can come to it.
class EveryWay : public ClockworkStory {
protected:
    // The memory is the one held just before the passage is entered, so a place can be rebuilt at
    // any time by restoring, entering and clicking again.
    struct Place {
        std::string passage;
        StoryMemory memory;
        std::vector<std::string> clicks{};  ///< The links without a target followed since entering.
    };

    void Walk() {
        Reach({story.StartPassage, story.SaveMemory()});
        // The front is removed only after its visit, which still reads it. Visit adds places at
        // the back meanwhile; a deque keeps references to its elements valid then, which a vector
        // would not.
        for (; !_ahead.empty() && !HasFailure(); _ahead.pop_front()) {
            Visit(_ahead.front());
        }
    }

    std::set<std::string> entered;
    std::set<std::string> waysIntoTheEnd;

private:
    void Visit(const Place& place) {
        story.RestoreMemory(place.memory);
        story.GoTo(place.passage);
        for (const std::string& label : place.clicks) {
            story.DoLink(label);
        }
        // Clicks can carry the story on to another passage, so both the one entered and the one it
        // now stands in are counted.
        entered.insert({place.passage, story.CurrentPassageName()});
        CheckPage();

        bool hasWayOn = false;
        for (const LinkPtr& link : story.GetCurrentLinks()) {
            if (!link->PassageName.empty()) {
                Leave(link->PassageName);
                // A link with a target leads to a new place; one without changes the current page
                // and is tried as a further click. Each label is clicked at most once per place,
                // which ends the search. Two links A and B that both stay give the click lists A,
                // B, A B and B A.
                hasWayOn = true;
            } else if (std::ranges::count(place.clicks, link->Text) == 0) {
                _ahead.push_back(place);
                _ahead.back().clicks.push_back(link->Text);
                hasWayOn = true;
            }
        }
        // Works both ways: no other passage may be a dead end, and the end itself may offer no
        // link.
        EXPECT_EQ(hasWayOn, place.passage != "The End.") << place.passage;
    }

    void CheckPage() {
        for (const auto& text : story.GetCurrentText()) {
            EXPECT_FALSE(text->Text.empty()) << "an unset variable in " << story.CurrentPassageName();
        }
        // Many states show the same page, so the pattern is tried only on a page not seen before.
        // It catches "door.Then", where a space is lacking, and "door .", where there is one too
        // many.
        if (const auto [page, isNew] = _pages.insert(Page()); isNew) {
            EXPECT_THAT(*page, Not(ContainsRegex("[a-z][.,?!][A-Za-z]|[a-z] [.,?!]")))
                << "the pieces of a sentence do not join";
        }
    }

    void Leave(const std::string& target) {
        if (target == "The End.") {
            waysIntoTheEnd.insert(story.CurrentPassageName());
        }
        // Only these two are ever looked up in the history; keeping more would make every route distinct.
        StoryMemory memory = story.SaveMemory();
        // The passage being left is added by hand, since the target is entered later through GoTo
        // and not through the link.
        memory.PassageHistory.push_back(story.CurrentPassageName());
        std::erase_if(memory.PassageHistory, [](const std::string& name) {
            return name != "disembark" && name != "harvest the human";
        });
        Reach({target, std::move(memory)});
    }

    void Reach(Place place) {
        // Only values go into the key, without their names, which suffices as long as every memory
        // lists the same variables in the same order. Clicks are left out because places with
        // clicks are queued directly by Visit and do not pass through here.
        std::string key = place.passage;
        for (const auto& [name, value] : place.memory.Variables) {
            key += '|' + value.ToString();
        }
        for (const std::string& name : place.memory.PassageHistory) {
            key += '|' + name;
        }
        if (_reached.insert(std::move(key)).second) {
            _ahead.push_back(std::move(place));
        }
    }

    std::deque<Place> _ahead;
    std::set<std::string> _reached;
    std::set<std::string> _pages;
};

TEST_F(EveryWay, LeadsToTheEndAndTogetherTheyEnterEveryPassage) {
    Walk();

    std::vector<std::string> neverEntered;
    for (const Vantle::PassagePtr& passage : story.Passages) {
        if (!entered.contains(passage->Name)) {
            neverEntered.push_back(passage->Name);
        }
    }
    EXPECT_EQ(entered.size(), 75U);
    // ElementsAre also fixes the order, which is that of the story's own list of passages. A
    // passage that becomes reachable has to leave this list and raise the count above.
    EXPECT_THAT(neverEntered,
                ElementsAre("Choice Made", "I shot the drillworm", "Absorb Drillworm", "Absorbing the host",
                            "Mowgli steals the worm", "Read Label", "debug"));
    EXPECT_THAT(waysIntoTheEnd,
                UnorderedElementsAre("leave now", "Bees", "Scream or union", "You go outside the building.",
                                     "Solo exit building", "host and me exit", "You harvest the building."));
}

TEST_F(ClockworkStory, ChoosingABodyReplacesTheWholeQuestion) {
    story.Begin();
    Follow({"Begin."});
    EXPECT_THAT(story.PassageHistory(), ElementsAre("Title", "Lights out"));
    EXPECT_THAT(Page(), HasSubstr("Will you be strong or quick?"));
    EXPECT_THAT(Labels(), ElementsAre("strong", "quick"));

    Follow({"quick"});
    EXPECT_TRUE(vars.quick);
    EXPECT_FALSE(vars.strong);
    EXPECT_EQ(story.CurrentPassageName(), "Begin");
    // Both the question and its two links must go; the passage stays the same, as the link has no
    // target.
    EXPECT_THAT(Page(), Not(HasSubstr("Will you be")));
    EXPECT_THAT(Labels(), ElementsAre("Camera."));
}

TEST_F(ClockworkStory, AShotAtTheHeadCostsGoodwillAndASecondShot) {
    vars.bond = 1;
    story.GoTo("Shoot at the drillworm");
    Follow({"Do you shoot it in the head"});
    EXPECT_THAT(Labels(), ElementsAre("You shoot."));

    // The labels show that shooting again is not offered, and goodwill falls from the 1 set above
    // to 0.
    Follow({"You shoot."});
    EXPECT_THAT(Labels(), ElementsAre("Pick up the drillworm", "leave it alone?"));
    EXPECT_EQ(vars.bond.ToString(), "0");
}

TEST_F(ClockworkStory, ARevealTakesItsLinksPlaceInTheSentence) {
    story.GoTo("Inside the Building");
    EXPECT_THAT(Page(), HasSubstr("spilling finds across"));

    Follow({"finds"});
    // The new text stands between "spilling" and "across", exactly where the link was, and not at
    // the end of the page.
    EXPECT_THAT(Page(), HasSubstr("spilling You look the finds over. There is nothing among them you can "
                                  "usefully harvest. across"));
    EXPECT_THAT(Labels(), ElementsAre("Your host turns around."));
}

TEST_F(ClockworkStory, TheMineGoesOffWhereTheFightWas) {
    story.GoTo("stand and fight");
    Follow({"Suddenly", "Follow Mowgli"});
    EXPECT_EQ(story.CurrentPassageName(), "Dive Worm");

    // The route through "disembark" comes second, as that is one of the passages the story looks
    // up in its history.
    story.GoTo("disembark");
    Follow({"The red struct charges towards you", "Suddenly", "Follow Mowgli"});
    EXPECT_EQ(story.CurrentPassageName(), "Dive Floor");
}

TEST_F(ClockworkStory, TheAnswerAtTheDoorDecidesWhatMowgliIsCalled) {
    vars.quick = true;
    vars.bond = 0;
    story.GoTo("You follow the struct.");
    Follow({"follow the struct inside"});
    story.GoTo("defend your host");
    EXPECT_THAT(Labels(), ElementsAre("Your hand closes around its neck."));

    // The same story is asked again, so the second answer has to outweigh the first. The quotation
    // marks in the label below are part of it, hence the raw string.
    story.GoTo("You follow the struct.");
    Follow({R"("It is not a dog.")"});
    story.GoTo("defend your host");
    EXPECT_THAT(Labels(), ElementsAre("Let her go", "kill her"));
}

}  // namespace
}  // namespace stories
