/*
 * Feeds single lines of story text to the directive reader and checks the dialog that comes out:
 * its text, timing, visibility and notification. Conditions are tested against parameters in a
 * store in a temporary folder, reached through the preference manager, so a test first sets what
 * its lines ask about. The last test reads that store directly to pin down the form in which
 * records are kept.
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/driver/character.h"
#include "shell/driver/dialog.h"
#include "shell/persistence/player_pref_manager.h"
#include "tests/support/captured_log.h"
#include "tests/support/temporary_folder.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class Directives : public testing::Test {
protected:
    Directives() { world.CreateObject("Saves").AddComponent<PlayerPrefManager>(store); }

    Dialog Read(std::string_view line) {
        Dialog dialog(line, sid);
        PseudoCodeAnalyzer::ReadPseudoBefore(dialog);
        return dialog;
    }

    support::CapturedLog log;
    support::TemporaryFolder folder;
    engine::SettingsStore store{folder / "save.db"};
    engine::ManualClock clock;
    engine::World world{clock};
    Character sid{"SID"};
};

TEST_F(Directives, ALineLosesItsSpeakerAndItsBlocksAndObeysTheFirstBlock) {
    const Dialog line = Read("SID: Network mask maintained.@wait(3Sec)@ @wait(9Sec)@");
    EXPECT_EQ(line.text, "Network mask maintained. ");
    EXPECT_EQ(line.wait, 3);
    // The blank between the two blocks stays in the text, making it 25 units long: 1.8 + 25 / 25 =
    // 2.8.
    EXPECT_FLOAT_EQ(line.delay, 2.8F);

    // Sid is not the name SID, so the prefix stays, and a pair of @ signs on two different lines
    // encloses no block.
    EXPECT_EQ(Read("Sid: one @ sign\nand @ another").text, "Sid: one @ sign\nand @ another");
    EXPECT_FLOAT_EQ(Read("SID: \u00e9\U0001F600").delay, 1.8F + 3.0F / 25) << "typing counts UTF-16 units";
}

TEST_F(Directives, WaitsAreSumsOfHoursMinutesAndSeconds) {
    // A unit may run on past its keyword, as minutes does, but may not be cut short to h. The last
    // case is beyond the range of an int and stops at the largest one.
    const std::pair<const char*, int> cases[] = {
        {"5Sec", 5}, {"30min", 1800}, {"2Hour", 7200},    {"1hour30min", 5400},          {" 30 ", 30},
        {"2h", 0},   {"", 0},         {"10minutes", 600}, {"999999999hour", 2147483647},
    };
    for (const auto& [expression, seconds] : cases) {
        EXPECT_EQ(PseudoCodeAnalyzer::CalculateWaitTime(expression), seconds) << expression;
    }
}

TEST_F(Directives, ConditionsShowAndHide) {
    Prefs().SetInt("Trust", 3);
    Prefs().AddPath("Log Library");
    // Trust stays 3 through all the cases, because set is not carried out in this pass. Had the
    // first case made it 2, the condition of the third would fail, and a Hide whose condition
    // fails shows the line.
    const std::pair<const char*, bool> cases[] = {
        {"x@if(Trust<4)then(Show)&&set(Trust=2)@", true},
        {"x@if(Trust>3)then(Show)@", false},
        {"x@if(Trust=3)then(Hide)@", false},
        {"x@if(Trust=3)&&if(Unheard of=1)then(Show)@", false},
        {"x@if(PathContains=log LIBRARY)then(Show)@", true},
        {"x@if(PathContains=Log)then(Show)@", false},
        {"x@if(Trust=9)then(Show)##if(Trust=3)then(Hide)@", true},  // Every earlier "if" counts.
        {"x@if(Trust)then(Show)@", false},
        {"x@if(Trust=9) then(Show)@", true},  // The blank makes it an unknown keyword.
        {"x@then(Hide)@", false},
        {"x@if##then@", true},
        {" \u00a0\u2009", false},
        {"@music(MainTrack)@", true},
    };
    for (const auto& [line, shown] : cases) {
        EXPECT_EQ(Read(line).Show, shown) << line;
    }
    EXPECT_TRUE(store.HasKey("unheard of")) << "a tested parameter comes into being";
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Directives, ANotificationNeedsAWaitAndKeepsItsCase) {
    const Dialog announced = Read("x@notification(Package Complete)##wait(2Hour)@");
    EXPECT_TRUE(announced.customNot);
    EXPECT_EQ(announced.nofiticationTime, 7200);
    EXPECT_EQ(announced.notificationText, "Package Complete");
    EXPECT_FALSE(Read("x@notification(Sam?)@").customNot);
}

TEST_F(Directives, ANumberThatIsNoneChangesNothing) {
    EXPECT_THROW(Prefs().ParameterSet("trust", '+', "1.5"), FormatError);
    // The comparison is read as > with the operand =1, which is no number. The pass stops there,
    // so the 9 seconds are never read and the wait keeps its starting value of 1.
    EXPECT_EQ(Read("x@if(Trust>=1)##wait(9sec)@").wait, 1) << "the pass ends at the fault";
    EXPECT_THAT(log.complaints, ElementsAre("'=1' is not a whole number."));
    EXPECT_FALSE(store.HasKey("trust"));
}

TEST_F(Directives, TheRecordsKeepTheirStoredForm) {
    for (const char* passage : {"Trial", "HL1", "Trial", "trial"}) {
        Prefs().AddPath(passage);
    }
    // The words themselves contain )), the mark that ends a speaker's name, so reading back must
    // split at the first one only.
    Prefs().AddDialog("SID", "Noted (twice (yes)).");
    Prefs().AddDialog("player", "Good.");
    EXPECT_EQ(store.GetString("path"), "Trial/HL1/trial/");
    EXPECT_EQ(store.GetString("dialogs"), "@@SID))Noted (twice (yes)).@@player))Good.");
    EXPECT_THAT(Prefs().GetDialogs(), ElementsAre(Field(&DialogRecord::text, "Noted (twice (yes))."),
                                                  Field(&DialogRecord::text, "Good.")));
}

}  // namespace
}  // namespace shell
