/*
 * Tests number patterns and placeholder filling against fixed results.
 */
#include "engine/core/Format.h"

TEST(Format, WritesNumbersByPattern) {
    // Rounding goes by a float's short decimal form: 2.675f lies slightly below 2.675 in binary,
    // yet gives 2.68. A result that rounds to zero loses its minus sign.
    const struct {
        FormatArgument number;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0.1f + 0.2f, "", "0.3"},
        {1.0f / 3, "", "0.3333333"},
        {100.0f, "", "100"},
        {-0.0f, "", "0"},
        {12345678.0f, "", "1.234568E+07"},
        {0.00001f, "", "1E-05"},
        {-5000000000, "", "-5000000000"},
        {2.675f, "0.00", "2.68"},
        {9.96f, "0.0", "10.0"},
        {-0.04f, "f1", "0.0"},
        {0.5, "F0", "1"},
        {1234.5, "#,#.##", "1,234.5"},
        {1234567, "N0", "1,234,567"},
        {999, "#,#.", "999"},
        {7, "00", "07"},
        {-7, "D3", "-007"},
        {0.256f, "0.#%", "25.6%"},
        {0.0f, "0%", "0%"},
    };
    for (const auto& [number, pattern, expected] : cases) EXPECT_EQ(FormatNumber(number, pattern), expected) << pattern;
}

TEST(Format, FillsPlaceholdersAndKeepsBrokenOnes) {
    EXPECT_EQ(Format("{1} x{0:0.0} {{{1}}}", 2, "Washer"), "Washer x2.0 {Washer}");
    // Placeholders without an argument, with a name or without an end stay as written.
    EXPECT_EQ(Format("{0} {1} {x} {0", 5), "5 {1} {x} {0");
    // Inserted text is not scanned again, so the {1} brought in by the first argument survives.
    EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}
