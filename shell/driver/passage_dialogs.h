#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/outputs.h"
#include "shell/driver/character.h"
#include "shell/driver/dialog.h"

namespace shell {

/// Turns the outputs of a passage, as they come, into the dialogs of the chat.
///
/// Texts written with no line break between them are one sentence, and so one bubble; a link among them
/// is a reply as well as words of the sentence. Each text is still counted as a line of its own, and a
/// bubble is numbered by the last of its lines, so a place saved by number means the same lines however
/// the texts around it are joined.
class PassageDialogs {
public:
    /// `cast` must outlive the dialogs.
    explicit PassageDialogs(const CharactersAsset& cast) : _cast(cast) {}

    void DisplayOutput(const Vantle::OutputPtr& output);
    /// An output that an enchantment has taken out again. A link that takes the place of its words is a
    /// reply only, since the words are in the sentence already.
    void RemoveOutput(const Vantle::OutputPtr& output);
    /// Offers links of the passage again, each a reply of its own, apart from whatever was said last.
    void OfferAgain(const std::vector<Vantle::LinkPtr>& links);

    /// The first of the cast whose name, followed by ": ", occurs in `text` in any case.
    const Character& GetCurrentCharacter(std::string_view text) const;

    bool HasReplies() const;

    /// Hands over the dialogs gathered so far: lines first, then replies, numbered from 1.
    Dialogs Take();

private:
    /// How a piece stands to the sentence being written.
    enum class Joining {
        Joins,        ///< It belongs to the sentence, or begins one.
        StandsAlone,  ///< It is a sentence of its own, and ends the one before.
        Aside         ///< It is a sentence of its own, and the one before goes on after it.
    };

    /// A text or a link as it came, and the dialog that it would be alone.
    struct Piece {
        DialogPtr dialog;
        Vantle::OutputPtr output;
        std::string words;  ///< What it adds to its sentence.
        int sentence = 0;
    };

    void addText(const Vantle::OutputPtr& output);
    void addLink(const Vantle::LinkPtr& link);
    void add(DialogPtr dialog, Vantle::OutputPtr output, std::string words, Joining joining);
    void endSentence() { _openSentence = 0; }
    static void numberAsLines(std::vector<Piece>& pieces, int sentenceCount);
    DialogPtr sentenceOf(const std::vector<const Piece*>& pieces) const;

    const CharactersAsset& _cast;
    std::vector<Piece> _pieces;
    int _sentences = 0;
    int _openSentence = 0;  ///< The number of the sentence that a text would join, or 0.
    /// Words of this passage's texts that an enchantment has taken out, for a link to take their place.
    std::vector<std::string> _replaced;
};

}  // namespace shell
