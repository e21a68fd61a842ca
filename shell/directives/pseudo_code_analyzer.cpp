/*
 * Turns directive text into effects on a dialog and on the saved parameters. CodeParser cuts a
 * block into statements; ReadPseudoBefore walks a dialog's compiled directives once, testing
 * conditions against the save and filling in visibility, wait and notification. Set changes a
 * parameter, and CalculateWaitTime reads the durations that a wait gives.
 */
#include "shell/directives/pseudo_code_analyzer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/driver/dialog.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell::PseudoCodeAnalyzer {
namespace {

using engine::ReplaceAll;
using engine::Split;

void Test(PseudoCode& condition, std::string_view parameter) {
    const auto [name, comparison, operand] = Expression::Parse(parameter, "=><");
    // Without an operand, done keeps its earlier value.
    if (operand) {
        condition.done = name == "pathcontains" ? Prefs().PathContains(*operand)
                                                : Prefs().ParameterCondition(name, comparison, *operand);
    }
}

// One pass in written order: a "then" sees only the conditions before it, which must all hold, and
// with none before it they count as met.
void Evaluate(Dialog& dialog) {
    bool conditionsHold = true;
    bool waits = false;
    const std::string* notification = nullptr;
    for (PseudoCode& code : dialog.pseudoCodes) {
        if (!code.parameter) {
            continue;
        }
        const std::string& parameter = *code.parameter;
        if (code.Is("if")) {
            Test(code, parameter);
            conditionsHold = conditionsHold && code.done;
        } else if (code.Is("then") && (parameter == "show" || parameter == "hide")) {
            code.done = conditionsHold;
            // Equal sides mean shown: failed conditions with "hide" give false == false, so the
            // dialog shows.
            dialog.Show = conditionsHold == (parameter == "show");
        } else if (code.Is("wait")) {
            waits = true;
            dialog.wait = static_cast<float>(CalculateWaitTime(parameter));
        } else if (code.Is("notification")) {
            notification = &parameter;
        }
    }
    // Checked after the loop so that the wait and the notification may come in either order; a
    // notification without a wait has no effect here.
    if (notification && waits) {
        dialog.customNot = true;
        dialog.nofiticationTime = dialog.wait;
        dialog.notificationText = *notification;
    }
}

std::int64_t SecondsIn(std::string_view term) {
    const auto factors = Split(term, "*");
    const auto count = engine::ParseInt(factors[0]);
    const auto unit = factors.size() == 1 ? 1 : engine::ParseInt(factors[1]);
    // Widened before multiplying, so the product of two ints can't overflow: "30*60" gives 1800. A
    // term with two or more "*" gives 0.
    return factors.size() <= 2 && count && unit ? std::int64_t{*count} * *unit : 0;
}

}  // namespace

std::vector<std::string> CodeParser(std::string_view text) {
    const std::string bare = ReplaceAll(text, "@", "");
    const auto statements = Split(bare, "##");
    // Copied, because the pieces point into bare, which ends with this call.
    return {statements.begin(), statements.end()};
}

void ReadPseudoBefore(Dialog& dialog) {
    engine::Guarded([&] { Evaluate(dialog); });
    if (!dialog.link && dialog.pseudoCodes.empty() && IsNullOrWhiteSpace(dialog.text)) {
        dialog.Show = false;
    }
}

Expression Set(std::string_view assignment) {
    const Expression set = Expression::Parse(assignment, "+-=");
    if (set.operand) {
        Prefs().ParameterSet(set.name, set.operation, *set.operand);
    }
    // Runs after the change, so a result of -2 is stored as 0.
    if (Prefs().GetInt(set.name) < 0) {
        Prefs().SetInt(set.name, 0);
    }
    return set;
}

int CalculateWaitTime(std::string_view expression) {
    std::string sum = engine::ToLower(expression);
    sum = ReplaceAll(sum, "hour", "*3600+");
    sum = ReplaceAll(sum, "min", "*60+");
    sum = ReplaceAll(sum, "sec", "+");

    using Limits = std::numeric_limits<int>;
    std::int64_t seconds = 0;
    // "1hour30min" has become "1*3600+30*60+", whose terms give 3600 + 1800 + 0 = 5400. Clamping
    // after each term keeps the sum within int.
    for (const std::string_view term : Split(sum, "+")) {
        seconds = std::clamp<std::int64_t>(seconds + SecondsIn(term), Limits::min(), Limits::max());
    }
    return static_cast<int>(seconds);
}

bool IsNullOrWhiteSpace(std::string_view text) {
    // Read in place, since the queue asks this of every pending line after each one shown.
    constexpr std::string_view kNarrowSpace = " \t\n\v\f\r";
    static const auto wideSpace = engine::Characters(
        "\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029"
        "\u202f\u205f\u3000");
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (kNarrowSpace.find(rest.front()) != std::string_view::npos) {
            ++at;
            continue;
        }
        const auto space = std::find_if(wideSpace.begin(), wideSpace.end(),
                                        [rest](std::string_view each) { return rest.starts_with(each); });
        if (space == wideSpace.end()) {
            return false;
        }
        // Skips the whole UTF-8 sequence, so the next comparison starts on a character.
        at += space->size();
    }
    return true;
}

}  // namespace shell::PseudoCodeAnalyzer
