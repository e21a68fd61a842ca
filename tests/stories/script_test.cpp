/*
 * Checks how a chapter turns its items into output and how the catalogue makes stories by name.
 * Played runs one passage and writes its output as a compact string, so that the spacing between
 * items can be compared at a glance.
 */
#include <gmock/gmock.h>

#include "stories/catalogue.h"
#include "stories/script/chapter.h"

namespace stories {
namespace {

class TestChapter final : public Chapter {
public:
    // Chapter is given "First" as well as the scenes, and each scene used here has a passage of
    // that name.
    explicit TestChapter(std::vector<Scene> scenes) : Chapter("First", std::move(scenes)) {}
    std::string_view ClassName() const override { return "TestChapter"; }
};

/// What a passage of `items` produces, with a line break as "/" and a link as "[label>target]".
std::string Played(const std::vector<Item>& items) {
    TestChapter chapter({Scene{{1, "First", items}}});
    chapter.Begin();
    std::string page;
    for (const Vantle::OutputPtr& output : chapter.Output()) {
        // The cast gives null for anything but a link, which then falls through to the line breaks
        // and plain text.
        if (const Vantle::LinkPtr link = Vantle::As<Vantle::StoryLink>(output)) {
            page += "[" + link->Text + ">" + link->PassageName + "]";
        } else {
            page += output->Kind() == Vantle::OutputKind::LineBreak ? "/" : output->Text;
        }
    }
    return page;
}

TEST(Script, TwoLineBreaksPartTheItemsExceptAfterALink) {
    EXPECT_EQ(Played({Line("a"), Directive("@d@"), Reply("x", "X"), Reply("y", "Y")}),
              "a//@d@//[x>X]//[y>Y]");
    // Text that follows a link joins it directly, as "@d@" and the blank's single space do; a link
    // that follows a link still gets two breaks, as the case above shows.
    EXPECT_EQ(Played({Reply("x", "X", "@d@"), Directive("@e@"), Reply("y", "Y"), Blank()}),
              "[x>X]@d@//@e@//[y>Y] ");
}

// Breaks(0) joins "a" and "b", Breaks(1) puts one break after a link where none would come, and
// Breaks(3) counts even with nothing behind it.
TEST(Script, BreaksTakeThePlaceOfTheUsualNumber) {
    EXPECT_EQ(
        Played({Line("a"), Breaks(0), Line("b"), Reply("x", "X"), Breaks(1), Directive("@d@"), Breaks(3)}),
        "ab//[x>X]/@d@///");
}

TEST(Script, PassagesAreRegisteredByNumberAcrossScenes) {
    const TestChapter chapter({Scene{{3, "Third", {}}, {1, "First", {}}}, Scene{{2, "Second", {}}}});
    std::vector<std::string> names;
    for (const Vantle::PassagePtr& passage : chapter.Passages) {
        names.push_back(passage->Name);
    }
    EXPECT_THAT(names, testing::ElementsAre("First", "Second", "Third"));
}

TEST(Catalogue, EveryStoryCanBeMadeByNameAndBegun) {
    for (const std::string_view name : StoryClassNames()) {
        const std::unique_ptr<Vantle::Story> story = MakeStory(name);
        story->Begin();
        EXPECT_EQ(story->ClassName(), name);
        EXPECT_FALSE(story->GetCurrentLinks().empty()) << name;
    }
    // A name the catalogue does not know gives null and does not throw.
    EXPECT_EQ(MakeStory("eponefinal"), nullptr);
}

}  // namespace
}  // namespace stories
