/*
 * Takes the text of a directive apart, first into keyword and parameter, then into name, operator
 * and operand.
 */
#include "shell/directives/pseudo_code.h"

#include "engine/core/text.h"

namespace shell {

PseudoCode::PseudoCode(std::string_view directive) {
    const auto pieces = engine::Split(directive, "(");
    function = engine::ToLower(engine::ReplaceAll(pieces[0], "&&", ""));
    if (pieces.size() > 1) {
        parameter = function == "notification" ? std::string(pieces[1]) : engine::ToLower(pieces[1]);
    }
}

Expression Expression::Parse(std::string_view text, std::string_view operators) {
    Expression expression;
    // The order of `operators` decides, not that of the text: with "+-=", "a=-1" splits at '='
    // into "a" and "-1".
    for (const char candidate : operators) {
        if (text.find(candidate) != std::string_view::npos) {
            expression.operation = candidate;
        }
    }
    // The name and operand are views into `text`, which must outlive them.
    const auto pieces = engine::Split(text, {&expression.operation, 1});
    expression.name = pieces[0];
    if (pieces.size() > 1) {
        expression.operand = pieces[1];
    }
    return expression;
}

}  // namespace shell
