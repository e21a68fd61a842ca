/*
 * Gathers a passage's texts and links as pieces, each tagged with the number of its sentence, and
 * then turns them into bubbles and replies. DisplayOutput sorts the outputs to addText and
 * addLink, which pass their pieces to add, where _openSentence settles the sentence. RemoveOutput
 * leaves words in _replaced for a later addLink to match. Take numbers the pieces before joining
 * them, since a bubble gets its number from its pieces, and resets the state for the next passage.
 */
#include "shell/driver/passage_dialogs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace shell {
namespace {

bool IsReply(const DialogPtr& dialog) {
    return dialog->link != nullptr;
}

/// Prose joins its links with "or" and with punctuation, which mean nothing once the links are buttons.
bool IsBareConnective(const DialogPtr& dialog) {
    // A text with directives counts as a line even if its words are blank. As a connective it
    // could get index 0, and Take would drop it.
    if (IsReply(dialog) || !dialog->pseudoCodes.empty()) {
        return false;
    }
    std::string words = dialog->text;
    // Blanks inside the text go too: ", or " becomes "or" and matches, while "or else" becomes
    // "orelse" and does not.
    std::erase_if(words,
                  [](char c) { return std::string_view(" \t,.;:?!\"").find(c) != std::string_view::npos; });
    return words.empty() || engine::EqualsIgnoringCase(words, "or");
}

}  // namespace

void PassageDialogs::DisplayOutput(const Vantle::OutputPtr& output) {
    if (output->Kind() == Vantle::OutputKind::Text) {
        addText(output);
    } else if (auto link = Vantle::As<Vantle::StoryLink>(output)) {
        addLink(link);
    } else if (output->Kind() == Vantle::OutputKind::LineBreak) {
        endSentence();
    } else if (output->Kind() == Vantle::OutputKind::StyleGroup) {
        // The sentence stays open here, so texts on either side of a style group still join.
        engine::Log("is StyleGroup");
    }
}

void PassageDialogs::RemoveOutput(const Vantle::OutputPtr& output) {
    // Take empties _pieces, so a text handed over earlier is not found and leaves nothing in
    // _replaced.
    const bool ours =
        std::ranges::any_of(_pieces, [&](const Piece& piece) { return piece.output == output; });
    if (ours && output->Kind() == Vantle::OutputKind::Text) {
        _replaced.push_back(output->Text);
    }
}

void PassageDialogs::OfferAgain(const std::vector<Vantle::LinkPtr>& links) {
    for (const Vantle::LinkPtr& link : links) {
        add(std::make_shared<Dialog>(link), link, link->Text, Joining::StandsAlone);
    }
}

void PassageDialogs::addText(const Vantle::OutputPtr& output) {
    const std::string& text = output->Text;
    const bool directives = text.starts_with('@');
    if (!directives || _pieces.empty()) {
        add(std::make_shared<Dialog>(text, GetCurrentCharacter(text)), output, text,
            directives ? Joining::StandsAlone : Joining::Joins);
    } else if (IsReply(_pieces.back().dialog)) {
        // Directives right after a reply go to that reply. They add no piece and so take no
        // number.
        _pieces.back().dialog->PseudoCompiler(text);
        endSentence();
    } else {
        add(std::make_shared<Dialog>(text), output, text, Joining::StandsAlone);
    }
}

void PassageDialogs::addLink(const Vantle::LinkPtr& link) {
    auto dialog = std::make_shared<Dialog>(link);
    if (const auto replaced = std::ranges::find(_replaced, link->Text); replaced != _replaced.end()) {
        // One removal pays for one link, so a second link with the same text joins as usual. For
        // "Take the key" removed, its link, then " now.", the bubble reads "Take the key now." and
        // the link is sentence 2.
        _replaced.erase(replaced);
        add(std::move(dialog), link, {}, Joining::Aside);
    } else {
        add(std::move(dialog), link, link->Text, Joining::Joins);
    }
}

void PassageDialogs::add(DialogPtr dialog, Vantle::OutputPtr output, std::string words, Joining joining) {
    const bool joins = joining == Joining::Joins;
    // Sentences count from 1, as 0 means that none is open. Each new number gets a piece below,
    // and Take relies on that when it calls front().
    const int sentence = joins && _openSentence != 0 ? _openSentence : ++_sentences;
    if (joins) {
        _openSentence = sentence;
    } else if (joining == Joining::StandsAlone) {
        endSentence();
    }
    _pieces.push_back({std::move(dialog), std::move(output), std::move(words), sentence});
}

