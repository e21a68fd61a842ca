/*
 * Checks how story variables combine, compare, convert and fail, with unset values among the
 * operands. Large parts are tables of cases run in a loop, and results are printed with their
 * type, so that an Int32 8 is not taken for a Double 8. The rules come from services in a registry
 * shared by the whole program, and strict mode is shared in the same way, so the fixture sets up
 * the first before a test and resets the second after it. The last test covers a variable table
 * that holds on to the type first assigned.
 */
#include <cmath>
#include <limits>

#include "runtime/values/standard_services.h"
#include "tests/runtime/test_story.h"

namespace Vantle {
namespace {

using enum Operator;

const StoryVar kUnset;

// Prints the type before the text by way of PrintTo(). An empty optional means that there is no
// rule for the operation and reads as "fails".
std::string Typed(const std::optional<StoryVar>& value) {
    return value ? testing::PrintToString(*value) : "fails";
}

class Values : public testing::Test {
protected:
    // Registering for each test also repairs the registry after the test that replaces the service
    // for double with null.
    Values() { RegisterStandardServices(); }
    // Strict mode is static and would leak into the next test. The destructor also runs when a
    // test fails or returns early.
    ~Values() override { StoryVar::StrictMode = false; }
};

TEST_F(Values, TheLeftOperandDecidesACombination) {
    // An Int32 on the left keeps its type while the result is whole or very nearly so: 4 * 2.5
    // gives Int32 10 and 2 + 0.000001 gives Int32 2, but 5 / 2 gives Double 2.5. A string on the
    // left is read as a number beside a number, while two strings are joined by Add: "3" + "4" is
    // "34", yet "3" - "1" is Double 2.
    const struct {
        StoryVar left;
        Operator op;
        StoryVar right;
        // An unset left operand adds nothing, so 5 or "x" comes back as it is, and in a logical
        // operation it counts as false. With LogicalOr between two unset operands there is no
        // result.
        std::string result;
    } cases[] = {
        {"3", Add, 5, "Double 8"},
        {5, Add, "3", "Int32 8"},
        {"3", Add, "4", "String 34"},
        {"3", Subtract, "1", "Double 2"},
        {"a", Add, 5, "fails"},
        {5, Add, "a", "fails"},
        {"a", Add, kUnset, "fails"},
        {7, Subtract, 7.0, "Int32 0"},
        {2, Add, 0.000001, "Int32 2"},
        {2, Add, 0.00001, "Double 2.00001"},
        {6, Divide, 3, "Int32 2"},
        {5, Divide, 2, "Double 2.5"},
        {0, Divide, 0, "Double NaN"},
        {5.0, Divide, 0, "Double Infinity"},
        {-5.5, Modulo, 2, "Double -1.5"},
        {4, Multiply, 2.5, "Int32 10"},
        {1, Increment, 1, "fails"},
        {true, Add, 1, "Double 2"},
        {2, LogicalAnd, "", "Boolean true"},
        {0.0, LogicalOr, kUnset, "Boolean false"},
        {kUnset, Add, 5, "Int32 5"},
        {kUnset, Add, "x", "String x"},
        {kUnset, Subtract, "3", "fails"},
        {kUnset, LogicalAnd, "x", "Boolean false"},
        {kUnset, LogicalOr, true, "Boolean true"},
        {kUnset, LogicalOr, kUnset, "fails"},
    };
    // TryCombine reports a missing rule as an empty optional and does not throw, so failing cases
    // can stand in the same table as the others.
    for (const auto& [left, op, right, result] : cases) {
        EXPECT_EQ(Typed(StoryVar::TryCombine(op, left, right)), result)
            << Typed(left) << ' ' << NameOf(op) << ' ' << Typed(right);
    }
}

TEST_F(Values, AComparisonWithoutARuleIsFalse) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): in the order in which a case reads.
    const struct {
        // Numeric texts compare as numbers, which puts "10" above "9" and makes it equal to
        // "10.0". Other texts are ordered alphabetically, with case deciding only between equal
        // letters: "Zebra" is after "apple", yet "abc" is before "ABC".
        StoryVar left;
        Operator op;
        StoryVar right;
        // A false result does not imply the opposite: 3 is neither greater than "abc" nor less
        // than or equal to it. Swapping the operands can change the answer as well, as 0 equals an
        // unset value but an unset value does not equal 0.
        bool holds;
    } cases[] = {
        {3, Equals, "3", true},
        {3, GreaterThan, "abc", false},
        {3, LessThanOrEquals, "abc", false},
        {"10", GreaterThan, "9", true},
        {"10", Equals, "10.0", true},
        {"abc", Equals, "ABC", false},
        {"abc", LessThan, "ABC", true},
        {"Zebra", GreaterThanOrEquals, "apple", true},
        {"13", Contains, "3", true},
        {13, Contains, 3, false},
        {"hers", Contains, kUnset, false},
        {"", Equals, kUnset, false},
        {"", GreaterThan, kUnset, true},
        {true, GreaterThan, false, true},
        {true, Equals, "false", true},
        {std::nan(""), GreaterThanOrEquals, 0, false},
        {kUnset, GreaterThan, kUnset, true},
        {kUnset, Equals, 0, false},
        {0, Equals, kUnset, true},
    };
    for (const auto& [left, op, right, holds] : cases) {
        EXPECT_EQ(StoryVar::Compare(op, left, right), holds)
            << Typed(left) << ' ' << NameOf(op) << ' ' << Typed(right);
    }
    // The operators show the same dependence on the left side as Compare().
    EXPECT_TRUE(kUnset != 0 && !(StoryVar(0) != kUnset));
}

