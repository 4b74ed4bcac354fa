#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// A step that cannot be understood or does not hold. It stops the script.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a line, read from the left.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    size_t Left() const { return words_.size() - next_; }
    std::string Word();
    double Number();
    float Float() { return static_cast<float>(Number()); }
    int Integer() { return static_cast<int>(Number()); }
    bool NextIsNumber() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// Takes the last word, as a number.
    double LastNumber();
    /// All that is left, joined with spaces.
    std::string Rest();

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

struct ScriptLine {
    /// "file:line: text", for reports.
    std::string origin;
    std::vector<std::string> words;
};

/// A play script with its `include` and `repeat` lines unfolded.
using Script = std::vector<ScriptLine>;

/// "-" is standard input.
Script LoadScript(const std::filesystem::path& file);
