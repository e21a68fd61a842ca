/*
 * Pairs each story variable with its name as text, and sets the eight words for Mowgli as one
 * group, so that a passage which prints them needs CallMowgliShe or CallMowgliIt to have run
 * first.
 */
#include "stories/clockwork/var_defs.h"

namespace stories::clockwork {

VarDefs::VarDefs() {
    VarDef("body", body);
    VarDef("quick", quick);
    VarDef("strong", strong);
    VarDef("shield", shield);
    VarDef("rifle", rifle);
    VarDef("bond", bond);
    VarDef("eyes", eyes);
    VarDef("zoom", zoom);
    VarDef("shake", shake);
    VarDef("carny", carny);
    VarDef("notadog", notadog);
    VarDef("limp", limp);
    VarDef("heart", heart);
    VarDef("she", she);
    VarDef("her", her);
    VarDef("herSingle", herSingle);
    VarDef("hers", hers);
    VarDef("She", She);
    VarDef("Her", Her);
    VarDef("HerSingle", HerSingle);
    VarDef("Hers", Hers);
    VarDef("eatpeople", eatpeople);
    VarDef("eatspeople", eatspeople);
}

void VarDefs::CallMowgliShe() {
    she = "she";
    her = "her";
    herSingle = "her";
    hers = "hers";
    She = "She";
    Her = "Her";
    HerSingle = "Her";
    Hers = "Hers";
}

void VarDefs::CallMowgliIt() {
    she = "it";
    // Differs from `herSingle` here, "its" against "it", while in CallMowgliShe both are "her".
    her = "its";
    herSingle = "it";
    hers = "its";
    She = "It";
    Her = "Its";
    HerSingle = "It";
    Hers = "Its";
}

}  // namespace stories::clockwork
