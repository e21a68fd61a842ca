/*
 * Builds a stretch of dialogue as a table of nodes, each with an id, a title and a list of items
 * to play. A reply names the title of the node it leads to, so the titles, not the order of the
 * table, hold the conversation together. Eight opening nodes get their items from two local
 * helpers, one for each plan, and all of them lead to "Spores". There the talk forks into "Throw a
 * Stick" or "Shoot Creature", and the replies of those two lead out of the scene. Flags such as
 * Mistake, AlienProof and Steps are changed by commands written between @ signs inside the text.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {
namespace {

// Christina has no time for Sam's tone, so she answers each plan the same way however it was put.
// Only the opening line differs, by what it remembers for the night's questions.

/// Her answer to the plan of throwing something.
std::vector<Item> WeighsAThrow(Item opening) {
    // The opening goes first, so a command carried in its text comes ahead of the pauses and the
    // replies. Node 294, for example, passes a line ending in a set of Mistake to 2 and gets back
    // seven items: that line, a wait, a line, a wait, a line and two replies. Nodes 294, 295, 323
    // and 216 share this list, so an edit here changes all four, while anything meant for one of
    // them belongs in its opening. Both replies lead to "Spores", so the player's choice changes
    // the wording but not the route.
    return {
        opening,
        Directive("@wait(3Sec)@"),
        Line("Christina: But how long does a stick stay interesting? It'll get there, find a stick, and come back annoyed."),
        Directive("@wait(3Sec)@"),
        Line("Christina: Oh no. Sam. SAM."),
        Reply("What is it? Are you all right?", "Spores"),
        Reply("Is it on you? Are you going to fire?", "Spores"),
    };
}

/// Her answer to the plan of shooting.
std::vector<Item> WeighsAShot(Item opening) {
    // This answer has five items and, unlike the one for the throw, no waits, so her cry follows
    // straight after the joke about the bullet. Nodes 296, 297, 324 and 217 share it and differ
    // only in the opening they pass. The cry and the two replies repeat the text used in
    // WeighsAThrow, because both plans have to arrive at "Spores" in the same way. If that node is
    // renamed, the targets must be changed in both helpers as well as in the table, since the
    // title is matched as plain text.
    return {
        opening,
        Line("Christina: It flipped a car by leaning on it. What's one little bullet going to do, hurt its feelings?"),
        Line("Christina: Oh no. Sam. SAM."),
        Reply("What is it? Are you all right?", "Spores"),
        Reply("Is it on you? Are you going to fire?", "Spores"),
    };
}

}  // namespace

/// Christina sees what the fog is made of, and Sam chooses between the rifle and a stick.
Scene FacingTheBeast() {
    // Within each plan, one opening sets Mistake to 2, one sets AlienProof to 1 and two set
    // nothing; those last two, such as 295 and 216, share their text and differ only in id and
    // title. "Spores" raises Steps to 1 and puts it back to 0 after a five-second wait. "Throw a
    // Stick" waits 3 seconds, clears Steps, then waits 6 more, so 9 seconds pass after "On three",
    // and the reply "considerably more than three" relies on that. "Shoot Creature" leaves Steps
    // at 4, so whatever follows it starts from that value.
    return {
        // Mistake: the survivor has named a Hierarch. AlienProof: the alien has.
        {294, "Distract it mistake", WeighsAThrow(
            Line("Christina: We are SO talking about that later. But yes, a stick might pull it off me. If there's one thing I've got, it's sticks.@set(Mistake=2)##sfx(KeySFX)@ "))},

        {295, "Distract it no mistake", WeighsAThrow(
            Line("Christina: We are SO talking about that later. But yes, a stick might pull it off me. If there's one thing I've got, it's sticks."))},

        {323, "Distract it B", WeighsAThrow(
            Line("Christina: We are SO talking about that later. But yes, a stick might pull it off me. If there's one thing I've got, it's sticks.@set(AlienProof=1)@ "))},

        {216, "Distract it", WeighsAThrow(
            Line("Christina: We are SO talking about that later. But yes, a stick might pull it off me. If there's one thing I've got, it's sticks."))},

        {296, "Shoot beast mistake", WeighsAShot(
            Line("Christina: We are SO talking about that later. Shoot THAT? I've seen its outline, Sam. It's an elk standing on another elk.@set(Mistake=2)##sfx(KeySFX)@ "))},

        {297, "Shoot beast no mistake", WeighsAShot(
            Line("Christina: We are SO talking about that later. Shoot THAT? I've seen its outline, Sam. It's an elk standing on another elk."))},

        {324, "Shoot beast B", WeighsAShot(
            Line("Christina: We are SO talking about that later. Shoot THAT? I've seen its outline, Sam. It's an elk standing on another elk.@set(AlienProof=1)@"))},

        {217, "Shoot beast", WeighsAShot(
            Line("Christina: We are SO talking about that later. Shoot THAT? I've seen its outline, Sam. It's an elk standing on another elk."))},

        {218, "Spores", {
            Line("Christina: It's the fog. It's settling on my sleeves and it's furry. It isn't fog at all, Sam. It's SPORES."),
            Directive("@set(Steps=1)@"),
            Line("Christina: They're pouring out of its head. The top just peels open and smokes."),
            Line("Christina: That's what all the circling was. It's been walling me in so I can't see where to run."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Six legs, no two the same. Hide like a tree that died standing up. If I weren't dinner, it'd be the most amazing thing I ever saw."),
            Line("Christina: SAM IT TURNED AROUND. IT'S GONE FOR THE CAR"),
            Line("Christina: It must think I crawled back inside. It's pulling the doors off like ration wrappers."),
            Reply("Shoot it now, while its back is turned!", "Shoot Creature"),
            Reply("Throw a stick as far as you can, then go the other way.", "Throw a Stick"),
        }},

        {219, "Throw a Stick", {
            Line("Christina: A gun on my back and I'm going with a stick. Fine. FINE."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Please be right about this, Sam. On three."),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=0)@"),
            Directive("@wait(6Sec)@"),
            Reply("Christina? Are you unharmed?", "Stick worked"),
            Reply("That was considerably more than three. What happened?", "Stick worked"),
        }},

        {220, "Shoot Creature", {
            Line("Christina: This is such a bad idea. Okay. Safety off. Okay."),
            Directive("@wait(3sec)@"),
            Directive("@set(Steps=4)@"),
            Line("Christina: didn't--even slow--it's after me--"),
            Line("Christina: trees end--up ahead--some kind of--cliff--"),
            Line("Christina: so fast--Sam it's--gaining--"),
            Reply(" Fire again, and draw it over the edge!", "Shoot again"),
            Reply("Not the cliff! You will be trapped there.", "Cliff2B"),
            Reply("Use the cliff. Make it follow you, and let it fall.", "Cliff"),
        }},
    };
}

}  // namespace stories::chapter_two
