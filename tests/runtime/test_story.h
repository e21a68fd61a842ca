#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "runtime/core/story.h"

namespace Vantle {

using Lines = std::vector<std::string>;

inline void PrintTo(const StoryVar& value, std::ostream* out) {
    *out << value.TypeName() << ' ' << value.ToString();
}

/// Matches a call that throws an `Error` with exactly this message.
template <class Error>
auto Fails(const std::string& message) {
    return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

/// An output in a word: a text as it is, a link in brackets, an embed in angle brackets.
inline std::string Sketch(const OutputPtr& output) {
    switch (output->Kind()) {
        case OutputKind::Text:
            return output->Text;
        case OutputKind::Link:
            return "[" + output->Text + "]";
        case OutputKind::EmbedPassage:
        case OutputKind::EmbedFragment:
            return "<" + output->Name + ">";
        case OutputKind::StyleGroup:
            return "#" + As<StyleGroup>(output)->Style.begin()->second.ToString();
        default:
            return output->ToString();
    }
}

/// A body that says `words`.
inline ThreadFunction Says(const std::string& words) {
    return [words]() -> StoryThread { co_yield Story::text(words); };
}

/// A fixture that is itself a story of the given format, so that a test writes its bodies as a story would.
template <class Format>
class StoryTest : public testing::Test, public Format {
public:
    std::string_view ClassName() const override { return "StoryTest"; }

protected:
    void Play(ThreadFunction body) {
        this->Passages.Add("Start", std::move(body));
        this->Begin();
    }

    /// The sketches of all outputs, joined by "|". Also checks that they are numbered in order.
    std::string Page() const {
        std::string page;
        int index = 0;
        for (const OutputPtr& output : this->Output()) {
            EXPECT_EQ(output->Index, index) << Sketch(output);
            page += (index++ > 0 ? "|" : "") + Sketch(output);
        }
        return page;
    }
};

/// A story of no format, with the variables "x", "she" and "She".
class PlainStory : public Story {
public:
    struct VarDefs : RuntimeVars {
        StoryVar x, she, She;

        VarDefs() {
            VarDef("x", x);
            VarDef("she", she);
            VarDef("She", She);
        }
    };

    VarDefs& vars = InstallVars<VarDefs>();

    std::string_view ClassName() const override { return "PlainStory"; }
};

/// A world in which time passes only in `Frame`.
class WorldTest : public testing::Test {
protected:
    void Frame(double seconds = 0) {
        clock.Advance(seconds);
        world.Frame();
    }

    engine::ManualClock clock;
    engine::World world{clock};
    engine::GameObject& object = world.CreateObject("Story");
};

}  // namespace Vantle
