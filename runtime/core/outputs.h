#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/story_thread.h"
#include "runtime/values/style.h"

// What a body produces. Outputs are shared: the story's list and its host hold the same objects.
// A name or text that an output does not have is empty.
namespace Vantle {

class Embed;
class StoryLink;
class StyleGroup;
using LinkPtr = std::shared_ptr<StoryLink>;
using StyleGroupPtr = std::shared_ptr<StyleGroup>;

enum class OutputKind {
    Text,
    HtmlTag,
    LineBreak,
    Abort,
    StyleGroup,
    Passage,
    Link,
    EmbedPassage,
    EmbedFragment
};

/// The base of every output.
class StoryOutput {
public:
    std::string Name;
    std::string Text;
    int Index = 0;                     ///< Its position in `Story::Output`.
    StyleGroupPtr StyleGroup;          ///< The innermost group that was open when it was sent.
    std::shared_ptr<Embed> EmbedInfo;  ///< The outermost embed through which it came.

    virtual ~StoryOutput() = default;

    OutputKind Kind() const { return _kind; }

    /// Whether `group` encloses this output, however far out.
    bool BelongsToStyleGroup(const Vantle::StyleGroup& group) const;

    /// The styles of the enclosing groups in one; the innermost wins a key.
    Style GetAppliedStyle() const;

    /// A form for logs and debugging.
    virtual std::string ToString() const = 0;

protected:
    explicit StoryOutput(OutputKind kind, std::string name = {}, std::string text = {})
        : Name(std::move(name)), Text(std::move(text)), _kind(kind) {}

private:
    OutputKind _kind;
};

/// `output` as the kind `T`, or null when it is of another kind.
template <class T>
std::shared_ptr<T> As(const OutputPtr& output) {
    return output && output->Kind() == T::kKind ? std::dynamic_pointer_cast<T>(output) : nullptr;
}

/// Words to show.
class StoryText : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::Text;

    explicit StoryText(std::string text) : StoryOutput(kKind, {}, std::move(text)) {}
    std::string ToString() const override;
};

/// Raw markup, such as an opening or a closing tag.
class HtmlTag : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::HtmlTag;

    explicit HtmlTag(std::string text) : StoryOutput(kKind, {}, std::move(text)) {}
    std::string ToString() const override;
};

class LineBreak : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::LineBreak;

    LineBreak() : StoryOutput(kKind) {}
    std::string ToString() const override { return "(br)"; }
};

/// Ends the running thread at once, and goes to a passage if it names one. It never reaches the host.
class Abort : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::Abort;

    std::string GoToPassage;

    explicit Abort(std::string goToPassage) : StoryOutput(kKind), GoToPassage(std::move(goToPassage)) {}
    std::string ToString() const override { return "Vantle.Abort"; }
};

/// Opens a run of outputs that share a style.
class StyleGroup : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::StyleGroup;

    Vantle::Style Style;

    explicit StyleGroup(Vantle::Style style) : StoryOutput(kKind), Style(std::move(style)) {}

    /// The group that encloses this one, or null.
    const StyleGroup* Parent() const { return StoryOutput::StyleGroup.get(); }
    std::string ToString() const override;
};

/// A named body.
class StoryPassage : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::Passage;

    std::vector<std::string> Tags;
    ThreadFunction MainThread;

    StoryPassage(std::string name, std::vector<std::string> tags, ThreadFunction mainThread)
        : StoryOutput(kKind, std::move(name)), Tags(std::move(tags)), MainThread(std::move(mainThread)) {}
    std::string ToString() const override { return Name + " (passage)"; }
};

/// A way on: following it plays its action, if it has one, then enters its passage, if it names one.
class StoryLink : public StoryOutput {
public:
    static constexpr OutputKind kKind = OutputKind::Link;

    std::string PassageName;
    std::vector<std::pair<std::string, StoryVar>> Parameters;  ///< For the host alone.
    ThreadFunction Action;
    bool IsNamed = false;

    /// With `useNameSyntax`, a text such as "north = Climb the hill" gives the link a name apart from its
    /// label.
    StoryLink(std::string text, std::string passageName, ThreadFunction action, bool useNameSyntax);
    StoryLink(std::string text, ThreadFunction action, bool useNameSyntax)
        : StoryLink(std::move(text), {}, std::move(action), useNameSyntax) {}

    /// Links are equal when label, target and action are; their names take no part.
    bool operator==(const StoryLink& other) const;
    std::string ToString() const override;
};

/// Compares the links, not their addresses. A missing link equals only a missing one.
bool operator==(const LinkPtr& a, const LinkPtr& b);

/// An output after which the outputs of another body are spliced in.
class Embed : public StoryOutput {
    friend class EmbedFragment;
    friend class EmbedPassage;

    Embed(OutputKind kind, std::string name) : StoryOutput(kind, std::move(name)) {}
};

/// Splices in the body of the passage `Name`, without entering that passage.
class EmbedPassage : public Embed {
public:
    static constexpr OutputKind kKind = OutputKind::EmbedPassage;

    std::vector<StoryVar> Parameters;

    EmbedPassage(std::string passageName, std::vector<StoryVar> parameters)
        : Embed(kKind, std::move(passageName)), Parameters(std::move(parameters)) {}
    std::string ToString() const override { return "Vantle.EmbedPassage"; }
};

/// Splices in a body that has no name.
class EmbedFragment : public Embed {
public:
    static constexpr OutputKind kKind = OutputKind::EmbedFragment;

    ThreadFunction GetThread;

    explicit EmbedFragment(ThreadFunction fragment) : Embed(kKind, {}), GetThread(std::move(fragment)) {}
    std::string ToString() const override { return "Vantle.EmbedFragment"; }
};

}  // namespace Vantle
