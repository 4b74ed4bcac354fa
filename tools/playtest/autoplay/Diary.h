#pragma once

#include <string>
#include <vector>

class Play;

/// Prints a line for each milestone that the player reaches: the measure of the game's pacing.
class Diary {
public:
    explicit Diary(Play& play) : play_(play) {}

    void Update();

private:
    Play& play_;
    std::vector<std::string> reached_;
    bool isOpen_ = false;
};