const Character& PassageDialogs::GetCurrentCharacter(std::string_view text) const {
    const std::string lowerText = engine::ToLower(text);
    for (const Character& character : _cast.characters) {
        if (lowerText.find(engine::ToLower(character.characterName) + ": ") != std::string::npos) {
            return character;
        }
    }
    // A text that names nobody falls to the first of the cast, which therefore must not be empty.
    return _cast.characters.front();
}

bool PassageDialogs::HasReplies() const {
    return std::ranges::any_of(_pieces, [](const Piece& piece) { return IsReply(piece.dialog); });
}

/// Numbers the pieces as the lines and replies that they would be alone: the lines first, then the
/// replies. A connective between replies is no line, and has no number, unless its sentence has no other
/// words than its links': such a sentence still asks something, and the last of its connectives numbers it.
void PassageDialogs::numberAsLines(std::vector<Piece>& pieces, int sentenceCount) {
    const auto isReply = [](const Piece& piece) { return IsReply(piece.dialog); };
    const auto firstReply = std::ranges::find_if(pieces, isReply);
    const auto isConnective = [&](auto piece) {
        // With no reply, firstReply is the end and nothing is a connective. An "or" before the
        // first reply is an ordinary line.
        return !isReply(*piece) && piece > firstReply && IsBareConnective(piece->dialog);
    };
    struct Sentence {
        bool says = false;  ///< It has a line, which numbers it.
        bool links = false;
        bool asks = false;  ///< It has a connective that is more than blanks.
        const Piece* lastConnective = nullptr;
    };
    std::vector<Sentence> sentences(sentenceCount);
    // This pass must finish before any numbering, because a line or a later connective further on
    // can change what an earlier connective gets.
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        Sentence& sentence = sentences[piece->sentence - 1];
        if (isReply(*piece)) {
            sentence.links = sentence.links || !piece->words.empty();
        } else if (!isConnective(piece)) {
            sentence.says = true;
        } else {
            sentence.asks = sentence.asks || !engine::Trim(piece->words).empty();
            sentence.lastConnective = &*piece;
        }
    }
    int number = 0;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (!isReply(*piece)) {
            const Sentence& sentence = sentences[piece->sentence - 1];
            // For the link "Go", " or ", the link "stay" and "?", the "?" gets 1, " or " gets 0
            // and the replies get 2 and 3. With "Do you " in front, that line gets 1 and both
            // connectives get 0.
            const bool numbersAQuestion =
                !sentence.says && sentence.links && sentence.asks && sentence.lastConnective == &*piece;
            piece->dialog->index = isConnective(piece) && !numbersAQuestion ? 0 : ++number;
        }
    }
    for (Piece& piece : pieces) {
        if (isReply(piece)) {
            piece.dialog->index = ++number;
        }
    }
}

/// The bubble of a sentence of several pieces, or null when it says nothing but its replies.
DialogPtr PassageDialogs::sentenceOf(const std::vector<const Piece*>& pieces) const {
    std::string words;
    int lastLine = 0;
    for (const Piece* piece : pieces) {
        words += piece->words;
        if (!IsReply(piece->dialog)) {
            lastLine = std::max(lastLine, piece->dialog->index);
        }
    }
    if (lastLine == 0) {
        return nullptr;
    }
    auto sentence = std::make_shared<Dialog>(words, GetCurrentCharacter(words));
    sentence->index = lastLine;
    return sentence;
}

Dialogs PassageDialogs::Take() {
    std::vector<Piece> pieces = std::exchange(_pieces, {});
    const int sentenceCount = std::exchange(_sentences, 0);
    std::vector<std::vector<const Piece*>> sentences(sentenceCount);
    endSentence();
    // A removal left over would otherwise strip the words from a link of the next passage.
    _replaced.clear();

    numberAsLines(pieces, sentenceCount);
    for (const Piece& piece : pieces) {
        // These pointers lead into pieces, which must not grow or shrink until the bubbles are
        // made.
        sentences[piece.sentence - 1].push_back(&piece);
    }
    Dialogs dialogs;
    for (const std::vector<const Piece*>& sentence : sentences) {
        // A lone piece keeps its own dialog, while joined pieces get a new one. A lone connective
        // has index 0 and is dropped.
        if (sentence.size() > 1) {
            if (DialogPtr bubble = sentenceOf(sentence)) {
                dialogs.push_back(std::move(bubble));
            }
        } else if (const DialogPtr& line = sentence.front()->dialog; !IsReply(line) && line->index != 0) {
            dialogs.push_back(line);
        }
    }
    // Only links are replies, and they come after all that the passage says.
    for (const Piece& piece : pieces) {
        if (IsReply(piece.dialog)) {
            dialogs.push_back(piece.dialog);
        }
    }
    return dialogs;
}

}  // namespace shell
