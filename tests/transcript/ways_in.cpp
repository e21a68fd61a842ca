// ways_in PASSAGE
// Lists every way into a passage of the chapters: the passage and the reply it is entered from, and the
// parameters and path entries that its own lines test. Each different reading of its lines is printed once,
// under the ways that lead to it, so that a writer can read a line on every road into it.
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "shell/directives/pseudo_code_analyzer.h"
#include "tests/play/walk.h"

namespace {

/// What the passage's own lines test.
play::Walk::Names TestedIn(const play::Walk::Passage& passage, bool path) {
    play::Walk::Names names;
    for (const shell::DialogPtr& dialog : passage.dialogs) {
        for (const shell::PseudoCode& code : dialog->pseudoCodes) {
            if (code.Is("if")) {
                const auto test = shell::Expression::Parse(*code.parameter, "=><");
                if ((test.name == "pathcontains") == path) {
                    names.emplace(path ? test.operand.value() : test.name);
                }
            }
        }
    }
    return names;
}

std::string Settings(const play::Walk::State& state, const play::Walk::Names& parameters,
                     const play::Walk::Names& pathEntries) {
    std::string settings;
    for (const std::string& name : parameters) {
        const auto value = state.parameters.find(name);
        settings += " " + name + "=" + std::to_string(value == state.parameters.end() ? 0 : value->second);
    }
    for (const std::string& entry : pathEntries) {
        settings += std::string(" ") + (state.path.contains(entry) ? "+" : "-") + entry;
    }
    return settings;
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 2) {
        throw std::invalid_argument("Usage: ways_in PASSAGE");
    }
    const std::string name = arguments[1];
    play::Walk walk;
    std::vector<play::Walk::Way> ways = walk.WaysInto(name);
    if (ways.empty()) {
        throw std::invalid_argument("No way leads into a passage called '" + name + "'.");
    }
    const play::Walk::Passage& passage = *ways.front().to.passage;
    const auto parameters = TestedIn(passage, false);
    const auto pathEntries = TestedIn(passage, true);
    std::printf("'%s' of %s tests:%s\n", name.c_str(), passage.chapter.c_str(),
                Settings({}, parameters, pathEntries).c_str());

    // Each reading, with the ways that lead to it.
    std::map<std::vector<std::string>, std::set<std::string>> readings;
    for (const play::Walk::Way& way : ways) {
        const std::string from =
            "from '" + way.from.passage->name + "'" +
            (way.reply.empty() ? " as the chapter begins" : " by \"" + way.reply + "\"") + ", with" +
            Settings(way.to, parameters, pathEntries);
        readings[walk.Shown(way.to)].insert(from);
    }
    int reading = 0;
    for (const auto& [lines, froms] : readings) {
        std::printf("\n=== reading %d, on %zu ways:\n", ++reading, froms.size());
        for (const std::string& from : froms) {
            std::printf("  %s\n", from.c_str());
        }
        for (const std::string& line : lines) {
            std::printf("    %s\n", line.c_str());
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
