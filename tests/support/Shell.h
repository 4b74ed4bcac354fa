#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

/// What a shell command prints. The test fails when the command does.
inline std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}
