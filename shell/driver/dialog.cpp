/*
 * Builds the entries of the chat from raw story text, cutting out the directive blocks and keeping
 * the rest for display. The constructors here differ in timing and source, but each sends its text
 * through RemoveBetween, which passes the first block on to PseudoCompiler and AddPseudoCodes.
 */
#include "shell/driver/dialog.h"

#include "engine/core/dates.h"
#include "engine/core/text.h"
#include "runtime/core/outputs.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/driver/character.h"

namespace shell {
namespace {

constexpr char kBlockSign = '@';
constexpr float kTypedPerSecond = 25;
constexpr float kTypingLeadIn = 0.8F;
constexpr float kOptionDelay = 1.5F;

}  // namespace

Dialog::Dialog(std::string_view line, const Character& speaker) : character(&speaker), Show(true) {
    text = RemoveBetween(RemoveCharacterName(line), kBlockSign, kBlockSign);
    // Added to the default delay of 1: 50 UTF-16 units give 1 + 50 / 25 + 0.8 = 3.8 s.
    delay += static_cast<float>(engine::Utf16Length(text)) / kTypedPerSecond + kTypingLeadIn;
}

Dialog::Dialog(std::string_view directives) : delay(0), wait(0), Show(true) {
    text = RemoveBetween(directives, kBlockSign, kBlockSign);
}

Dialog::Dialog(std::shared_ptr<Vantle::StoryLink> option)
    : link(std::move(option)), delay(kOptionDelay), wait(0), Show(true) {
    // Read through link, since option has been moved from; the option must not be null.
    text = RemoveBetween(link->Text, kBlockSign, kBlockSign);
}

std::string Dialog::RemoveCharacterName(std::string_view line) const {
    return character ? engine::ReplaceAll(line, character->characterName + ": ", "") : std::string(line);
}

std::string Dialog::RemoveBetween(std::string_view line, char begin, char end) {
    const std::string stops{end, '\n'};
    std::string kept;
    bool compiled = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        // "Hi @wait(5min)@there" keeps "Hi there". A run must close before its line ends, or the
        // sign stays as text.
        const std::size_t stop =
            line[at] == begin ? line.find_first_of(stops, at + 1) : std::string_view::npos;
        if (stop == std::string_view::npos || line[stop] != end) {
            kept += line[at];
            continue;
        }
        if (!std::exchange(compiled, true)) {
            PseudoCompiler(line.substr(at, stop - at + 1));
        }
        at = stop;
    }
    return kept;
}

void Dialog::PseudoCompiler(std::string_view block) {
    AddPseudoCodes(PseudoCodeAnalyzer::CodeParser(block));
}

void Dialog::AddPseudoCodes(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements) {
        for (const std::string_view directive : engine::Split(statement, ")")) {
            // "wait(5min)" splits into "wait(5min" and an empty piece, which is dropped.
            if (!directive.empty()) {
                pseudoCodes.emplace_back(directive);
            }
        }
    }
}

void Dialog::SetTime(engine::Instant due) {
    timeOfDialog = engine::DateTimeText(due);
}

engine::Instant Dialog::DueTime() const {
    // Text that can't be read as a date gives a default Instant.
    return engine::ParseDateTime(timeOfDialog).value_or(engine::Instant());
}

}  // namespace shell
