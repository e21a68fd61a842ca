#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "runtime/core/story_thread.h"

namespace Vantle {

/// The moments of a passage or link at which cues are called. Nothing calls `Aborted` cues.
enum class CueType : std::int32_t { Enter, Exit, Update, Output, Aborted, Done };

/// Says which moment a method is the cue for.
struct StoryCueAttribute {
    std::string PassageName;
    std::optional<std::string> LinkName;  ///< None for a cue of the passage itself.
    CueType Cue;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the compiler's own `< 0` for a null pointer.
    auto operator<=>(const StoryCueAttribute&) const = default;
};

/// A method that a component offers to the stories beside it.
struct CueMethod {
    enum class Result { Nothing, Routine, Other };

    std::string Name;
    std::vector<StoryCueAttribute> Declarations;
    Result Returns;
    bool TakesOutput;
    std::function<std::optional<engine::Routine>(const OutputPtr&)> Call;
};

/// All that one component offers.
struct CueTable {
    std::string ClassName;
    std::vector<CueMethod> Methods;
};

/// Makes a component hear the cues of a story on its scene object, or of one that lists that object in
/// `AdditionalCues`. The component declares its methods in its constructor:
///
///     DeclareCue("Cellar_Enter", &Lamp::Dim);                                 // found by its name
///     DeclareCue("Dim", &Lamp::Dim, {{"Dark Room", {}, CueType::Enter}});     // found by declaration
class CueTarget {
public:
    CueTarget(const CueTarget&) = delete;
    CueTarget& operator=(const CueTarget&) = delete;

    /// The table dies with the component, so a story never calls into one that is gone.
    std::weak_ptr<const CueTable> Cues() const { return _table; }

protected:
    explicit CueTarget(std::string className) { _table->ClassName = std::move(className); }
    ~CueTarget() = default;

    /// An `Output` cue takes the output, every other cue nothing. All but `Update` cues may be routines.
    template <class Self, class Result, class... Output>
    void DeclareCue(std::string name, Result (Self::*method)(Output...),
                    std::vector<StoryCueAttribute> declarations = {}) {
        static_assert(sizeof...(Output) <= 1, "A cue takes the output or nothing.");
        constexpr bool kIsRoutine = std::is_same_v<Result, engine::Routine>;
        constexpr auto kPlainResult =
            std::is_void_v<Result> ? CueMethod::Result::Nothing : CueMethod::Result::Other;

        auto call = [self = static_cast<Self*>(this),
                     method]([[maybe_unused]] const OutputPtr& output) -> std::optional<engine::Routine> {
            if constexpr (std::is_same_v<Result, engine::Routine>) {
                return (self->*method)(static_cast<Output>(output)...);
            } else {
                (self->*method)(static_cast<Output>(output)...);
                return std::nullopt;
            }
        };
        _table->Methods.push_back({std::move(name), std::move(declarations),
                                   kIsRoutine ? CueMethod::Result::Routine : kPlainResult,
                                   sizeof...(Output) == 1, std::move(call)});
    }

private:
    std::shared_ptr<CueTable> _table = std::make_shared<CueTable>();
};

}  // namespace Vantle
