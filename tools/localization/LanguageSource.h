#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The texts of one language, gathered from the `*.txt` files of its source folder.
class LanguageSource {
public:
    /// Reads the files in name order. Lines that start with "# " are comments.
    explicit LanguageSource(const std::filesystem::path& folder);

    /// The single file that the game loads.
    const std::string& Joined() const { return joined_; }
    /// Lines without "=" and repeated keys, each as "file:line: what is wrong".
    const std::vector<std::string>& BadLines() const { return badLines_; }
    /// Keys that only one of the two has, and texts whose `{n}` places differ. The game has no fall-back for a single
    /// key, so any of these would show as a blank or a broken label.
    std::vector<std::string> DifferencesFrom(const LanguageSource& english) const;

private:
    struct Line {
        std::string text;
        std::string place;
    };

    void ReadLine(const std::string& line, const std::string& place);

    std::filesystem::path folder_;
    std::map<std::string, Line> lines_;
    std::string joined_;
    std::vector<std::string> badLines_;
};
