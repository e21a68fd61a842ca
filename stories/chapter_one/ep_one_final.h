#pragma once

#include "stories/script/chapter.h"

namespace stories {

/// Chapter one: from the morning log-on to the door of the bunker.
class EpOneFinal final : public Chapter {
public:
    static constexpr std::string_view kClassName = "EpOneFinal";

    EpOneFinal();

    std::string_view ClassName() const override { return kClassName; }
};

}  // namespace stories
