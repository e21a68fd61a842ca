// The writers' view of a story: every passage with what it produces, as tab-separated lines.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "stories/catalogue.h"

namespace {

constexpr int kUsageError = 2;

void PrintOutput(const Vantle::OutputPtr& output) {
    if (const Vantle::LinkPtr link = Vantle::As<Vantle::StoryLink>(output)) {
        std::cout << "link\t" << link->Text << '\t' << link->PassageName << '\n';
    } else if (output->Kind() == Vantle::OutputKind::Text) {
        std::cout << "text\t" << output->Text << '\n';
    } else if (output->Kind() == Vantle::OutputKind::LineBreak) {
        std::cout << "break\n";
    }
}

void PrintPassage(Vantle::Story& story, const std::string& name) {
    std::cout << "passage\t" << name << '\n';
    // A passage that ends in a goto plays on into another, which has an entry of its own.
    engine::Subscription printing = story.OnOutput.Listen(PrintOutput);
    const engine::Subscription ending =
        story.OnPassageDone.Listen([&printing](const auto&) { printing = {}; });
    try {
        story.GoTo(name);
    } catch (const std::exception& error) {
        std::cout << "error\t" << error.what() << '\n';
    }
}

void PrintUsage() {
    std::cerr << "Usage: proofread STORY_CLASS\nStory classes:";
    for (const std::string_view name : stories::StoryClassNames()) {
        std::cerr << ' ' << name;
    }
    std::cerr << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<Vantle::Story> contents = argc == 2 ? stories::MakeStory(argv[1]) : nullptr;
    if (!contents) {
        PrintUsage();
        return kUsageError;
    }
    for (const Vantle::PassagePtr& passage : contents->Passages) {
        PrintPassage(*stories::MakeStory(contents->ClassName()), passage->Name);
    }
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
