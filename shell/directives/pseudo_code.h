#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

/// One directive, such as "wait(5min)".
struct PseudoCode {
    /// `directive` is the text up to, but without, the closing bracket.
    explicit PseudoCode(std::string_view directive);

    /// Whether this is the given keyword with a parameter; one without brackets is never acted on.
    bool Is(std::string_view keyword) const { return function == keyword && parameter; }

    std::string function;                  ///< In lower case.
    std::optional<std::string> parameter;  ///< In lower case, but for a notification's text.
    bool done = false;                     ///< It held, or took effect, when last evaluated.
};

/// The parameter of an "if" or a "set" taken apart: "trust<4", "suspicion+1".
struct Expression {
    /// Splits at the last of `operators` that occurs in `text`.
    static Expression Parse(std::string_view text, std::string_view operators);

    std::string_view name;
    char operation = '=';
    std::optional<std::string_view> operand;
};

}  // namespace shell
