#pragma once

#include "runtime/values/runtime_vars.h"

namespace stories::clockwork {

/// What Clockwork remembers of a play. Each variable is unset until a passage assigns it.
class VarDefs final : public Vantle::RuntimeVars {
public:
    using StoryVar = Vantle::StoryVar;

    StoryVar body;  ///< How much struct blood Tryr has gathered.
    StoryVar quick;
    StoryVar strong;
    StoryVar shield;
    StoryVar rifle;  ///< "hers", "mine", "hers+" (given back, improved) or "hersandmine" (one each).
    StoryVar bond;   ///< Tryr's standing with Mowgli; friendship begins above 0.
    StoryVar eyes;   ///< Cameras in Tryr's head: 1 or 2.
    StoryVar zoom;
    StoryVar shake;    ///< They shook hands.
    StoryVar carny;    ///< Sightings of the red struct.
    StoryVar notadog;  ///< Times that Mowgli has been dragged along.
    StoryVar limp;     ///< Mowgli's leg is hurt.
    StoryVar heart;    ///< The host has the red struct's heart.

    // How the narration speaks of Mowgli from the building's door on. `her` owns; `herSingle` is the object.
    StoryVar she, her, herSingle, hers;
    StoryVar She, Her, HerSingle, Hers;

    StoryVar eatpeople;   ///< Tryr can harvest meat.
    StoryVar eatspeople;  ///< Printed by the "debug" passage, and never assigned.

    VarDefs();

    void CallMowgliShe();
    void CallMowgliIt();
};

}  // namespace stories::clockwork
