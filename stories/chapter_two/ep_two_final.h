#pragma once

#include "stories/script/chapter.h"

namespace stories {

/// Chapter two: the first day and night outside.
class EpTwoFinal final : public Chapter {
public:
    static constexpr std::string_view kClassName = "EpTwoFinal";

    EpTwoFinal();

    std::string_view ClassName() const override { return kClassName; }
};

}  // namespace stories
