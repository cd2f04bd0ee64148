/*
 * Checks every ValueTexts formatter against a table of values and the exact texts they must give,
 * then checks that a short maximum length never cuts a text. Each row holds the formatter, its
 * name, the value and the expected string, and one parameterised test compares them. The rows sit
 * on rounding and unit edges: timeText gives "1000 ms" for 999.5 but "1.00 s" for 1000.
 */
#include <gtest/gtest.h>

#include "engine/ValueTexts.h"

using namespace ValueTexts;

namespace
{
struct TextCase
{
    // All nine formatters share this signature, value then maximum length, so one field can hold
    // any of them.
    juce::String (*format) (float, int);
    const char* formatName;
    float value;
    const char* expected;
};

class ValueTextTable : public testing::TestWithParam<TextCase> {};
} // namespace

TEST_P (ValueTextTable, GivesTheExpectedText)
{
    const auto& c = GetParam();
    // A maximum length of 100 is longer than any expected text, so only the formatting is tested
    // here.
    EXPECT_EQ (c.format (c.value, 100).toStdString(), c.expected) << c.formatName << " of " << c.value;
}

// #format turns the function name into the formatName string, so a failure message and the
// generated test name both say which formatter it was.
#define CASE(format, value, text) TextCase { format, #format, value, text }

// Test names join the formatter name and the row's index in the whole list, such as
// "percentText_0", so two rows never share a name.
INSTANTIATE_TEST_SUITE_P (
    AllNineFormats, ValueTextTable,
    testing::Values (
        CASE (percentText, 66.0f, "66 %"),
        CASE (percentText, 99.95f, "100 %"),
        CASE (percentText, 0.4f, "0 %"),
        CASE (percentText, 0.5f, "1 %"),

        CASE (decibelText, -0.04f, "0.0 dB"),
        CASE (decibelText, 0.04f, "0.0 dB"),
        CASE (decibelText, 0.05f, "+0.1 dB"),
        CASE (decibelText, -6.0f, "-6.0 dB"),
        CASE (decibelText, 12.0f, "+12.0 dB"),
        CASE (decibelText, -24.0f, "-24.0 dB"),

        CASE (timeText, 999.4f, "999 ms"),
        CASE (timeText, 999.5f, "1000 ms"),
        CASE (timeText, 1000.0f, "1.00 s"),
        CASE (timeText, 5000.0f, "5.00 s"),
        CASE (timeText, 0.5f, "1 ms"),
        CASE (timeText, 0.0f, "0 ms"),
        CASE (timeText, 200.0f, "200 ms"),

        CASE (semitoneText, 0.4f, "0 st"),
        CASE (semitoneText, 0.5f, "+1 st"),
        CASE (semitoneText, -0.5f, "-1 st"),
        CASE (semitoneText, 7.0f, "+7 st"),
        CASE (semitoneText, -12.0f, "-12 st"),

        CASE (centText, 18.0f, "+18 ct"),
        CASE (centText, 0.0f, "0 ct"),
        CASE (centText, -100.0f, "-100 ct"),

        CASE (rateText, 2.0f, "2.00 Hz"),
        CASE (rateText, 0.02f, "0.02 Hz"),
        CASE (rateText, 30.0f, "30.00 Hz"),

        CASE (frequencyText, 99.94f, "99.9 Hz"),
        CASE (frequencyText, 20.0f, "20.0 Hz"),
        CASE (frequencyText, 100.0f, "100 Hz"),
        CASE (frequencyText, 900.0f, "900 Hz"),
        CASE (frequencyText, 999.5f, "1000 Hz"),
        CASE (frequencyText, 1000.0f, "1.00 kHz"),
        CASE (frequencyText, 1500.0f, "1.50 kHz"),
        CASE (frequencyText, 10000.0f, "10.0 kHz"),
        CASE (frequencyText, 20000.0f, "20.0 kHz"),

        CASE (signedPercentText, 50.0f, "+50 %"),
        CASE (signedPercentText, 0.4f, "0 %"),
        CASE (signedPercentText, -0.5f, "-1 %"),
        CASE (signedPercentText, -100.0f, "-100 %"),

        CASE (integerText, 3.0f, "3"),
        CASE (integerText, 6.5f, "7"),
        CASE (integerText, 1.0f, "1")),
    [] (const testing::TestParamInfo<TextCase>& caseInfo) { return std::string (caseInfo.param.formatName) + "_" + std::to_string (caseInfo.index); });

#undef CASE

TEST (ValueTexts, AMaximumLengthShorterThanTheTextStillGivesTheWholeText)
{
    EXPECT_EQ (frequencyText (20000.0f, 4), "20.0 kHz");
    EXPECT_EQ (timeText (1000.0f, 2), "1.00 s");
    EXPECT_EQ (decibelText (-6.0f, 1), "-6.0 dB");
}