TEST_F(Values, ConversionsReadAndWriteEnglishNumbers) {
    const TypeInfo& toText = TypeOf<std::string>();
    const struct {
        StoryVar value;
        const TypeInfo& target;
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and 3e9 fails because
        // it exceeds the range of Int32. Text for an Int32 may have outer spaces and a sign but no
        // fraction, while text for a Double may also have group commas and an exponent: "
        // -1,234.5e1 " is -12345. Conversion to Boolean looks at the type and not at the words, so
        // even an empty text is true.
        std::string result;
    } cases[] = {
        {0.1 + 0.2, toText, "String 0.3"},
        {1e15, toText, "String 1E+15"},
        {0.00001, toText, "String 1E-05"},
        {-2147483647, toText, "String -2147483647"},
        {2.5, TypeOf<int>(), "Int32 2"},
        {3.5, TypeOf<int>(), "Int32 4"},
        {3e9, TypeOf<int>(), "fails"},
        {" +12 ", TypeOf<int>(), "Int32 12"},
        {"1.5", TypeOf<int>(), "fails"},
        {" -1,234.5e1 ", TypeOf<double>(), "Double -12345"},
        {"-Infinity", TypeOf<double>(), "Double -Infinity"},
        {"inf", TypeOf<double>(), "fails"},
        {"3 dogs", TypeOf<double>(), "fails"},
        {"", TypeOf<bool>(), "Boolean true"},
        {kUnset, TypeOf<bool>(), "Boolean false"},
        {std::make_shared<Style>(), TypeOf<VarType>(), "Style "},
    };
    for (const auto& [value, target, result] : cases) {
        EXPECT_EQ(Typed(StoryVar::TryConvertTo(value, target)), result) << Typed(value);
    }
}

TEST_F(Values, StrictModeKeepsNumbersAndTextsApart) {
    StoryVar::StrictMode = true;
    // The left operand decides here too: a number no longer accepts a text, but a text still
    // accepts a number.
    EXPECT_FALSE(StoryVar(3) == "3");
    EXPECT_TRUE(StoryVar("3") == 3);
    EXPECT_EQ(StoryVar(3).ToString(), "");
    EXPECT_EQ(StoryVar(true).ToString(), "true");
    // Yielding a number as text still works in strict mode, although ToString() on the same value
    // gives nothing.
    EXPECT_EQ(Story::text(3)->Text, "3");
}

TEST_F(Values, FailuresNameTheTypes) {
    EXPECT_THAT([] { return StoryVar("a") + 5; },
                Fails<VarTypeException>("Cannot combine String with Int32 using Add"));
    EXPECT_THAT([] { return kUnset | kUnset; },
                Fails<VarTypeException>("Cannot combine null with null using LogicalOr"));
    EXPECT_THAT([] { return Story::text(std::make_shared<Style>()); },
                Fails<VarTypeException>("Cannot convert Vantle.Style to System.String"));
    // Int32 results outside the range throw and do not wrap around. Dividing the Int32 5 by zero
    // throws as well, whereas the table of combinations has Infinity for 5.0 / 0.
    EXPECT_THROW(StoryVar(std::numeric_limits<int>::max()) + 1, std::overflow_error);
    EXPECT_THROW(StoryVar::Combine(Divide, 5, 0), std::overflow_error);
}

TEST_F(Values, ServicesReachOneAnotherThroughTheRegistry) {
    // Takes away the service for double. Adding two Int32 values still depends on it, so the sum
    // fails and names Double as the missing type.
    StoryVar::RegisterTypeService<double>(nullptr);
    EXPECT_THAT([] { return StoryVar(1) + 1; },
                Fails<StoryException>("Quillmark is missing a VarTypeService for System.Double. Did you mess "
                                      "with something you shouldn't have?"));
}

TEST_F(Values, StylesAddWithTheRightOneWinning) {
    const auto left = std::make_shared<Style>(Style("em", true) + Style("size", 1));
    // The sum is a new style: the right side's em replaces the left one, size is carried over, and
    // the left style keeps its own em.
    const auto sum = (StoryVar(left) + std::make_shared<Style>("em", false)).Cast<Style>();
    EXPECT_EQ(StyleGroup(*sum).ToString(), "(style-group:  em='false' size='1')");
    EXPECT_EQ(left->Get<bool>("em"), true);
    // A missing name gives an empty optional, but asking for the wrong type throws, and so does
    // adding a name a second time.
    EXPECT_EQ(left->Get<bool>("missing"), std::nullopt);
    EXPECT_THROW(left->Get<std::string>("em"), std::bad_cast);
    EXPECT_THROW(left->Add("em", 1), std::invalid_argument);

    // A style made from a single value acts as a condition: 0 makes it false, and 2 is kept under
    // the name "evaluated-expression".
    EXPECT_FALSE(Story::style(0));
    EXPECT_EQ(Story::style(2).Get<int>("evaluated-expression"), 2);
}

TEST(Variables, AStrictTableKeepsEachVariablesType) {
    PlainStory story;
    story.Vars().SetMember("she", 1);
    story.Vars().SetMember("She", "It");
    // The variable already holds an Int32, so "7" is converted to 7. "many" cannot be converted
    // and is refused, which leaves the 7 in place. Names differ by case, so She keeps its own
    // type. Only SetMember() is checked this way; assigning to the member directly may change the
    // type.
    story.Vars().SetMember("she", "7");
    EXPECT_THAT([&] { story.Vars().SetMember("she", "many"); },
                Fails<StrictModeException>("The variable 'she' was previously assigned a value of type "
                                           "Int32, and so cannot be assigned a value of type String."));
    EXPECT_EQ(Typed(story.vars.she), "Int32 7");
    EXPECT_EQ(Typed(story.Vars()["She"]), "String It");
    EXPECT_THAT([&] { story.Vars().GetMember("SHE"); },
                Fails<StoryException>("There is no variable with the name 'SHE'."));
}

}  // namespace
}  // namespace Vantle
